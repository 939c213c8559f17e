#include "nettime/TimeProtocolClient.h"

#include "nettime/NetTimeValues.h"
#include "platform/SocketErrorNumber.h"

#include <QTcpSocket>
#include <QTimer>

using namespace NetTimeValues;

namespace {

constexpr int AnswerSize = 4;

// The ways a connection fails to come about. The server is then as good as silent: no answer
// comes, and the time-out ends the request.
bool ConnectionNotMade(QAbstractSocket::SocketError error) {
    return error == QAbstractSocket::ConnectionRefusedError ||
           error == QAbstractSocket::NetworkError || error == QAbstractSocket::SocketTimeoutError;
}

} // namespace

TimeProtocolClient::TimeProtocolClient(const Clock& clock, const HostResolver& resolver,
                                       QObject* parent)
    : TimeClient(QStringLiteral("37"), 1000, resolver, parent), m_clock(clock) {}

void TimeProtocolClient::Create() {
    m_socket = new QTcpSocket(this);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TimeProtocolClient::TimedOut);
    connect(m_socket, &QTcpSocket::connected, this, [this] { m_connected = true; });
    connect(m_socket, &QTcpSocket::readyRead, this, &TimeProtocolClient::DataAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &TimeProtocolClient::Closed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &TimeProtocolClient::Failed);
}

void TimeProtocolClient::requestTime() {
    m_answer.clear();
    m_serverTime = 0;
    m_roundTrip = 0;
    if (!m_socket)
        Create();
    Finish(); // abandons the previous request without a word from it
    FindServer();
}

void TimeProtocolClient::ServerFound(const QHostAddress& server) {
    m_done = false;
    m_connected = false;
    m_connectTick = m_clock.tick();
    m_timer->setInterval(m_timeout);
    m_socket->connectToHost(server, m_hostPort.toUShort());
    if (m_timeout > 0 && !m_done) // 0: no time-out at all
        m_timer->start();
}

void TimeProtocolClient::Finish() {
    m_done = true;
    m_timer->stop();
    m_socket->abort();
}

// A stream may bring the answer in pieces: it is read once 4 bytes are there, and only those 4
// count; anything after them goes with the connection. A server that closes before then has sent
// less than an answer.
void TimeProtocolClient::DataAvailable() {
    if (m_done) {
        m_socket->readAll(); // after the outcome nothing counts
        return;
    }
    if (m_socket->bytesAvailable() < AnswerSize)
        return;
    const quint32 receiveTick = m_clock.tick();
    const QByteArray answer = m_socket->read(AnswerSize);
    Finish();
    m_answer = answer;
    m_serverTime = SecondsSince1900(ReadBigEndian32(reinterpret_cast<const uchar*>(answer.data())));
    m_roundTrip = TickDifference(receiveTick, m_connectTick);
    const DateTimeValue netTime = m_serverTime + m_roundTrip / 2.0 / 86400000.0;
    emit answerArrived(this, 0);
    emit timeArrived(this, netTime, 0);
}

void TimeProtocolClient::Closed() {
    if (m_done)
        return;
    DataAvailable(); // what came just before the close
    if (m_done)
        return;
    Finish();
    emit receiveFailed(this); // closed with less than an answer
}

void TimeProtocolClient::Failed(QAbstractSocket::SocketError error) {
    const int number = LastSocketErrorNumber(); // before anything else can change it
    if (error == QAbstractSocket::RemoteHostClosedError) {
        Closed();
        return;
    }
    if (m_done || (!m_connected && ConnectionNotMade(error)))
        return;
    Finish();
    emit socketFailed(this, quint16(number));
}

// The connection is dropped with the time-out: an answer after it is never reported.
void TimeProtocolClient::TimedOut() {
    if (m_done)
        return;
    Finish();
    emit requestTimedOut(this);
}
