#pragma once

#include "platform/DatagramSocket.h"

class QUdpSocket;

// The portable datagram socket, on Qt's: a datagram's moment is when the event loop reads it, the
// send moment just before the send.
class UdpDatagramSocket : public DatagramSocket {
public:
    UdpDatagramSocket(MicroClock micros, QObject* parent);

    bool bind(quint16 port) override;
    std::optional<qint64> send(const QByteArray& data, quint32 address, quint16 port) override;
    std::optional<Datagram> receive(int maxSize) override;
    void close() override;

private:
    MicroClock m_micros;
    QUdpSocket* m_socket;
};
