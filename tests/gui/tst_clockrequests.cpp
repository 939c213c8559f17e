#include "FakePlatform.h"
#include "app/ClockRequests.h"
#include "app/ClockSession.h"
#include "settings/SettingsStore.h"
#include "timers/Timers.h"
#include "timers/TimersWindow.h"
#include "util/DateTimeValue.h"

#include <QAction>
#include <QFile>
#include <QtTest>

// Requests from outside carried out by a running clock on the fake platform: what they add,
// what --list prints of it, and the command table's guard.
class TestClockRequests : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> m_fakes;

    Platform& makePlatform() {
        m_fakes = std::make_unique<FakePlatform>(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        QFile::remove(m_fakes->platform.folder.writableFile("timers.ini"));
        return m_fakes->platform;
    }

private slots:
    void init() { SettingsStore::OpenKey()->clear(); }
    void cleanup() { QFile::remove(m_fakes->platform.folder.writableFile("timers.ini")); }

    // A countdown runs at once, its list shown; without a message it has a quick reminder's.
    void timerIsAddedRunning() {
        ClockSession session(makePlatform());
        ClockRequests requests(session);
        const RemoteAnswer answer = requests.handle({RemoteMethod::AddTimer, {"90s", ""}});
        QCOMPARE(answer.outcome, RemoteAnswer::Taken);
        QCOMPARE(session.timers().count(), 1);
        const TimerRec& timer = session.timers().at(0);
        QVERIFY(timer.running());
        QCOMPARE(timer.Mode, int(TimerRec::Countdown));
        QCOMPARE(qRound(timer.Value * 86400), 90);
        QCOMPARE(timer.Caption, QStringLiteral("Fast alarm message after 2 minutes!"));
        QVERIFY(session.timersWindow().isVisible());
        QVERIFY(session.commands().action(Command::ShowTimersList)->isChecked());
    }

    // Today while its minute is still to come or is now; tomorrow once it has passed.
    void alarmTodayOrTomorrow_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDate>("day");
        QTest::newRow("later today") << "18:30" << QDate(2000, 8, 1);
        QTest::newRow("this minute") << "14:00" << QDate(2000, 8, 1);
        QTest::newRow("passed") << "13:59" << QDate(2000, 8, 2);
        QTest::newRow("midnight") << "0:00" << QDate(2000, 8, 2);
    }
    void alarmTodayOrTomorrow() {
        QFETCH(QString, time);
        QFETCH(QDate, day);
        ClockSession session(makePlatform());
        ClockRequests requests(session);
        QCOMPARE(requests.handle({RemoteMethod::AddAlarm, {time, "Stand-up"}}).outcome,
                 RemoteAnswer::Taken);
        QCOMPARE(session.alarmList().count(), 1);
        const AlarmRec& r = session.alarmList().at(0);
        const DateTimeParts date = DateTimeValues::Decode(r.alarmDate());
        QCOMPARE(QDate(date.year, date.month, date.day), day);
        const DateTimeParts at = DateTimeValues::Decode(r.alarmTime());
        QCOMPARE(QTime(at.hour, at.minute), QTime::fromString(time, "H:mm"));
        QVERIFY(r.useDate() && r.useTime());
        QCOMPARE(r.recurrence(), AlarmRec::JustOnce);
        QVERIFY(r.deleteAfterExecution());
        QVERIFY(r.executeIfOverdue());
        QVERIFY(!r.autoClosingMessage());
        QCOMPARE(r.message(), QStringLiteral("Stand-up"));
        QCOMPARE(r.command(), QStringLiteral("CAR.WAV"));
    }

    void alarmWithoutMessageKeepsTheDefault() {
        ClockSession session(makePlatform());
        ClockRequests requests(session);
        requests.handle({RemoteMethod::AddAlarm, {"18:30", ""}});
        QCOMPARE(session.alarmList().at(0).message(), QStringLiteral("<Alarm Message!>"));
    }

    // One line a record, alarms first; tabs and breaks in a message become blanks.
    void listPrintsWhatWasAdded() {
        ClockSession session(makePlatform());
        ClockRequests requests(session);
        requests.handle({RemoteMethod::AddAlarm, {"7:05", "Wake\tup"}});
        requests.handle({RemoteMethod::AddTimer, {"1h30m", "Soup\nis ready"}});
        m_fakes->clock->advance(61000);
        const RemoteAnswer list = requests.handle({RemoteMethod::List, {}});
        QCOMPARE(list.outcome, RemoteAnswer::Taken);
        QCOMPARE(list.text,
                 QStringLiteral("alarm\t1\tonce\t2000-08-02\t07:05\tWake up\n"
                                "timer\t1\tcountdown\trunning\t1:28:59\tSoup is ready\n"));
        session.timers().startPause(0);
        QVERIFY(requests.handle({RemoteMethod::List, {}})
                    .text.endsWith("timer\t1\tcountdown\tpaused\t1:28:59\tSoup is ready\n"));
    }

    // Arguments are checked again for callers that are not the command line.
    void badRequestsChangeNothing_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero duration") << RemoteMethod::AddTimer << QStringList{"0", ""};
        QTest::newRow("hour 25") << RemoteMethod::AddAlarm << QStringList{"25:00", ""};
        QTest::newRow("no message") << RemoteMethod::AddTimer << QStringList{"10m"};
        QTest::newRow("argument to a command") << RemoteMethod::Quit << QStringList{"now"};
        QTest::newRow("unknown method") << QStringLiteral("Format") << QStringList{};
    }
    void badRequestsChangeNothing() {
        QFETCH(QString, method);
        QFETCH(QStringList, arguments);
        ClockSession session(makePlatform());
        ClockRequests requests(session);
        const RemoteAnswer answer = requests.handle({method, arguments});
        QCOMPARE(answer.outcome, RemoteAnswer::BadArguments);
        QVERIFY(!answer.text.isEmpty());
        QCOMPARE(session.timers().count(), 0);
        QCOMPARE(session.alarmList().count(), 0);
    }

    // A guarded command is refused while a dialog of the clock is up; an unguarded one runs
    // from the event loop, after the answer.
    void commandsKeepTheGuard() {
        ClockSession session(makePlatform());
        ClockRequests requests(session);
        {
            const CommandTable::BusyScope busy(session.commands());
            QCOMPARE(requests.handle({RemoteMethod::Options, {}}).outcome, RemoteAnswer::Failed);
        }
        QCOMPARE(requests.handle({RemoteMethod::Timers, {}}).outcome, RemoteAnswer::Taken);
        QVERIFY(!session.commands().action(Command::ShowTimersList)->isChecked());
        QTRY_VERIFY(session.timersWindow().isVisible());
        QVERIFY(session.commands().action(Command::ShowTimersList)->isChecked());
        // Asked again, the list stays shown: the request has run once a later event has.
        requests.handle({RemoteMethod::Timers, {}});
        bool later = false;
        QTimer::singleShot(0, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(session.timersWindow().isVisible());
        QVERIFY(session.commands().action(Command::ShowTimersList)->isChecked());
    }
};

QTEST_MAIN(TestClockRequests)
#include "tst_clockrequests.moc"
