#pragma once

#include "platform/DatagramSocket.h"

#include <ctime>

class QSocketNotifier;

// A datagram socket whose moments come from the network stack's software time stamps
// (SO_TIMESTAMPING): a datagram's receive moment is when it reached the machine, not when the
// event loop got round to reading it, and the send moment is when the datagram left through the
// network device, not when the program asked for it. The stamps are on the system clock; each is
// taken over to the caller's clock by its age, read at once, so a jump of the system clock
// between the two readings is all that could make it wrong.
class KernelStampedSocket : public DatagramSocket {
public:
    // Null where the system gives no software time stamps.
    static KernelStampedSocket* create(MicroClock micros, QObject* parent);
    ~KernelStampedSocket() override;

    bool bind(quint16 port) override;
    std::optional<qint64> send(const QByteArray& data, quint32 address, quint16 port) override;
    std::optional<Datagram> receive(int maxSize) override;
    void close() override;

private:
    KernelStampedSocket(MicroClock micros, QObject* parent);
    bool Open();
    // The moment `stamp` stands for on the caller's clock.
    qint64 OnCallerClock(const timespec& stamp) const;
    // Reads the send stamps the kernel queued since the last call; the latest one, if any.
    std::optional<timespec> TakeSendStamp();

    MicroClock m_micros;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
