#include "ChronyServer.h"
#include "ClockOnDisplay.h"

#include <QFile>
#include <QNetworkInterface>
#include <QtTest>

namespace {

constexpr int CapSysTime = 25;
// The window manager's title may carry the program's name after the caption.
const QString ErrorBox = QStringLiteral("Error.*");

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

// The real program synchronising at start against chronyd on port 123, in a network namespace
// with nothing but loopback and without the right to set the clock: the answer comes, the clock
// cannot be changed, and the error box comes up.
class TestInternetTime : public QObject {
    Q_OBJECT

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
        // A server_id past the server list keeps the server as written.
        ProgramProcess::writeSettings("[Options]\nserver=127.0.0.1\nserver_id=9999\nuse_SNTP=1\n"
                                      "inet_onstart=1\ninet_timeout=5000\n");
        XDisplay::Options options;
        options.windowManager = true;
        ClockOnDisplay desk(options);
        // No system bus either: the road through timedated is closed as well.
        desk.program().setEnvironmentValue("DBUS_SYSTEM_BUS_ADDRESS",
                                           "unix:path=" + ProgramProcess::root() + "/no-bus");
        QProcess& process = desk.program().process();
        process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process.setStandardErrorFile(ProgramProcess::root() + "/program.log");
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const XDisplay& display = desk.display();

        // Ten seconds after the start the window comes up, and the answer ends in the error box.
        QVERIFY2(
            XDisplay::waitFor(
                [&] {
                    return !display.visibleTopLevels("Getting Time from the Internet").isEmpty();
                },
                60000),
            "no synchronisation window after the start");
        QVERIFY2(
            XDisplay::waitFor([&] { return !display.visibleTopLevels(ErrorBox).isEmpty(); }, 60000),
            "no error box");
        // Why, as the program logs it; the box says the same.
        QFile log(ProgramProcess::root() + "/program.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        QVERIFY2(logged.contains("The system clock could not be set: system error 1"),
                 logged.constData());
        QVERIFY(display.run("xdotool", {"search", "--name", ErrorBox, "windowactivate", "--sync"})
                    .ok());
        QVERIFY(display.run("xdotool", {"key", "Return"}).ok());
        QVERIFY(XDisplay::waitFor(
            [&] {
                return display.visibleTopLevels("Getting Time from the Internet").isEmpty() &&
                       display.visibleTopLevels(ErrorBox).isEmpty();
            },
            30000));
        QCOMPARE(desk.program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestInternetTime)
#include "tst_internettime.moc"
