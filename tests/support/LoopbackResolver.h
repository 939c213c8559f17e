#pragma once

#include "nettime/HostResolver.h"

#include <QHash>

// Host lookups for tests: only the names a test adds resolve, and only to loopback addresses, so
// that no request leaves the machine.
class LoopbackResolver final : public HostResolver {
public:
    void addHost(const QString& name, const QHostAddress& address = QHostAddress::LocalHost) {
        Q_ASSERT(address.isLoopback());
        m_hosts.insert(name, address);
    }
    // Gives the machine an address besides loopback (a loopback one, for the tests' sake).
    void setLocalAddresses(const QList<QHostAddress>& addresses) { m_local = addresses; }

    QHostAddress lookup(const QString& host) const override {
        QHostAddress address;
        if (address.setAddress(host))
            return address.isLoopback() ? address : QHostAddress();
        return m_hosts.value(host);
    }
    QString localHostName() const override { return QStringLiteral("thishost"); }
    QList<QHostAddress> localAddresses() const override { return m_local; }

private:
    QHash<QString, QHostAddress> m_hosts;
    QList<QHostAddress> m_local;
};
