/*
 * Adapts a Qt UDP socket to the DatagramSocket interface, stamping each send and receive with the
 * injected microsecond clock and passing readiness and errors on as the interface's signals.
 */
#include "nettime/UdpDatagramSocket.h"

#include "platform/SocketErrorNumber.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

UdpDatagramSocket::UdpDatagramSocket(MicroClock micros, QObject* parent)
    : DatagramSocket(parent), m_micros(std::move(micros)), m_socket(new QUdpSocket(this)) {
    connect(m_socket, &QUdpSocket::readyRead, this, &DatagramSocket::readyRead);
    // Qt emits the error from within the call that failed, so errno is still that call's.
    connect(m_socket, &QUdpSocket::errorOccurred, this,
            [this] { emit failed(LastSocketErrorNumber()); });
}

bool UdpDatagramSocket::bind(quint16 port) {
    return m_socket->bind(QHostAddress::AnyIPv4, port);
}

std::optional<qint64> UdpDatagramSocket::send(const QByteArray& data, quint32 address,
                                              quint16 port) {
    // The stamp is taken before the write and returned only when writeDatagram accepts the
    // datagram; a failed write gives no stamp.
    const qint64 sentAt = m_micros();
    if (m_socket->writeDatagram(data, QHostAddress(address), port) < 0)
        return std::nullopt;
    return sentAt;
}

std::optional<DatagramSocket::Datagram> UdpDatagramSocket::receive(int maxSize) {
    if (!m_socket->hasPendingDatagrams())
        return std::nullopt;
    const qint64 receivedAt = m_micros();
    const QNetworkDatagram datagram = m_socket->receiveDatagram(maxSize);
    // Addresses travel as 32-bit IPv4 integers; the socket is bound to AnyIPv4, and toIPv4Address
    // gives 0 for any sender that is not IPv4.
    return Datagram{datagram.data(), datagram.senderAddress().toIPv4Address(),
                    quint16(datagram.senderPort()), receivedAt};
}

void UdpDatagramSocket::close() {
    m_socket->close();
}
