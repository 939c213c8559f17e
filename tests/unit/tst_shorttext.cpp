#include "util/ShortText.h"

#include <QtTest>

class TestShortText : public QObject {
    Q_OBJECT

private slots:
    // Texts are cut to 255 characters, and a surrogate pair is never split.
    void longTexts() {
        QCOMPARE(ShortText(QString(300, u'x')).size(), MaxTextLength);
        QCOMPARE(ShortText(QStringLiteral("short")), QStringLiteral("short"));

        const QString pairAtEdge = QString(254, u'a') + QString::fromUcs4(U"\U0001F600");
        const QString cut = ShortText(pairAtEdge);
        QCOMPARE(cut.size(), 254);
        QVERIFY(!cut.back().isHighSurrogate());
    }
};

QTEST_APPLESS_MAIN(TestShortText)
#include "tst_shorttext.moc"
