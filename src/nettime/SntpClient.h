#pragma once

#include "nettime/TimeClient.h"
#include "platform/Clock.h"
#include "platform/DatagramSocket.h"
#include "util/DateTimeValue.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <functional>

class HostResolver;
class QTimer;

// Asks one SNTP server for the time: one 48-byte request by UDP, the matching reply, and the
// server's time at the moment its events fire, corrected for the transit, as a UTC date-time.
// It never reads or sets the system clock.
class SntpClient : public TimeClient {
    Q_OBJECT

public:
    // Microseconds of a monotonic clock; the tick counter's milliseconds are too coarse for the
    // correction that goes into NetTime.
    using MicroClock = DatagramSocket::MicroClock;
    static qint64 SteadyMicros();

    // Where the moments of the round trip come from: the kernel's time stamps of the datagrams
    // where the system gives them (else as Portable), or the event loop's reading of the reply.
    enum class Stamps { Kernel, Portable };

    SntpClient(const Clock& clock, const HostResolver& resolver, QObject* parent = nullptr,
               MicroClock micros = &SntpClient::SteadyMicros, Stamps stamps = Stamps::Kernel);

    // Starts one request and returns; a previous request is abandoned. The outcome, from the
    // event loop, is one of: answerArrived then timeArrived, requestTimedOut, resolveFailed,
    // receiveFailed; a reply too late to trust ends the request without an event. socketFailed,
    // with the system's error number, can come besides. The time-out counts from the moment the
    // server's address is known.
    void requestTime() override;

    // Of the last reply that matched: the tick counter's round trip and the 48 bytes.
    quint32 roundTrip() const { return m_roundTrip; }
    QByteArray lastReply() const { return m_reply; }

    // The request number, shared by every client; it starts at a random value.
    static qint32 requestCounter();
    static void setRequestCounter(qint32 number);

private:
    void ServerFound(const QHostAddress& server) override;
    DatagramSocket* CreateSocket();
    void CreateSockets();
    void CloseSockets();
    void Send();
    void ReadDatagrams(DatagramSocket* socket);
    bool Matches(const DatagramSocket::Datagram& datagram) const;
    void Accept(const QByteArray& reply, quint32 receiveTick, qint64 receiveMicros);
    void TimedOut();

    const Clock& m_clock;
    MicroClock m_micros;
    Stamps m_stamps;

    DatagramSocket* m_clientSocket = nullptr;
    DatagramSocket* m_listenSocket = nullptr;
    QTimer* m_timer = nullptr;

    QHostAddress m_server;
    quint16 m_serverPort = 0;
    bool m_open = false; // a request waits for its reply
    qint64 m_sentMicros = 0;
    quint32 m_roundTrip = 0;
    QByteArray m_reply;
};
