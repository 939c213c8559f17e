#include "ClockOnDisplay.h"
#include "SessionBus.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// `horvel` with a request for the running clock, on a private session bus: what each request does
// in the real program, the clock started first when none runs, and the one line and the status a
// request gets when it cannot be carried out.
class TestRemote : public QObject {
    Q_OBJECT

    struct Call {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // The program with `arguments`, in `env`, until it ends.
    static Call call(const QStringList& arguments, const QProcessEnvironment& env) {
        QProcess process;
        endWithTheTest(process);
        process.setProcessEnvironment(env);
        process.start(QDir(qEnvironmentVariable("HORVEL_BUILD_DIR")).filePath("horvel"), arguments);
        Call result;
        // A request that starts the clock waits for it: the program's start ceiling, and more.
        if (!process.waitForFinished(2 * ProgramProcess::kStartTimeout) ||
            process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    static XDisplay::Options withWindowManager() {
        XDisplay::Options options;
        options.windowManager = true;
        return options;
    }

    // The clock on a desktop and on the bus, its wall clock at `start` when given.
    static void startClock(ClockOnDisplay& desk, const SessionBus& bus,
                           const QDateTime& start = {}) {
        QVERIFY(!bus.address().isEmpty());
        desk.program().setEnvironmentValue("DBUS_SESSION_BUS_ADDRESS", bus.address());
        desk.program().setEnvironmentValue("SDL_AUDIODRIVER", "dummy");
        if (start.isValid())
            QVERIFY(desk.program().setFakeTime(start));
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
    }

    // A request's environment: the clock's own, but the real clock's time.
    static QProcessEnvironment callerOf(ClockOnDisplay& desk) {
        QProcessEnvironment env = desk.program().process().processEnvironment();
        env.remove("FAKETIME");
        env.remove("LD_PRELOAD");
        return env;
    }

    static bool isOneLine(const QByteArray& err) {
        return err.startsWith("horvel: ") && err.endsWith('\n') && err.count('\n') == 1;
    }

    static QString timersFile() {
        return QDir(ProgramProcess::programFolder()).filePath(QStringLiteral("timers.ini"));
    }

private slots:
    void init() {
        QFile::remove(ProgramProcess::settingsFile());
        QFile::remove(timersFile());
    }

    // A countdown finishes with its box, an alarm for the next minute rings at it, --list prints
    // both as added, and --quit ends the clock the way Exit does, saving its settings.
    void timerAlarmListAndQuit() {
        SessionBus bus;
        ClockOnDisplay desk(withWindowManager());
        startClock(desk, bus, QDateTime(QDate(2026, 12, 24), QTime(6, 59, 15)));
        if (QTest::currentTestFailed())
            return;
        const QProcessEnvironment env = callerOf(desk);
        Call done = call({"--timer", "1h30m", "Soup", "is", "ready"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QVERIFY(done.out.isEmpty());
        done = call({"--alarm", "07:00", "Wake up"}, env);
        QVERIFY2(done.status == 0, done.err.constData());

        done = call({"--list"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        const QStringList lines = QString::fromUtf8(done.out).split(u'\n');
        QCOMPARE(lines.size(), 3); // and the end of the last line
        QCOMPARE(lines[0], QStringLiteral("alarm\t1\tonce\t2026-12-24\t07:00\tWake up"));
        QVERIFY2(QRegularExpression(
                     R"(^timer\t1\tcountdown\trunning\t1:(29:[0-5]\d|30:00)\tSoup is ready$)")
                     .match(lines[1])
                     .hasMatch(),
                 qPrintable(lines[1]));
        QCOMPARE(lines[2], QString());

        done = call({"--timer", "2s"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QVERIFY2(XDisplay::waitFor(
                     [&] { return desk.display().visibleTopLevels("Timer").size() == 1; }, 60000),
                 qPrintable(desk.describeClock()));
        // The alarm's minute comes 45 seconds after the start, on the faked clock.
        QVERIFY2(
            XDisplay::waitFor(
                [&] { return desk.display().visibleTopLevels("Information").size() == 1; }, 90000),
            qPrintable(desk.describeClock()));

        done = call({"--quit"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QCOMPARE(desk.program().waitForExit(), 0);
        // The timers list the countdowns showed is saved as shown.
        QVERIFY2(ProgramProcess::settingsBytes().contains("TimerVisible=1"),
                 ProgramProcess::settingsBytes().constData());
        QFile timers(timersFile());
        QVERIFY(timers.open(QIODevice::ReadOnly));
        QVERIFY(timers.readAll().contains("Soup is ready"));
    }

    // Snooze on the ringing alarm's message, pressed by its key S with the message focused as a
    // click would focus it: --list shows the snooze, stored at once, until the alarm rings again
    // in the first minute at least one minute later.
    void snoozeRingsAgainAndIsListed() {
        ProgramProcess::writeSettings("[Options]\nSnoozeMinutes=1\n");
        SessionBus bus;
        ClockOnDisplay desk(withWindowManager());
        startClock(desk, bus, QDateTime(QDate(2026, 12, 24), QTime(6, 59, 40)));
        if (QTest::currentTestFailed())
            return;
        const QProcessEnvironment env = callerOf(desk);
        Call done = call({"--alarm", "07:00", "Wake up"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        const auto messages = [&] { return desk.display().visibleTopLevels("Information"); };
        QVERIFY2(XDisplay::waitFor([&] { return messages().size() == 1; }, 90000),
                 qPrintable(desk.describeClock()));
        const QString id = QString::number(messages().first().id);
        for (const QStringList& command :
             {QStringList{"windowfocus", "--sync", id}, QStringList{"key", "s"}}) {
            const XDisplay::Result pressed = desk.display().run("xdotool", command);
            QVERIFY2(pressed.ok(), pressed.err.constData());
        }
        QVERIFY(XDisplay::waitFor([&] { return messages().isEmpty(); },
                                  ClockOnDisplay::kWindowTimeout));
        QVERIFY2(ProgramProcess::settingsBytes().contains("Snooze="),
                 ProgramProcess::settingsBytes().constData());

        // Pressed within 07:00 it rings at 07:02; a slow press after 07:01 makes it 07:03.
        done = call({"--list"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QVERIFY2(QRegularExpression(R"(^snooze\t1\t2026-12-24\t07:0[23]\tWake up\n$)")
                     .match(QString::fromUtf8(done.out))
                     .hasMatch(),
                 done.out.constData());

        QVERIFY2(XDisplay::waitFor([&] { return messages().size() == 1; }, 200000),
                 qPrintable(desk.describeClock()));
        done = call({"--list"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QCOMPARE(done.out, QByteArray());
        QVERIFY(!ProgramProcess::settingsBytes().contains("Snooze="));
        QCOMPARE(call({"--quit"}, env).status, 0);
        QCOMPARE(desk.program().waitForExit(), 0);
    }

    // Each command opens its window, under the command table's guard: while that window is up
    // a second guarded request is refused with a line, not queued.
    void commandsOpenTheirWindows_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("title");
        QTest::newRow("options") << "--options"
                                 << "Options";
        QTest::newRow("calendar") << "--calendar"
                                  << "Calendar";
        QTest::newRow("timers") << "--timers"
                                << "Timers";
        QTest::newRow("new alarm") << "--new-alarm"
                                   << "Alarm";
        QTest::newRow("new timer") << "--new-timer"
                                   << "Timer";
        QTest::newRow("sync") << "--sync"
                              << "Getting Time from the Internet";
    }
    void commandsOpenTheirWindows() {
        QFETCH(QString, option);
        QFETCH(QString, title);
        // The synchronisation asks a server on this machine only, which is not there, and waits
        // for it long enough that its window is still open when the test asks again.
        ProgramProcess::writeSettings("[Options]\nserver=127.0.0.1\ninet_timeout=100000\n");
        SessionBus bus;
        ClockOnDisplay desk(withWindowManager());
        startClock(desk, bus);
        if (QTest::currentTestFailed())
            return;
        const QProcessEnvironment env = callerOf(desk);
        const Call done = call({option}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QVERIFY2(
            XDisplay::waitFor([&] { return desk.display().visibleTopLevels(title).size() == 1; },
                              ClockOnDisplay::kWindowTimeout),
            qPrintable(desk.describeClock()));
        if (option != "--timers") {
            const Call refused = call({"--options"}, env);
            QCOMPARE(refused.status, 1);
            QVERIFY2(isOneLine(refused.err), refused.err.constData());
        }
        QCOMPARE(call({"--quit"}, env).status, 0);
        QCOMPARE(desk.program().waitForExit(), 0);
    }

    // With no clock running, a request starts one on the same desktop and bus, which then
    // carries it out.
    void startsTheClockWhenNoneRuns() {
        SessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        // The desktop only: the program is never started by the test.
        ClockOnDisplay desk(withWindowManager());
        QVERIFY(desk.display().isReady());
        QProcessEnvironment env = desk.program().process().processEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.insert("SDL_AUDIODRIVER", "dummy");
        Call done = call({"--timer", "10m", "Soup"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QVERIFY2(desk.waitForClock(), qPrintable(desk.describeClock()));
        done = call({"--list"}, env);
        QVERIFY2(done.status == 0, done.err.constData());
        QVERIFY2(done.out.startsWith("timer\t1\tcountdown\trunning\t0:"), done.out.constData());
        QVERIFY(done.out.endsWith("\tSoup\n"));
        QVERIFY(QFile::exists(ProgramProcess::markerFile()));
        QCOMPARE(call({"--quit"}, env).status, 0);
        // The marker goes with the clock.
        QVERIFY(QTest::qWaitFor([] { return !QFile::exists(ProgramProcess::markerFile()); },
                                ProgramProcess::kExitTimeout));
    }

    // Without a session bus a request says so in one line and leaves with status 1; nothing
    // is started or written.
    void withoutABusOneLineAndNothingChanges() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + ProgramProcess::root() + "/no-bus");
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HORVEL_PROGRAM_DIR", ProgramProcess::programFolder());
        const Call done = call({"--timer", "10m"}, env);
        QCOMPARE(done.status, 1);
        QVERIFY2(isOneLine(done.err) && done.err.contains("session bus"), done.err.constData());
        QVERIFY(done.out.isEmpty());
        QVERIFY(!QFile::exists(ProgramProcess::markerFile()));
        QVERIFY(!QFile::exists(ProgramProcess::settingsFile()));
        QVERIFY(!QFile::exists(timersFile()));
    }

    // Arguments that do not read: status 2 and one line, before any bus is asked, so that the
    // clock is not even started.
    void badArgumentsLeaveWithStatus2_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero") << QStringList{"--timer", "0"};
        QTest::newRow("negative") << QStringList{"--timer", "-5m"};
        QTest::newRow("minutes over an hour") << QStringList{"--timer", "1h61m"};
        QTest::newRow("300 characters") << QStringList{"--timer", QString(299, u'9') + u's'};
        QTest::newRow("hour 25") << QStringList{"--alarm", "25:00"};
        QTest::newRow("no time") << QStringList{"--alarm"};
        QTest::newRow("two requests") << QStringList{"--list", "--quit"};
        QTest::newRow("argument to a command") << QStringList{"--quit", "now"};
    }
    void badArgumentsLeaveWithStatus2() {
        QFETCH(QStringList, arguments);
        SessionBus bus;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HORVEL_PROGRAM_DIR", ProgramProcess::programFolder());
        const Call done = call(arguments, env);
        QCOMPARE(done.status, 2);
        QVERIFY2(done.err.startsWith("horvel: "), done.err.constData());
        QVERIFY(done.out.isEmpty());
        QVERIFY(!QFile::exists(ProgramProcess::markerFile()));
        QVERIFY(!QFile::exists(timersFile()));
    }
};

QTEST_GUILESS_MAIN(TestRemote)
#include "tst_remote.moc"
