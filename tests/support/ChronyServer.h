#pragma once

#include "ChildOfTest.h"
#include "TestRoot.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QUdpSocket>
#include <unistd.h>

// chronyd serving this machine's clock on 127.0.0.1 for one test: -x keeps it from ever touching
// the clock, and its configuration, pid and drift files live in the test's folder. It only starts
// as root; it answers a moment after it has started.
class ChronyServer {
public:
    static bool canRun() { return ::geteuid() == 0; }

    // A port nobody listens on, for the server or for a request that must go unanswered.
    static quint16 FreeUdpPort() {
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        return probe.localPort();
    }

    explicit ChronyServer(quint16 port = FreeUdpPort()) : m_port(port) {}
    ~ChronyServer() {
        m_process.terminate();
        m_process.waitForFinished(20000);
    }

    quint16 port() const { return m_port; }

    bool start() {
        const QString folder = TestRoot();
        QFile conf(folder + "/chrony.conf");
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        conf.write(QString("port %1\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                           "cmdport 0\npidfile %2/chronyd.pid\ndriftfile %2/chrony.drift\n")
                       .arg(m_port)
                       .arg(folder)
                       .toUtf8());
        conf.close();
        endWithTheTest(m_process);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("chronyd", {"-x", "-d", "-u", "root", "-f", conf.fileName()});
        return m_process.waitForStarted(20000);
    }

    // Asks with a plain client request until an answer comes, for a test whose one request must
    // not arrive before the server serves.
    bool waitUntilAnswering(int timeoutMs = 30000) const {
        QUdpSocket socket;
        QByteArray request(48, '\0');
        request[0] = 0x1B; // version 3, client
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            socket.writeDatagram(request, QHostAddress::LocalHost, m_port);
            if (socket.waitForReadyRead(500) && socket.pendingDatagramSize() >= 48)
                return true;
        }
        return false;
    }

private:
    quint16 m_port;
    QProcess m_process;
};
