/*
 * Table-driven checks of the two parsers for request times. ParseDuration turns unit text such as
 * 1h30m, or a three-part clock form, into seconds. ParseClockTime turns an hour and a minute into
 * a QTime. Each row gives the expected result or a mark for a refusal, and each test method turns
 * an empty optional into that mark before comparing.
 */
#include "util/RequestTimes.h"

#include <QtTest>

class TestRequestTimes : public QObject {
    Q_OBJECT

private slots:
    void duration_data() {
        QTest::addColumn<QString>("text");
        // The rows refuse zero and every negative value, so -1 cannot clash with an accepted
        // result.
        QTest::addColumn<int>("seconds"); // -1: refused
        QTest::newRow("seconds") << "90s" << 90;
        QTest::newRow("minutes") << "10m" << 600;
        QTest::newRow("hours") << "2h" << 7200;
        QTest::newRow("hours and minutes") << "1h30m" << 5400;
        // Units add up in the order h, m, s: 3600 + 2*60 + 3 = 3723.
        QTest::newRow("all three") << "1h2m3s" << 3723;
        QTest::newRow("hours and seconds") << "1h5s" << 3605;
        // Minutes may pass 59 when no hour comes before them: 90*60 = 5400. After an hour, 61
        // minutes is refused further down.
        QTest::newRow("many minutes alone") << "90m" << 5400;
        QTest::newRow("clock form") << "1:30:00" << 5400;
        QTest::newRow("clock form, two-digit hours") << "12:00:01" << 43201;
        // 99*3600 + 59*60 + 59 = 359999 is the ceiling. 100h is 360000, one second past it, and is
        // refused.
        QTest::newRow("longest") << "99:59:59" << MaxRequestSeconds;
        QTest::newRow("one second") << "1s" << 1;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("zero with a unit") << "0m" << -1;
        QTest::newRow("zero clock") << "0:00:00" << -1;
        QTest::newRow("negative") << "-5m" << -1;
        QTest::newRow("plus sign") << "+5m" << -1;
        QTest::newRow("minutes over an hour") << "1h61m" << -1;
        QTest::newRow("seconds over a minute") << "1m60s" << -1;
        QTest::newRow("clock minutes 60") << "1:60:00" << -1;
        QTest::newRow("clock seconds 60") << "1:00:60" << -1;
        QTest::newRow("two parts") << "1:30" << -1;
        QTest::newRow("bare number") << "10" << -1;
        QTest::newRow("units out of order") << "30m1h" << -1;
        QTest::newRow("unit twice") << "1m1m" << -1;
        QTest::newRow("upper case") << "10M" << -1;
        QTest::newRow("blank inside") << "1h 30m" << -1;
        QTest::newRow("blank around") << " 10m" << -1;
        QTest::newRow("unknown unit") << "10d" << -1;
        QTest::newRow("fraction") << "1.5h" << -1;
        QTest::newRow("over the longest") << "100h" << -1;
        // A count too large for an int is refused and does not wrap around to a smaller value.
        QTest::newRow("huge number") << "99999999999s" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("300 characters") << QString(299, u'9') + u's' << -1;
        // Digits outside ASCII are refused, even though Unicode counts them as numbers.
        QTest::newRow("other digits") << QStringLiteral("\u0661\u0660m") << -1;
    }
    void duration() {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        const std::optional<int> parsed = ParseDuration(text);
        QCOMPARE(parsed.value_or(-1), seconds);
    }

    void clockTime_data() {
        QTest::addColumn<QString>("text");
        // clockTime() turns an empty optional into an invalid QTime, so an invalid QTime marks a
        // refusal.
        QTest::addColumn<QTime>("time"); // invalid: refused
        QTest::newRow("morning") << "07:30" << QTime(7, 30);
        QTest::newRow("one-digit hour") << "7:05" << QTime(7, 5);
        QTest::newRow("midnight") << "00:00" << QTime(0, 0);
        QTest::newRow("last minute") << "23:59" << QTime(23, 59);
        // Hours run 0 to 23, so 24:00 is refused and not read as midnight.
        QTest::newRow("hour 24") << "24:00" << QTime();
        QTest::newRow("hour 25") << "25:00" << QTime();
        QTest::newRow("minute 60") << "12:60" << QTime();
        // The hour may have one digit, but the minute needs two.
        QTest::newRow("one-digit minute") << "12:5" << QTime();
        QTest::newRow("seconds") << "12:00:00" << QTime();
        QTest::newRow("no colon") << "1200" << QTime();
        QTest::newRow("negative") << "-1:00" << QTime();
        QTest::newRow("blank") << "12:00 " << QTime();
        QTest::newRow("am") << "7:00am" << QTime();
        QTest::newRow("empty") << "" << QTime();
        QTest::newRow("300 characters") << QString(297, u'1') + QStringLiteral(":00") << QTime();
    }
    void clockTime() {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        const std::optional<QTime> parsed = ParseClockTime(text);
        QCOMPARE(parsed.value_or(QTime()), time);
    }
};

QTEST_APPLESS_MAIN(TestRequestTimes)
#include "tst_requesttimes.moc"
