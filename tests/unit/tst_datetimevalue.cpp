/*
 * Checks DateTimeValues, where a value counts days from 1899-12-30 and its fraction is the time of
 * day. The tests cover encoding, decoding to QDateTime and day of week, clamping of values that
 * are not finite or out of range, and a round trip through QDateTime.
 */
#include "util/DateTimeValue.h"

#include <QtTest>
#include <limits>

using namespace DateTimeValues;

class TestDateTimeValue : public QObject {
    Q_OBJECT

private slots:
    void knownValues() {
        // Day 0 is 1899-12-30, so 1900-01-01 is day 2; noon adds 0.5 and 06:00 is 0.25.
        QCOMPARE(Encode(1899, 12, 30), 0.0);
        QCOMPARE(Encode(1900, 1, 1), 2.0);
        QCOMPARE(Encode(2000, 1, 1), 36526.0);
        QCOMPARE(Encode(2000, 1, 1, 12), 36526.5);
        QCOMPARE(EncodeTime(6, 0), 0.25);
    }

    void decode_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<int>("dayOfWeek");
        // Day of week counts Monday as 1, so day 0, a Saturday, is 6.
        QTest::newRow("zero") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 6;
        QTest::newRow("example") << Encode(2000, 8, 1, 14, 0, 56)
                                 << QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)) << 2;
        QTest::newRow("milliseconds") << Encode(2024, 2, 29, 23, 59, 59, 999)
                                      << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)) << 4;
        // Before the epoch the time of day still counts forward from the start of the day.
        QTest::newRow("negative") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << 5;
        // NaN decodes as day 0, minus infinity as the first day of year 1, and a huge value as the
        // last millisecond of 9999.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                      << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 6;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity()
                                        << QDateTime(QDate(1, 1, 1), QTime(0, 0)) << 1;
        QTest::newRow("huge") << 1e300 << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))
                              << 5;
    }
    void decode() {
        QFETCH(double, value);
        QFETCH(QDateTime, expected);
        QFETCH(int, dayOfWeek);
        QCOMPARE(ToQDateTime(value), expected);
        QCOMPARE(Decode(value).dayOfWeek, dayOfWeek);
    }

    void roundTrip() {
        const QDateTime dt(QDate(1987, 6, 5), QTime(4, 3, 2, 1));
        // The round trip keeps the millisecond.
        QCOMPARE(ToQDateTime(FromQDateTime(dt)), dt);
    }
};

QTEST_APPLESS_MAIN(TestDateTimeValue)
#include "tst_datetimevalue.moc"
