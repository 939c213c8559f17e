#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <memory>
#include <sys/socket.h>

// A web server on 127.0.0.1 that does what a test tells it, for the answers no real server would
// give: once a connection's request has arrived, `answer` acts on the connection.
class ScriptedHttpPeer : public QObject {
public:
    using Answer = std::function<void(QTcpSocket&, const QByteArray& request)>;

    explicit ScriptedHttpPeer(Answer answer) : m_answer(std::move(answer)) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    QByteArray& request = m_requests[socket];
                    request += socket->readAll();
                    if (request.contains("\r\n\r\n") && !m_answered.contains(socket)) {
                        m_answered << socket;
                        m_answer(*socket, request);
                    }
                });
            }
        });
    }

    QString server() const { return QString("127.0.0.1:%1").arg(m_server.serverPort()); }
    QUrl url(const QString& path) const { return QUrl("http://" + server() + path); }

    // Closes the connection with a reset rather than an orderly end.
    static void reset(QTcpSocket& socket) {
        const linger abrupt{1, 0};
        ::setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        socket.abort();
    }

    // Writes `total` bytes of `fill` as fast as the connection takes them, until the other side
    // goes away.
    static void stream(QTcpSocket& socket, qint64 total, char fill = 'x') {
        auto left = std::make_shared<qint64>(total);
        auto more = [&socket, left, fill] {
            while (*left > 0 && socket.bytesToWrite() < 256 * 1024 &&
                   socket.state() == QAbstractSocket::ConnectedState) {
                const qint64 n = qMin<qint64>(*left, 64 * 1024);
                socket.write(QByteArray(int(n), fill));
                *left -= n;
            }
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
        more();
    }

private:
    QTcpServer m_server;
    Answer m_answer;
    QHash<QTcpSocket*, QByteArray> m_requests;
    QSet<QTcpSocket*> m_answered;
};
