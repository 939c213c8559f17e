#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// Host lookups of the time clients, handed in so that tests never resolve real names.
class HostResolver {
public:
    virtual ~HostResolver() = default;
    // The IPv4 address of a dotted address or a host name; a null address when there is none.
    virtual QHostAddress lookup(const QString& host) const = 0;
    virtual QString localHostName() const = 0;
    // The machine's own IPv4 addresses besides loopback; empty on a machine without a network.
    virtual QList<QHostAddress> localAddresses() const = 0;
};
