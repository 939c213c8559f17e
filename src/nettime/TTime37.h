#pragma once

#include "Clock.h"
#include "DateTimeValue.h"
#include "HostResolver.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>

class QTcpSocket;
class QTimer;

// Asks one server for the time by the time protocol (RFC 868): connecting is the request, the
// server sends 4 bytes and closes. The result is the server's time plus half the delay, in UTC.
// It publishes the same properties and events as TSNTPClient, so one set of handlers serves both.
class TTime37 : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString HostAddr READ hostAddr WRITE setHostAddr)
    Q_PROPERTY(QString HostPort READ hostPort WRITE setHostPort)
    Q_PROPERTY(int Timeout READ timeout WRITE setTimeout)

public:
    TTime37(const Clock& clock, const HostResolver& resolver, QObject* parent = nullptr);

    QString hostAddr() const { return m_hostAddr; }
    void setHostAddr(const QString& host) { m_hostAddr = host; }
    QString hostPort() const { return m_hostPort; }
    void setHostPort(const QString& port) { m_hostPort = port; }
    int timeout() const { return m_timeout; }
    void setTimeout(int msecs) { m_timeout = qMax(0, msecs); }

    // Starts one request and returns; a previous request is abandoned. The outcome is one of:
    // OnDataAvailable then OnDataAvailableExt, OnTimeout, OnReceiveError, OnWinsockError, or
    // OnResolveError (before this returns).
    void RequestTime();

    // Of the last request: the answer as sent, the server's time and the round trip.
    QByteArray answer() const { return m_answer; }
    DateTimeValue serverTime() const { return m_serverTime; }
    quint32 roundTrip() const { return m_roundTrip; }

signals:
    void OnDataAvailable(QObject* sender, quint16 error);
    void OnDataAvailableExt(QObject* sender, double netTime, quint16 error);
    void OnTimeout(QObject* sender);
    void OnWinsockError(QObject* sender, quint16 error);
    void OnResolveError(QObject* sender);
    void OnReceiveError(QObject* sender);

private:
    void Create();
    void Finish(); // the request has its outcome; nothing more is read from it
    void DataAvailable();
    void Closed();
    void Failed(QAbstractSocket::SocketError error);
    void TimedOut();

    const Clock& m_clock;
    const HostResolver& m_resolver;
    QString m_hostAddr;
    QString m_hostPort = QStringLiteral("37");
    int m_timeout = 1000;

    QTcpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    bool m_done = true;
    quint32 m_connectTick = 0;
    QByteArray m_answer;
    DateTimeValue m_serverTime = 0;
    quint32 m_roundTrip = 0;
};
