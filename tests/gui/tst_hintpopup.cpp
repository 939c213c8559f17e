/*
 * Tests that HotkeyHintPopup, built from two caption lists, opens under a given clock rectangle
 * and fills its main and quick-reminder panels from '\r'-separated key texts. After ShowUnder the
 * popup is placed and sized and closeDelay is running; quickPanelDelay runs only when its last
 * argument is true. The timers are public, so the tests set them to zero and restart them instead
 * of waiting out their real intervals.
 */
#include "app/HotkeyHintPopup.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

class TestHintPopup : public QObject {
    Q_OBJECT

    static QStringList captions(const QString& prefix, int count) {
        // Builds numbered captions ending in a colon, such as "main 0:" to "main 6:" for prefix
        // "main " and count 7.
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << prefix + QString::number(i) + ':';
        return list;
    }

private slots:
    void opensUnderTheClockWithItsPanels() {
        HotkeyHintPopup popup(captions("main ", 7), captions("quick ", 7));
        const QRect clock(300, 40, 200, 25);
        popup.ShowUnder(clock, "Shift+Ctrl+F12\r(none)\r", "(none)\r", false);
        // The popup's left edge matches the clock's, and its top is 10 pixels below the clock's
        // bottom: 40 + 25 + 10 = 75.
        QCOMPARE(popup.pos(), QPoint(300, 40 + 25 + 10));
        QVERIFY(popup.isVisible());
        QVERIFY(popup.mainPanel->isVisible());
        QVERIFY(!popup.quickPanel->isVisible());
        // Each main line joins a caption and the matching '\r'-separated piece of the text with
        // '|'; the text has only two pieces, so the third caption gets an empty key.
        QCOMPARE(popup.mainLines().mid(0, 3),
                 (QStringList{"main 0:|Shift+Ctrl+F12", "main 1:|(none)", "main 2:|"}));
        // Seven lines of the 11-pixel font fit, the last one too.
        const int lineHeight = QFontMetrics(popup.font()).lineSpacing();
        QVERIFY2(popup.height() >= 7 * lineHeight, qPrintable(QString::number(popup.height())));
        QVERIFY(!popup.quickPanelDelay->isActive()); // no quick-reminder panel unless asked
        QVERIFY(popup.closeDelay->isActive());
        const QList<QLabel*> labels = popup.mainPanel->findChildren<QLabel*>();
        // The label shows the '\r' separators turned into '\n'.
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == "Shift+Ctrl+F12\n(none)\n"; }));
    }

    // Short texts keep the classic 177-pixel panels; a long caption or combination widens both
    // panels alike, and every text keeps its whole width.
    void panelsGrowWithTheirTexts() {
        HotkeyHintPopup classic(captions("m", 7), captions("q", 7));
        classic.ShowUnder(QRect(0, 0, 100, 20), "F1\r", "F2\r", false);
        QCOMPARE(classic.mainPanel->width(), 177);
        QCOMPARE(classic.quickPanel->width(), 177);

        QStringList longCaptions = captions("q", 7);
        // A 41-character caption in the quick list only, with a 30-character combination in the
        // main text, must still leave both panels equally wide.
        longCaptions[3] = QString(40, u'W') + ':';
        HotkeyHintPopup wide(captions("m", 7), longCaptions);
        const QString combination = QString(30, u'M');
        wide.ShowUnder(QRect(0, 0, 100, 20), combination + "\r", "F2\r", false);
        QCOMPARE(wide.quickPanel->width(), wide.mainPanel->width());
        QVERIFY(wide.mainPanel->width() > 177);
        // findChildren covers the labels of both panels, so no caption or key text may be clipped.
        for (QLabel* label : wide.findChildren<QLabel*>())
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    }

    void quickPanelComesAndGoes() {
        HotkeyHintPopup popup(captions("main ", 7), captions("quick ", 7));
        QSignalSpy expired(&popup, &HotkeyHintPopup::expired);
        popup.ShowUnder(QRect(0, 0, 100, 20), "", "", true);
        QVERIFY(popup.quickPanelDelay->isActive());
        // With a zero interval the restarted delay fires on the next event-loop pass, which
        // QTRY_VERIFY waits for.
        popup.quickPanelDelay->setInterval(0);
        popup.quickPanelDelay->start();
        QTRY_VERIFY(popup.quickPanel->isVisible());
        QCOMPARE(popup.height(), 2 * popup.mainPanel->height());
        QVERIFY(popup.quickPanelTime->isActive());
        popup.closeDelay->setInterval(0);
        popup.closeDelay->start();
        // Expiry of closeDelay emits expired once, hides the popup and leaves both quick-panel
        // timers stopped.
        QTRY_COMPARE(expired.count(), 1);
        QVERIFY(!popup.isVisible());
        QVERIFY(!popup.quickPanelDelay->isActive() && !popup.quickPanelTime->isActive());
    }
};

QTEST_MAIN(TestHintPopup)
#include "tst_hintpopup.moc"
