#pragma once

#include "nettime/TimeClient.h"
#include "platform/Clock.h"
#include "util/DateTimeValue.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>

class HostResolver;
class QTcpSocket;
class QTimer;

// Asks one server for the time by the time protocol (RFC 868): connecting is the request, the
// server sends 4 bytes and closes. The result is the server's time plus half the delay, in UTC.
class TimeProtocolClient : public TimeClient {
    Q_OBJECT

public:
    TimeProtocolClient(const Clock& clock, const HostResolver& resolver, QObject* parent = nullptr);

    // Starts one request and returns; a previous request is abandoned. The outcome, from the
    // event loop, is one of: answerArrived then timeArrived, requestTimedOut, receiveFailed,
    // socketFailed (with the system's error number), or resolveFailed. The time-out counts from
    // the moment the server's address is known; a connection refused or never made waits for it.
    void requestTime() override;

    // Of the last request: the answer as sent, the server's time and the round trip.
    QByteArray answer() const { return m_answer; }
    DateTimeValue serverTime() const { return m_serverTime; }
    quint32 roundTrip() const { return m_roundTrip; }

private:
    void ServerFound(const QHostAddress& server) override;
    void Create();
    void Finish(); // the request has its outcome; nothing more is read from it
    void DataAvailable();
    void Closed();
    void Failed(QAbstractSocket::SocketError error);
    void TimedOut();

    const Clock& m_clock;

    QTcpSocket* m_socket = nullptr;
    QTimer* m_timer = nullptr;
    bool m_done = true;
    bool m_connected = false;
    quint32 m_connectTick = 0;
    QByteArray m_answer;
    DateTimeValue m_serverTime = 0;
    quint32 m_roundTrip = 0;
};
