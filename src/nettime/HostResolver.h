#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

class QObject;

// Host lookups of the time clients, handed in so that tests never resolve real names. A name
// server may take seconds or never answer, so a lookup never waits: its answer comes later.
class HostResolver {
public:
    // The IPv4 address of a dotted address or a host name; a null address when there is none.
    using Answer = std::function<void(const QHostAddress&)>;

    virtual ~HostResolver() = default;
    // Starts a lookup and returns its id. `answer` is called from the event loop of `receiver`'s
    // thread, never before this returns and never once `receiver` is destroyed.
    virtual int lookup(const QString& host, QObject* receiver, Answer answer) const = 0;
    // The answer is no longer wanted. A lookup already running may still deliver it, so the
    // receiver must recognise an abandoned answer itself.
    virtual void cancel(int id) const = 0;
    virtual QString localHostName() const = 0;
    // The machine's own IPv4 addresses besides loopback; empty on a machine without a network.
    virtual QList<QHostAddress> localAddresses() const = 0;
};
