#include "nettime/SntpClient.h"

#include "nettime/NetTimeValues.h"
#include "nettime/SntpReply.h"
#include "nettime/UdpDatagramSocket.h"

#include <QRandomGenerator>
#include <QTimer>
#include <chrono>

using namespace NetTimeValues;

namespace {

constexpr int MessageSize = SntpReply::Size;
constexpr quint16 LocalPort = 123;

qint32& Counter() {
    // Random at the start, so that a reply meant for an earlier run of the program cannot match.
    static qint32 counter = qint32(QRandomGenerator::system()->bounded(0x7FFFFFFF));
    return counter;
}

const uchar* Bytes(const QByteArray& data) {
    return reinterpret_cast<const uchar*>(data.constData());
}

} // namespace

qint64 SntpClient::SteadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

SntpClient::SntpClient(const Clock& clock, const HostResolver& resolver, QObject* parent,
                       MicroClock micros, Stamps stamps)
    : TimeClient(QStringLiteral("123"), 500, resolver, parent), m_clock(clock),
      m_micros(std::move(micros)), m_stamps(stamps) {}

qint32 SntpClient::requestCounter() {
    return Counter();
}

void SntpClient::setRequestCounter(qint32 number) {
    Q_ASSERT(number >= 0 && number < 0x7FFFFFFF);
    Counter() = number;
}

DatagramSocket* SntpClient::CreateSocket() {
    DatagramSocket* socket = nullptr;
    if (m_stamps == Stamps::Kernel)
        socket = CreateKernelStampedSocket(m_micros, this);
    return socket ? socket : new UdpDatagramSocket(m_micros, this);
}

void SntpClient::CreateSockets() {
    m_clientSocket = CreateSocket();
    m_listenSocket = CreateSocket();
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SntpClient::TimedOut);
    for (DatagramSocket* socket : {m_clientSocket, m_listenSocket})
        connect(socket, &DatagramSocket::readyRead, this,
                [this, socket] { ReadDatagrams(socket); });
    // Only the client socket's failures are reported: the listening one is optional.
    connect(m_clientSocket, &DatagramSocket::failed, this,
            [this](int error) { emit socketFailed(this, quint16(error)); });
}

void SntpClient::CloseSockets() {
    m_clientSocket->close();
    m_listenSocket->close();
}

void SntpClient::requestTime() {
    if (!m_clientSocket) {
        CreateSockets();
    } else {
        CloseSockets();
        m_timer->stop();
    }
    m_open = false;
    m_timer->setInterval(m_timeout);
    FindServer();
}

void SntpClient::ServerFound(const QHostAddress& server) {
    m_server = server;
    m_serverPort = m_hostPort.toUShort();
    m_open = true;
    if (m_timeout > 0) // 0: no time-out at all
        m_timer->start();
    Send();
}

void SntpClient::Send() {
    // Servers may also answer to the local port 123. Binding it needs privileges; without them
    // the client socket alone receives the reply, which is no failure worth an event.
    m_listenSocket->bind(LocalPort);
    m_clientSocket->bind(0);

    Counter() = NextRequestNumber(Counter());
    QByteArray request(MessageSize, '\0');
    uchar* bytes = reinterpret_cast<uchar*>(request.data());
    bytes[0] = 0x0B; // LI 0, version 1, mode 3 (client)
    // The transmit timestamp is a tag, not a time: the server echoes it as the originate
    // timestamp, bringing back the request number and the send tick.
    WriteLittleEndian32(bytes + 40, quint32(Counter()));
    WriteLittleEndian32(bytes + 44, m_clock.tick());
    // A failed send has no moment: no reply can match it, and the time-out ends the request.
    if (const std::optional<qint64> sentAt =
            m_clientSocket->send(request, m_server.toIPv4Address(), m_serverPort))
        m_sentMicros = *sentAt;
}

void SntpClient::ReadDatagrams(DatagramSocket* socket) {
    for (;;) {
        const quint32 receiveTick = m_clock.tick();
        // A reply's first 48 bytes are all it takes; extension fields and a MAC after them are
        // left unread.
        const std::optional<DatagramSocket::Datagram> datagram = socket->receive(MessageSize);
        if (!datagram)
            return;
        if (!m_open)
            continue; // the request has ended: a late reply is ignored
        // One that does not match is dropped and changes nothing: a stray or forged datagram
        // must not hold the time-out off, and the reply may still follow.
        if (!Matches(*datagram))
            continue;
        m_timer->stop();
        Accept(datagram->data, receiveTick, datagram->receivedAt);
        return;
    }
}

bool SntpClient::Matches(const DatagramSocket::Datagram& datagram) const {
    const QByteArray& data = datagram.data;
    if (data.size() != MessageSize)
        return false;
    if (SntpReply::EchoedNumber(Bytes(data)) != quint32(Counter()))
        return false;
    const quint32 sender = datagram.sender;
    const bool fromServer = sender == m_server.toIPv4Address() ||
                            sender == QHostAddress(QHostAddress::LocalHost).toIPv4Address();
    return fromServer && datagram.senderPort == m_serverPort;
}

void SntpClient::Accept(const QByteArray& reply, quint32 receiveTick, qint64 receiveMicros) {
    m_open = false;
    CloseSockets();
    m_reply = reply;
    const uchar* bytes = Bytes(reply);
    if (!SntpReply::CarriesTime(bytes)) {
        emit receiveFailed(this);
        return;
    }
    m_roundTrip = TickDifference(receiveTick, SntpReply::EchoedTick(bytes));
    if (m_roundTrip > quint32(m_timeout))
        return; // too late to be trusted
    // The time-out is judged on the echoed tick; the correction uses the exact round trip.
    const double roundTripDays = double(receiveMicros - m_sentMicros) / 86400e6;
    const DateTimeValue atReceipt = SntpReply::TimeAtReceipt(bytes, roundTripDays);
    // Carried on to the moment of the events, which is when a handler reads its own clock: the
    // reading, the checks and closing the sockets took a while, more on a cold first request.
    const DateTimeValue netTime = atReceipt + double(m_micros() - receiveMicros) / 86400e6;
    emit answerArrived(this, 0);
    emit timeArrived(this, netTime, 0);
}

void SntpClient::TimedOut() {
    if (!m_open)
        return;
    m_open = false;
    CloseSockets();
    emit requestTimedOut(this);
}
