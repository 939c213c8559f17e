/*
 * Checks the TextEdits helpers against table-driven cases: cutting text before a separator,
 * skipping comma-separated fields, replacing, stripping and upper-casing characters, and the
 * 255-character cut made before each edit. Each _data function feeds rows that its matching test
 * fetches and compares.
 */
#include "util/TextEdits.h"

#include <QtTest>

class TestTextEdits : public QObject {
    Q_OBJECT

private slots:
    void copyBefore_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<QString>("expected");
        // The cut stops at the first '=', so later separators stay out of the result.
        QTest::newRow("without") << "key=value=x" << false << "key";
        QTest::newRow("with") << "key=value=x" << true << "key=";
        // With no separator the whole text comes back, even with inclusive set.
        QTest::newRow("absent") << "plain" << true << "plain";
        QTest::newRow("first char") << "=x" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void copyBefore() {
        QFETCH(QString, text);
        QFETCH(bool, inclusive);
        QFETCH(QString, expected);
        QCOMPARE(CopyBefore(text, u'=', inclusive), expected);
    }

    void fieldAfter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("once") << "a,b,c" << false << 1 << "b,c";
        QTest::newRow("twice") << "a,b,c" << false << 2 << "c";
        // Asking past the last field gives empty text, not the last field.
        QTest::newRow("past the last") << "a,b,c" << false << 3 << "";
        QTest::newRow("zero times") << "a,b,c" << false << 0 << "a,b,c";
        QTest::newRow("absent") << "abc" << false << 1 << "";
        QTest::newRow("inclusive once") << "a,b,c" << true << 1 << ",b,c";
        // With inclusive set, larger n changes nothing here: three cuts give the same ",b,c" as
        // one.
        QTest::newRow("inclusive repeats cut once") << "a,b,c" << true << 3 << ",b,c";
        QTest::newRow("inclusive absent") << "abc" << true << 2 << "";
        QTest::newRow("trailing separator") << "a," << false << 1 << "";
    }
    void fieldAfter() {
        QFETCH(QString, text);
        QFETCH(bool, inclusive);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(FieldAfter(text, u',', inclusive, n), expected);
    }

    void replaceStripUpper() {
        QCOMPARE(ReplaceChar("a/b/c", u'/', u'-', true), QString("a-b-c"));
        // With the last argument false no replacement happens and the text returns unchanged.
        QCOMPARE(ReplaceChar("a/b/c", u'/', u'-', false), QString("a/b/c"));
        QCOMPARE(StripChars("h:m-s d", ":- "), QString("hmsd"));
        QCOMPARE(StripChars("abc", ""), QString("abc"));
        QCOMPARE(StrUpper("car.wav"), QString("CAR.WAV"));
    }

    // Texts are cut to 255 characters before any work.
    void longTexts() {
        // The comma sits at index 300 of 302 characters; after the cut to 255 it is gone, so
        // FieldAfter finds no field and returns empty text.
        const QString longText = QString(300, u'x') + u',' + u'y';
        QCOMPARE(CopyBefore(longText, u',', false).size(), 255);
        QCOMPARE(FieldAfter(longText, u',', false, 1), QString());
        QCOMPARE(StrUpper(longText).size(), 255);
    }
};

QTEST_APPLESS_MAIN(TestTextEdits)
#include "tst_textedits.moc"
