#pragma once

#include "nettime/HostResolver.h"

// Lookups through Qt: QHostInfo for names (blocking, so that a failure is known before the
// request returns) and QNetworkInterface for the machine's addresses.
class QtHostResolver final : public HostResolver {
public:
    QHostAddress lookup(const QString& host) const override;
    QString localHostName() const override;
    QList<QHostAddress> localAddresses() const override;
};
