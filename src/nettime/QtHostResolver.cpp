#include "nettime/QtHostResolver.h"

#include <QHostInfo>
#include <QNetworkInterface>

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

} // namespace

QHostAddress QtHostResolver::lookup(const QString& host) const {
    QHostAddress address;
    if (address.setAddress(host))
        return address.protocol() == QAbstractSocket::IPv4Protocol ? address : QHostAddress();
    if (!PlausibleHostName(host))
        return {};
    return FirstIPv4(QHostInfo::fromName(host).addresses());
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
