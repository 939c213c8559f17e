#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

// A UDP socket on every IPv4 address of the machine that tells when each datagram came in and
// when the one it sent went out. Moments are microseconds of the clock handed in (a monotonic
// clock in the program), so that they can be compared with the caller's own readings of it.
class DatagramSocket : public QObject {
    Q_OBJECT

public:
    using MicroClock = std::function<qint64()>;

    struct Datagram {
        QByteArray data;    // at most the size asked for: the rest of a longer datagram is dropped
        quint32 sender = 0; // IPv4, host byte order
        quint16 senderPort = 0;
        qint64 receivedAt = 0;
    };

    // False when the port cannot be had; the socket then receives nothing.
    virtual bool bind(quint16 port) = 0;
    // Sends one datagram and returns the moment it went out; nullopt when the send failed, after
    // failed() was emitted with the system's error number.
    virtual std::optional<qint64> send(const QByteArray& data, quint32 address, quint16 port) = 0;
    // The next datagram waiting, nullopt when none is.
    virtual std::optional<Datagram> receive(int maxSize) = 0;
    virtual void close() = 0;

signals:
    void readyRead();
    void failed(int errorNumber);

protected:
    using QObject::QObject;
};

// The socket that takes each datagram's moments from the kernel, where the system gives them
// (on Linux the software time stamps of the network stack), owned by `parent`; null where it
// does not.
DatagramSocket* CreateKernelStampedSocket(DatagramSocket::MicroClock micros, QObject* parent);
