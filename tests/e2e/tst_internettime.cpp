#include "ChronyServer.h"
#include "ClockOnDisplay.h"
#include "HotkeyPresses.h"

#include <QFile>
#include <QNetworkInterface>
#include <QtTest>

namespace {

constexpr int CapSysTime = 25;
// The error box's caption, as the window manager reads it.
const QString ErrorBox = QStringLiteral("Error");

// Whether this process could ever gain the right to set the clock.
bool MayEverSetTheClock() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return true;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("CapBnd:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> CapSysTime) & 1;
    return true;
}

bool OnlyLoopback() {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    return std::all_of(addresses.begin(), addresses.end(),
                       [](const QHostAddress& a) { return a.isLoopback(); });
}

} // namespace

// The real program synchronising against chronyd on port 123, in a network namespace with
// nothing but loopback and without the right to set the clock: the answer comes, the clock
// cannot be changed, and the error box comes up. The run comes from the start-up, from the
// Synchronization hotkey and from the popup menu.
class TestInternetTime : public QObject {
    Q_OBJECT

    // A server_id past the server list keeps the server as written.
    static constexpr const char* kServer =
        "[Options]\nserver=127.0.0.1\nserver_id=9999\nuse_SNTP=1\ninet_timeout=5000\n";

    static bool syncWindowShown(const XDisplay& display) {
        return !display.visibleTopLevels("Getting Time from the Internet").isEmpty();
    }

    static void startOnDesktop(ClockOnDisplay& desk) {
        // No system bus either: the road through timedated is closed as well.
        desk.program().setEnvironmentValue("DBUS_SYSTEM_BUS_ADDRESS",
                                           "unix:path=" + ProgramProcess::root() + "/no-bus");
        QProcess& process = desk.program().process();
        process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process.setStandardErrorFile(ProgramProcess::root() + "/program.log");
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
    }

    // The window that came up takes the answer to the error box; Return closes both.
    static void answerEndsInTheErrorBox(ClockOnDisplay& desk) {
        const XDisplay& display = desk.display();
        QVERIFY2(
            XDisplay::waitFor([&] { return !display.visibleTopLevels(ErrorBox).isEmpty(); }, 60000),
            "no error box");
        // Why, as the program logs it; the box says the same.
        QFile log(ProgramProcess::root() + "/program.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        QVERIFY2(logged.contains("The system clock could not be set: system error 1"),
                 logged.constData());
        QVERIFY(display
                    .run("xdotool",
                         {"search", "--name", "^" + ErrorBox + "$", "windowactivate", "--sync"})
                    .ok());
        QVERIFY(display.run("xdotool", {"key", "Return"}).ok());
        QVERIFY(XDisplay::waitFor(
            [&] {
                return !syncWindowShown(display) && display.visibleTopLevels(ErrorBox).isEmpty();
            },
            30000));
        QCOMPARE(desk.program().exit(), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY2(OnlyLoopback(), "must run through tests/support/loopback-only");
        QVERIFY2(!MayEverSetTheClock(), "must run without the right to set the clock");
        if (!ChronyServer::canRun())
            QSKIP("chronyd needs to run as root to start");
    }

    void startupRunCannotSetTheClock() {
        ChronyServer chronyd(123);
        QVERIFY(chronyd.start());
        ProgramProcess::writeSettings(QByteArray(kServer) + "inet_onstart=1\n");
        XDisplay::Options options;
        options.windowManager = true;
        ClockOnDisplay desk(options);
        startOnDesktop(desk);
        if (QTest::currentTestFailed())
            return;

        // Ten seconds after the start the window comes up, and the answer ends in the error box.
        QVERIFY2(XDisplay::waitFor([&] { return syncWindowShown(desk.display()); }, 60000),
                 "no synchronisation window after the start");
        answerEndsInTheErrorBox(desk);
    }

    // Shift+Ctrl+F10, pressed while another program has the focus.
    void hotkeyRunCannotSetTheClock() {
        ChronyServer chronyd(123);
        QVERIFY(chronyd.start());
        QVERIFY(chronyd.waitUntilAnswering());
        ProgramProcess::writeSettings(QByteArray(kServer) + "HotKeys=1\nHotKey4=24697\n");
        XDisplay::Options options;
        options.windowManager = true;
        ClockOnDisplay desk(options);
        startOnDesktop(desk);
        if (QTest::currentTestFailed())
            return;
        HotkeyPresses keys(desk.display());
        QVERIFY2(keys.focusOtherProgram(), qPrintable(keys.failure()));
        QVERIFY(!syncWindowShown(desk.display()));

        QVERIFY(keys.press("shift+ctrl+F10"));
        QVERIFY2(XDisplay::waitFor([&] { return syncWindowShown(desk.display()); }, 30000),
                 "no synchronisation window after the hotkey");
        answerEndsInTheErrorBox(desk);
    }

    // Adjust the time, Via the Internet..., chosen by keyboard in the popup menu.
    void menuRunCannotSetTheClock() {
        ChronyServer chronyd(123);
        QVERIFY(chronyd.start());
        QVERIFY(chronyd.waitUntilAnswering());
        // The Background style fills the whole rectangle, so any point of it takes the click.
        ProgramProcess::writeSettings(QByteArray(kServer) + "TimerStyle=1\n");
        XDisplay::Options options;
        options.windowManager = true;
        ClockOnDisplay desk(options);
        startOnDesktop(desk);
        if (QTest::currentTestFailed())
            return;
        const XDisplay& display = desk.display();
        // The menu opens below the pointer, over what was plain desktop.
        const QPoint middle = desk.clockWindow()->geometry.center();
        const QPoint below = middle + QPoint(40, 120);
        QCOMPARE(QColor(display.screenshot().pixel(below)), display.desktopColor());
        QVERIFY(display
                    .run("xdotool", {"mousemove", QString::number(middle.x()),
                                     QString::number(middle.y()), "click", "3"})
                    .ok());
        QVERIFY2(
            XDisplay::waitFor(
                [&] { return QColor(display.screenshot().pixel(below)) != display.desktopColor(); },
                30000),
            "no popup menu");
        // Eight items down is Adjust the time; Right opens it on its first item.
        QVERIFY(display
                    .run("xdotool", {"key", "--delay", "100", "Down", "Down", "Down", "Down",
                                     "Down", "Down", "Down", "Down", "Right"})
                    .ok());
        QVERIFY(!syncWindowShown(display));

        QVERIFY(display.run("xdotool", {"key", "Return"}).ok());
        QVERIFY2(XDisplay::waitFor([&] { return syncWindowShown(display); }, 30000),
                 "no synchronisation window from the menu");
        answerEndsInTheErrorBox(desk);
    }
};

QTEST_GUILESS_MAIN(TestInternetTime)
#include "tst_internettime.moc"
