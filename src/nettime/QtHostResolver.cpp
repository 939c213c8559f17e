#include "nettime/QtHostResolver.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>

namespace {

// A name that no resolver can take is refused before it reaches one: the user types the server.
bool PlausibleHostName(const QString& host) {
    constexpr int MaxNameLength = 253;
    return !host.isEmpty() && host.size() <= MaxNameLength && !host.contains(QChar(0));
}

QHostAddress FirstIPv4(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    return {};
}

// An answer known without asking still comes from the event loop, as every other one does.
int AnswerLater(QObject* receiver, HostResolver::Answer answer, const QHostAddress& address) {
    QTimer::singleShot(0, receiver, [answer = std::move(answer), address] { answer(address); });
    return -1;
}

} // namespace

int QtHostResolver::lookup(const QString& host, QObject* receiver, Answer answer) const {
    QHostAddress address;
    if (address.setAddress(host)) {
        const bool ipv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
        return AnswerLater(receiver, std::move(answer), ipv4 ? address : QHostAddress());
    }
    if (!PlausibleHostName(host))
        return AnswerLater(receiver, std::move(answer), QHostAddress());
    // Qt drops the answer when the receiver is gone before it comes.
    return QHostInfo::lookupHost(host, receiver,
                                 [answer = std::move(answer)](const QHostInfo& info) {
                                     answer(FirstIPv4(info.addresses()));
                                 });
}

void QtHostResolver::cancel(int id) const {
    if (id >= 0)
        QHostInfo::abortHostLookup(id);
}

QString QtHostResolver::localHostName() const {
    return QHostInfo::localHostName();
}

QList<QHostAddress> QtHostResolver::localAddresses() const {
    QList<QHostAddress> result;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            result.append(address);
    return result;
}
