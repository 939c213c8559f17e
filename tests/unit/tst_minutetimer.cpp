#include "platform/MinuteTimer.h"
#include "platform/null/FakeClock.h"

#include <QSignalSpy>
#include <QtTest>

// The once-a-minute tick: timed from the clock to just after the next minute's start, each time
// anew, so that a clock that was set or a tick that came late does not carry over.
class TestMinuteTimer : public QObject {
    Q_OBJECT

    static QDateTime At(const QTime& time) { return QDateTime(QDate(2026, 12, 17), time); }

private slots:
    void waitsForTheNextMinute_data() {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("msecs");
        QTest::newRow("at the minute") << QTime(10, 0, 0) << 60005;
        QTest::newRow("a millisecond in") << QTime(10, 0, 0, 1) << 60004;
        QTest::newRow("half way") << QTime(10, 0, 30, 500) << 29505;
        QTest::newRow("the last millisecond") << QTime(10, 0, 59, 999) << 6;
        QTest::newRow("before midnight") << QTime(23, 59, 59, 990) << 15;
    }

    void waitsForTheNextMinute() {
        QFETCH(QTime, now);
        QFETCH(int, msecs);
        FakeClock clock(At(now));
        QCOMPARE(MinuteTimer(clock).msecsToNextTick(), msecs);
    }

    // The first tick comes soon after the start; each later one is timed from the clock at the
    // tick before, and realign() ticks at once.
    void ticksAndTimesTheNextTickAnew() {
        FakeClock clock(At(QTime(10, 0, 59, 950)));
        MinuteTimer timer(clock);
        QSignalSpy ticks(&timer, &MinuteTimer::timeout);
        QElapsedTimer elapsed;
        elapsed.start();
        timer.start();
        QVERIFY(timer.isActive());
        QVERIFY(ticks.wait(20000));
        QVERIFY(elapsed.elapsed() >= MinuteTimer::FirstTickMs - 5);
        // 55 ms to the next minute by the fake clock, which stands still.
        QVERIFY(ticks.wait(20000));
        QCOMPARE(ticks.count(), 2);
        clock.set(At(QTime(10, 1, 0, 2)));
        QVERIFY(ticks.wait(20000)); // still the 55 ms timed before the clock moved
        // A whole minute away now; a set clock ticks at once.
        QVERIFY(!ticks.wait(300));
        timer.realign();
        QVERIFY(ticks.wait(20000));
        QCOMPARE(ticks.count(), 4);
        timer.stop();
        QVERIFY(!timer.isActive());
        timer.realign();
        QVERIFY(!timer.isActive());
    }
};

QTEST_GUILESS_MAIN(TestMinuteTimer)
#include "tst_minutetimer.moc"
