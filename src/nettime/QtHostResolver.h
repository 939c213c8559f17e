#pragma once

#include "nettime/HostResolver.h"

// Lookups through Qt: QHostInfo's own threads for names, so that a silent name server never holds
// up the event loop, and QNetworkInterface for the machine's addresses.
class QtHostResolver final : public HostResolver {
public:
    int lookup(const QString& host, QObject* receiver, Answer answer) const override;
    void cancel(int id) const override;
    QString localHostName() const override;
    QList<QHostAddress> localAddresses() const override;
};
