/*
 * Checks two ClockCorrection functions on DateTimeValue pairs: whether a network time is close
 * enough to the system clock to be believed, and how the size of the correction is written. Every
 * value is built by At on a December day of one fixed year, so the rows differ only in day and
 * time of day. Text is formatted with the English format locale.
 */
#include "format/FormatLocale.h"
#include "nettime/ClockCorrection.h"

#include <QtTest>
#include <limits>

namespace {

// Only day, hour, minute, second and millisecond vary; the year and month are fixed so days-apart
// rows stay in one month.
DateTimeValue At(int day, int hour, int minute, int second = 0, int msec = 0) {
    return DateTimeValues::Encode(2026, 12, day, hour, minute, second, msec);
}

} // namespace

class TestClockCorrection : public QObject {
    Q_OBJECT

private slots:
    // Only the times of day count; more than 30 minutes apart either way is refused.
    void believable_data() {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("system");
        QTest::addColumn<bool>("believable");
        QTest::newRow("clock 45 min ahead") << At(16, 12, 0) << At(16, 12, 45) << false;
        QTest::newRow("clock 45 min behind") << At(16, 12, 45) << At(16, 12, 0) << false;
        QTest::newRow("clock 29 min ahead") << At(16, 12, 0) << At(16, 12, 29) << true;
        QTest::newRow("clock 29 min behind") << At(16, 12, 29) << At(16, 12, 0) << true;
        QTest::newRow("exactly 30 min") << At(16, 12, 0) << At(16, 12, 30) << true;
        QTest::newRow("30 min and a millisecond") << At(16, 12, 0) << At(16, 12, 30, 0, 1) << false;
        // Only times of day are compared, without wrapping past midnight, so 00:10 against 23:50
        // counts as 23 h 40 min apart and is refused although the clocks are 20 minutes apart.
        QTest::newRow("23:50 against 00:10 the next day")
            << At(17, 0, 10) << At(16, 23, 50) << false;
        // Three days and five seconds apart counts only as the five seconds.
        QTest::newRow("days apart, same time of day") << At(19, 12, 0, 5) << At(16, 12, 0) << true;
        // A NaN network time is never believable.
        QTest::newRow("not a number")
            << std::numeric_limits<double>::quiet_NaN() << At(16, 12, 0) << false;
    }
    void believable() {
        QFETCH(double, net);
        QFETCH(double, system);
        QFETCH(bool, believable);
        QCOMPARE(ClockCorrection::Believable(net, system), believable);
    }

    // The size of the correction, without days, milliseconds or sign.
    void correctionText_data() {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("system");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.6 s behind") << At(16, 12, 0, 2, 600) << At(16, 12, 0) << "00:00:02";
        QTest::newRow("2.6 s ahead") << At(16, 12, 0) << At(16, 12, 0, 2, 600) << "00:00:02";
        QTest::newRow("days dropped") << At(19, 12, 0, 5) << At(16, 12, 0) << "00:00:05";
        // 29 min 59.9 s shows as 00:29:59: milliseconds are cut off, not rounded up.
        QTest::newRow("29 min 59.9 s") << At(16, 12, 29, 59, 900) << At(16, 12, 0) << "00:29:59";
        QTest::newRow("none") << At(16, 12, 0) << At(16, 12, 0) << "00:00:00";
        // An infinite network time gives zero text rather than a failure.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << At(16, 12, 0)
                                  << "00:00:00";
    }
    void correctionText() {
        QFETCH(double, net);
        QFETCH(double, system);
        QFETCH(QString, text);
        QCOMPARE(ClockCorrection::CorrectionText(net, system, FormatLocale::english()), text);
    }
};

QTEST_GUILESS_MAIN(TestClockCorrection)
#include "tst_clockcorrection.moc"
