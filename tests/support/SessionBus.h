#pragma once

#include "ChildOfTest.h"
#include "TestRoot.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

// A private session bus for one test: dbus-daemon with the session configuration, its socket in
// the test's folder, ended with the test.
class SessionBus {
public:
    SessionBus() {
        endWithTheTest(m_process);
        m_process.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"),
             QStringLiteral("--print-address"),
             QStringLiteral("--address=unix:path=") + TestRoot() + QStringLiteral("/session-bus")});
        // It prints its address once it listens.
        const QDeadlineTimer deadline(30000);
        while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            m_process.waitForReadyRead(int(deadline.remainingTime()));
        if (m_process.canReadLine())
            m_address = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~SessionBus() {
        m_process.terminate();
        m_process.waitForFinished(20000);
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // Empty when the daemon did not come up.
    QString address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};
