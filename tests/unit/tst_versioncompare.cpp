/*
 * Feeds CompareBuildNumber pairs of our version and a server answer and checks the VersionAnswer
 * it returns, carried through the data table as an int. The rows pin down which answers count as
 * newer, which as not newer, which as unreadable and which as holding no version, including
 * answers broken across lines, answers with the wrong number of fields, and answers that overflow
 * or hold binary bytes.
 */
#include "info/VersionCompare.h"

#include <QtTest>

// The update server's answer against our version: line breaks dropped, then only the fourth
// number, the build, counts; an answer without a point is no version at all.
class TestVersionCompare : public QObject {
    Q_OBJECT

private slots:
    void compare_data() {
        QTest::addColumn<QByteArray>("ours");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expected");
        const int newer = int(VersionAnswer::Newer);
        const int notNewer = int(VersionAnswer::NotNewer);
        const int unreadable = int(VersionAnswer::Unreadable);
        const int noVersion = int(VersionAnswer::NoVersion);
        QByteArray fields300 = "1";
        for (int i = 1; i < 300; ++i)
            fields300 += ".1";
        QTest::newRow("later build, CR LF")
            << QByteArray("2.5.0.212") << QByteArray("2.5.0.230\r\n") << newer;
        QTest::newRow("later version, smaller build")
            << QByteArray("2.5.0.212") << QByteArray("3.0.0.100") << notNewer;
        QTest::newRow("same build")
            << QByteArray("2.5.0.212") << QByteArray("2.5.0.212\n") << notNewer;
        QTest::newRow("blanks around")
            << QByteArray("2.5.0.212") << QByteArray("  2.5.0.213 \n") << newer;
        QTest::newRow("CR and LF inside dropped")
            << QByteArray("2.5.0.212") << QByteArray("2.5.\r\n0.2\n3\r0\r\n") << newer;
        // Joined without the line break, the answer becomes 2.5.0.19.9.9.999, seven numbers, so it
        // is unreadable rather than read line by line.
        QTest::newRow("two lines run together")
            << QByteArray("2.5.0.212") << QByteArray("2.5.0.1\n9.9.9.999\n") << unreadable;
        QTest::newRow("no fourth number")
            << QByteArray("2.5.0.212") << QByteArray("2.6") << unreadable;
        QTest::newRow("empty") << QByteArray("2.5.0.212") << QByteArray() << noVersion;
        QTest::newRow("line breaks only")
            << QByteArray("2.5.0.212") << QByteArray("\r\n\r\n") << noVersion;
        QTest::newRow("no point") << QByteArray("2.5.0.212") << QByteArray("no point") << noVersion;
        // Digits alone, with no point, count as no version rather than as an unreadable one.
        QTest::newRow("digits, no point")
            << QByteArray("2.5.0.212") << QByteArray("2500230\r\n") << noVersion;
        QTest::newRow("300 fields") << QByteArray("2.5.0.212") << fields300 << unreadable;
        QTest::newRow("five fields")
            << QByteArray("2.5.0.212") << QByteArray("2.5.0.230.1") << unreadable;
        QTest::newRow("empty field")
            << QByteArray("2.5.0.212") << QByteArray("2..0.230") << unreadable;
        QTest::newRow("sign") << QByteArray("2.5.0.212") << QByteArray("2.5.0.+230") << unreadable;
        // Twenty nines exceed the largest 64-bit unsigned value, about 1.8e19.
        QTest::newRow("too many digits")
            << QByteArray("2.5.0.212") << QByteArray("2.5.0.99999999999999999999") << unreadable;
        // The length 9 is given because the text starts with a zero byte, where the plain
        // constructor would stop.
        QTest::newRow("binary") << QByteArray("2.5.0.212") << QByteArray("\x00\xff.\x01.\x80.7", 9)
                                << unreadable;
        // Our own version must also have four numbers, or the result is unreadable whatever the
        // answer holds.
        QTest::newRow("ours not four numbers")
            << QByteArray("2.5") << QByteArray("2.5.0.230") << unreadable;
    }
    void compare() {
        QFETCH(QByteArray, ours);
        QFETCH(QByteArray, answer);
        QFETCH(int, expected);
        QCOMPARE(int(CompareBuildNumber(ours, answer)), expected);
    }
};

QTEST_GUILESS_MAIN(TestVersionCompare)
#include "tst_versioncompare.moc"
