#include "nettime/ServerAddress.h"

QHostAddress ServerAddress(const HostResolver& resolver, const QString& hostAddr) {
    const QHostAddress loopback(QHostAddress::LocalHost);
    const bool isLoopbackText = hostAddr == QLatin1String("127.0.0.1");
    if (resolver.localAddresses().isEmpty())
        return isLoopbackText ? loopback : QHostAddress();
    QHostAddress address = resolver.lookup(hostAddr);
    if (address == loopback) {
        // When the local host's name cannot be looked up, 127.0.0.1 still reaches this machine.
        const QHostAddress own = resolver.lookup(resolver.localHostName());
        if (!own.isNull())
            address = own;
    }
    return address;
}
