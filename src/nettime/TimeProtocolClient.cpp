#include "nettime/TimeProtocolClient.h"

#include "nettime/NetTimeValues.h"

#include <QTcpSocket>
#include <QTimer>

using namespace NetTimeValues;

namespace {
constexpr int AnswerSize = 4;
}

TimeProtocolClient::TimeProtocolClient(const Clock& clock, const HostResolver& resolver,
                                       QObject* parent)
    : TimeClient(QStringLiteral("37"), 1000, resolver, parent), m_clock(clock) {}

void TimeProtocolClient::Create() {
    m_socket = new QTcpSocket(this);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TimeProtocolClient::TimedOut);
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

// A stream may bring the answer in pieces: it is judged once 4 bytes are there, or when the
// server closes before that.
void TimeProtocolClient::DataAvailable() {
    if (m_done) {
        m_socket->readAll(); // after the outcome nothing counts
        return;
    }
    if (m_socket->bytesAvailable() < AnswerSize)
        return;
    const quint32 receiveTick = m_clock.tick();
    const QByteArray answer = m_socket->readAll();
    Finish();
    if (answer.size() != AnswerSize) {
        emit receiveFailed(this);
        return;
    }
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
    if (error == QAbstractSocket::RemoteHostClosedError) {
        Closed();
        return;
    }
    if (m_done)
        return;
    // A refused connection is reported here at once instead of waiting for the time-out.
    Finish();
    emit socketFailed(this, quint16(error));
}

// The connection is dropped with the time-out: an answer after it is never reported.
void TimeProtocolClient::TimedOut() {
    if (m_done)
        return;
    Finish();
    emit requestTimedOut(this);
}
