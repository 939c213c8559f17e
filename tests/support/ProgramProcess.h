#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// Starts the real program from the build folder. The test runner has already moved HOME and the
// XDG folders into a temporary directory; the program folder is moved there as well.
class ProgramProcess {
public:
    explicit ProgramProcess(const QString& platform = QStringLiteral("offscreen")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("HORVEL_PROGRAM_DIR"), programFolder());
        m_process.setProcessEnvironment(env);
        m_process.setProgram(QDir(qEnvironmentVariable("HORVEL_BUILD_DIR"))
                                 .filePath(QStringLiteral("horvel")));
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
