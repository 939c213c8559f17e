#include "ProgramProcess.h"

#include "ChildOfTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QtTest>
#include <csignal>

ProgramProcess::ProgramProcess(const QString& platform, const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
        // No way back to the real session: not its X cookie, its Wayland socket, nor its D-Bus,
        // which would also turn the tray icon into a D-Bus item instead of an embedded window.
        // A bus address that leads nowhere also keeps D-Bus from launching a bus of its own.
        for (const char* name : {"XAUTHORITY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + root() + QStringLiteral("/no-session-bus"));
        // Its output belongs in the test's log; unread, it could also fill the pipe.
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    env.insert(QStringLiteral("HORVEL_PROGRAM_DIR"), programFolder());
    m_process.setProcessEnvironment(env);
    m_process.setProgram(
        QDir(qEnvironmentVariable("HORVEL_BUILD_DIR")).filePath(QStringLiteral("horvel")));
    endWithTheTest(m_process);
}

ProgramProcess::~ProgramProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(30000);
    }
}

void ProgramProcess::useExecutable(const QString& path) {
    m_process.setProgram(path);
    QProcessEnvironment env = m_process.processEnvironment();
    env.remove(QStringLiteral("HORVEL_PROGRAM_DIR"));
    m_process.setProcessEnvironment(env);
}

void ProgramProcess::setEnvironmentValue(const QString& name, const QString& value) {
    QProcessEnvironment env = m_process.processEnvironment();
    env.insert(name, value);
    m_process.setProcessEnvironment(env);
}

bool ProgramProcess::setFakeTime(const QDateTime& moment) {
    // The multi-threaded variant, as `faketime -m` chooses: Qt reads the time on several threads.
    // The wrapper names its semaphore after its process id, and one that a killed run left
    // behind makes it fail ("sem_open: File exists"): another try has another process id.
    QString library;
    QString failure;
    for (int attempt = 0; attempt < 5 && library.isEmpty(); ++attempt) {
        QProcess faketime;
        faketime.start(QStringLiteral("faketime"),
                       {QStringLiteral("-m"), QStringLiteral("-f"), QStringLiteral("+0"),
                        QStringLiteral("printenv"), QStringLiteral("LD_PRELOAD")});
        const bool done = faketime.waitForFinished(30000) &&
                          faketime.exitStatus() == QProcess::NormalExit && faketime.exitCode() == 0;
        if (done)
            library = QString::fromLocal8Bit(faketime.readAllStandardOutput()).trimmed();
        else
            failure += faketime.errorString() + u' ' +
                       QString::fromLocal8Bit(faketime.readAllStandardError());
    }
    if (library.isEmpty()) {
        qWarning("faketime did not tell its library: %s", qPrintable(failure));
        return false;
    }
    QProcessEnvironment env = m_process.processEnvironment();
    const QString preload = env.value(QStringLiteral("LD_PRELOAD"));
    env.insert(QStringLiteral("LD_PRELOAD"),
               preload.isEmpty() ? library : library + u':' + preload);
    env.insert(QStringLiteral("FAKETIME"),
               u'@' + moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // A sanitized program would refuse to start with another library loaded before its runtime.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + u':') +
                                                   QStringLiteral("verify_asan_link_order=0"));
    m_process.setProcessEnvironment(env);
    return true;
}

QString ProgramProcess::programFolder() {
    const QString folder = root() + QStringLiteral("/program");
    QDir().mkpath(folder);
    return folder;
}

QString ProgramProcess::settingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VelmontDev/Timer.conf");
}

QString ProgramProcess::markerFile() {
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/HORVEL_MAP.lock");
}

void ProgramProcess::writeSettings(const QByteArray& text) {
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray ProgramProcess::settingsBytes() {
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ProgramProcess::option(const QString& name) {
    return QSettings(settingsFile(), QSettings::IniFormat)
        .value(QStringLiteral("Options/") + name)
        .toString();
}

bool ProgramProcess::holdsMarker() const {
    QFile file(markerFile());
    if (m_process.processId() <= 0 || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readLine().trimmed() == QByteArray::number(m_process.processId());
}

bool ProgramProcess::startAndWaitForMarker(int msecs) {
    m_failure.clear();
    QElapsedTimer clock;
    clock.start();
    m_process.start();
    if (!m_process.waitForStarted(msecs)) {
        m_failure = QStringLiteral("the program did not start: ") + m_process.errorString();
        return false;
    }
    const bool held = QTest::qWaitFor(
        [this] { return holdsMarker() || m_process.state() != QProcess::Running; }, msecs);
    if (held && holdsMarker())
        return true;
    if (m_process.state() != QProcess::Running)
        m_failure = QStringLiteral("the program ended (%1 %2) after %3 ms without taking the "
                                   "single-instance marker")
                        .arg(m_process.exitStatus() == QProcess::NormalExit
                                 ? QStringLiteral("exit code")
                                 : QStringLiteral("crashed, signal"))
                        .arg(m_process.exitCode())
                        .arg(clock.elapsed());
    else
        m_failure = QStringLiteral("the program runs but did not take the single-instance "
                                   "marker within %1 ms; the marker %2")
                        .arg(msecs)
                        .arg(QFile::exists(markerFile()) ? QStringLiteral("names another process")
                                                         : QStringLiteral("does not exist"));
    return false;
}

void ProgramProcess::signal(int number) {
    // Never to pid 0, which would be the test's whole process group.
    if (m_process.processId() > 0)
        ::kill(pid_t(m_process.processId()), number);
}

int ProgramProcess::exit() {
    signal(SIGINT);
    return waitForExit();
}

int ProgramProcess::waitForExit(int msecs) {
    if (m_process.state() == QProcess::NotRunning && m_process.error() == QProcess::FailedToStart) {
        qWarning("the program never started");
        return -1;
    }
    // An end the event loop has already seen leaves nothing to wait for.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(msecs)) {
        qWarning("the program is still running %d ms after it was asked to end", msecs);
        return -1;
    }
    if (m_process.exitStatus() != QProcess::NormalExit) {
        // For a crash QProcess reports the signal as the exit code.
        qWarning("the program crashed (signal %d)", m_process.exitCode());
        return -1;
    }
    return m_process.exitCode();
}
