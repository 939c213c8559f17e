#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

// Starts the real program from the build folder. The test runner has already moved HOME and the
// XDG folders into a temporary directory; the program folder is moved there as well.
// With a display name (e.g. from XDisplay), the program runs on that X server instead, cut off
// from the desktop session the tests were started from.
class ProgramProcess {
public:
    explicit ProgramProcess(const QString& platform = QStringLiteral("offscreen"),
                            const QString& display = QString()) {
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
    }
    ~ProgramProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    static QString root() { return qEnvironmentVariable("HORVEL_TEST_ROOT"); }
    static QString programFolder() {
        const QString folder = root() + QStringLiteral("/program");
        QDir().mkpath(folder);
        return folder;
    }
    static QString settingsFile() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VelmontDev/Timer.conf");
    }
    static QString markerFile() {
        return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/HORVEL_MAP.lock");
    }

    // The settings file, written by hand as a user or an older version would have left it.
    static void writeSettings(const QByteArray& text) {
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray settingsBytes() {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A value of the "Options" section as the program saved it.
    static QString option(const QString& name) {
        return QSettings(settingsFile(), QSettings::IniFormat)
            .value(QStringLiteral("Options/") + name)
            .toString();
    }

    QProcess& process() { return m_process; }

    // Starts the program and waits until it holds the single-instance marker, which it takes
    // right after it is ready to receive exit signals.
    void startAndWaitForMarker() {
        m_process.start();
        QVERIFY(m_process.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerFile()), 10000);
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // Waits for the end of the process; its exit code, or -1 when it did not end normally.
    int waitForExit(int msecs = 15000) {
        if (!m_process.waitForFinished(msecs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
};
