#include "platform/linux/KernelStampedSocket.h"

#include <QSocketNotifier>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <linux/errqueue.h>
#include <linux/net_tstamp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Software stamps only: every device has them, loopback included. TSONLY leaves the datagram's
// bytes out of the send stamp's message.
constexpr int StampFlags = SOF_TIMESTAMPING_RX_SOFTWARE | SOF_TIMESTAMPING_TX_SOFTWARE |
                           SOF_TIMESTAMPING_SOFTWARE | SOF_TIMESTAMPING_OPT_TSONLY;

// Room for the stamps' control message and the extended error that comes with a send stamp.
constexpr size_t ControlSize = 256;

// The software stamp of a message, if it carries one.
std::optional<timespec> SoftwareStamp(msghdr& message) {
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPING)
            continue;
        scm_timestamping stamps{};
        memcpy(&stamps, CMSG_DATA(c), sizeof stamps);
        if (stamps.ts[0].tv_sec != 0 || stamps.ts[0].tv_nsec != 0)
            return stamps.ts[0];
    }
    return std::nullopt;
}

} // namespace

DatagramSocket* CreateKernelStampedSocket(DatagramSocket::MicroClock micros, QObject* parent) {
    return KernelStampedSocket::create(std::move(micros), parent);
}

KernelStampedSocket* KernelStampedSocket::create(MicroClock micros, QObject* parent) {
    auto* socket = new KernelStampedSocket(std::move(micros), parent);
    if (socket->Open())
        return socket;
    delete socket;
    return nullptr;
}

KernelStampedSocket::KernelStampedSocket(MicroClock micros, QObject* parent)
    : DatagramSocket(parent), m_micros(std::move(micros)) {}

KernelStampedSocket::~KernelStampedSocket() {
    close();
}

bool KernelStampedSocket::Open() {
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    const int flags = StampFlags;
    if (setsockopt(m_fd, SOL_SOCKET, SO_TIMESTAMPING, &flags, sizeof flags) != 0) {
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        errno = error;
        return false;
    }
    // As Qt binds its own sockets on Unix.
    const int on = 1;
    setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DatagramSocket::readyRead);
    return true;
}

void KernelStampedSocket::close() {
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool KernelStampedSocket::bind(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if ((m_fd < 0 && !Open()) ||
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        emit failed(errno);
        return false;
    }
    return true;
}

std::optional<qint64> KernelStampedSocket::send(const QByteArray& data, quint32 address,
                                                quint16 port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address);
    to.sin_port = htons(port);
    if (m_fd < 0 && !Open()) {
        emit failed(errno);
        return std::nullopt;
    }
    // Port 0 names no destination: the datagram goes without an address, as Qt's socket sends it,
    // and the system refuses it for want of one.
    const bool addressed = port != 0;
    const qint64 before = m_micros();
    const ssize_t sent = ::sendto(m_fd, data.constData(), size_t(data.size()), 0,
                                  addressed ? reinterpret_cast<const sockaddr*>(&to) : nullptr,
                                  addressed ? socklen_t(sizeof to) : 0);
    const qint64 after = m_micros();
    if (sent < 0) {
        emit failed(errno);
        return std::nullopt;
    }
    // The device stamps the datagram within the call; a stamp that is not there yet (a device
    // that queues) leaves the moment the call returned.
    if (const std::optional<timespec> stamp = TakeSendStamp())
        return std::clamp(OnCallerClock(*stamp), before, after);
    return after;
}

std::optional<timespec> KernelStampedSocket::TakeSendStamp() {
    std::optional<timespec> latest;
    for (;;) {
        alignas(cmsghdr) char control[ControlSize];
        msghdr message{};
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        if (m_fd < 0 || recvmsg(m_fd, &message, MSG_ERRQUEUE | MSG_DONTWAIT) < 0)
            return latest;
        if (const std::optional<timespec> stamp = SoftwareStamp(message))
            latest = stamp;
    }
}

std::optional<DatagramSocket::Datagram> KernelStampedSocket::receive(int maxSize) {
    // Stamps left in the error queue would keep the socket readable.
    TakeSendStamp();
    if (m_fd < 0)
        return std::nullopt;
    Datagram datagram;
    datagram.data.resize(maxSize);
    sockaddr_in from{};
    iovec buffer{datagram.data.data(), size_t(maxSize)};
    alignas(cmsghdr) char control[ControlSize];
    msghdr message{};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &buffer;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // A longer datagram gives its first maxSize bytes; the rest is dropped with it.
    const ssize_t length = recvmsg(m_fd, &message, MSG_DONTWAIT);
    if (length < 0)
        return std::nullopt;
    datagram.data.resize(std::min<qsizetype>(length, maxSize));
    datagram.sender = ntohl(from.sin_addr.s_addr);
    datagram.senderPort = ntohs(from.sin_port);
    // The kernel switches its stamps on a moment after the first socket on the machine asks for
    // them; a datagram that came before then is taken at its reading.
    const std::optional<timespec> stamp = SoftwareStamp(message);
    datagram.receivedAt = stamp ? OnCallerClock(*stamp) : m_micros();
    return datagram;
}

qint64 KernelStampedSocket::OnCallerClock(const timespec& stamp) const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ageNanos =
        qint64(now.tv_sec - stamp.tv_sec) * 1000000000 + (now.tv_nsec - stamp.tv_nsec);
    return m_micros() - ageNanos / 1000;
}
