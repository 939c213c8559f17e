/*
 * Table-driven checks of Unquote. Text that starts with a quote yields what lies up to the closing
 * quote, with each doubled quote inside counting as one. Text that does not start with a quote
 * comes back unchanged.
 */
#include "util/QuotedText.h"

#include <QtTest>

class TestQuotedText : public QObject {
    Q_OBJECT

private slots:
    void unquote_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "C:\\a b.wav"
                               << "C:\\a b.wav";
        QTest::newRow("quoted") << "\"a b.wav\" /x"
                                << "a b.wav";
        // Traced: the opening quote is dropped and each doubled pair stands for one quote. The
        // lone quote before the blank closes the value, so the rest is dropped.
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\" rest"
                                       << "say \"hi\"";
        QTest::newRow("unclosed") << "\"a b"
                                  << "a b";
        QTest::newRow("lone quote") << "\""
                                    << "";
        QTest::newRow("empty quotes") << "\"\""
                                      << "";
        // A single blank before the quote is enough to keep the whole text as it is.
        QTest::newRow("quote not first") << " \"a\""
                                         << " \"a\"";
    }
    void unquote() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Unquote(text), expected);
    }

    // The text is cut to 255 characters first: the quote and 254 characters remain.
    void longText() { QCOMPARE(Unquote(u'"' + QString(400, u'q')).size(), 254); }
};

QTEST_APPLESS_MAIN(TestQuotedText)
#include "tst_quotedtext.moc"
