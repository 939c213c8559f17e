#pragma once

#include "ChildOfTest.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <unistd.h>

// Busybox's web server on 127.0.0.1 with a folder of its own as the site. Files are served as
// they are; with `scripts` set, a ".php3" file is a shell script whose output is the answer, the
// way a CGI program answers. The server and the scripts it runs end with the object.
class LoopbackHttpd {
public:
    // `authorization` as "/folder:user:password" asks for them under that folder.
    void start(const QString& authorization = {}, bool scripts = false) {
        QVERIFY(m_site.isValid());
        QFile conf(m_site.filePath("httpd.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        if (!authorization.isEmpty())
            conf.write(authorization.toUtf8() + '\n');
        if (scripts)
            conf.write("*.php3:/bin/sh\n");
        conf.close();
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            m_port = probe.serverPort();
        }
        // Its own process group, so that the scripts it started end with it.
        endWithTheTest(m_process, [] { ::setpgid(0, 0); });
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start("busybox", {"httpd", "-f", "-p", QString("127.0.0.1:%1").arg(m_port), "-h",
                                    m_site.path(), "-c", conf.fileName()});
        QVERIFY2(m_process.waitForStarted(20000), qPrintable(m_process.errorString()));
        const quint16 port = m_port;
        QTRY_VERIFY_WITH_TIMEOUT(
            [port] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(1000);
            }(),
            20000);
    }

    ~LoopbackHttpd() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(-pid_t(m_process.processId()), SIGKILL); // the server and the scripts it started
        m_process.kill();
        m_process.waitForFinished(20000);
    }

    void putFile(const QString& path, const QByteArray& content) {
        const QString file = m_site.filePath(path);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // As the update server setting names it.
    QString server() const { return QString("127.0.0.1:%1").arg(m_port); }

private:
    QTemporaryDir m_site{TestRoot() + "/site-XXXXXX"};
    QProcess m_process;
    quint16 m_port = 0;
};
