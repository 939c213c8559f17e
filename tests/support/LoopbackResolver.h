#pragma once

#include "nettime/HostResolver.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <vector>

// Host lookups for tests: only the names a test adds resolve, and only to loopback addresses, so
// that no request leaves the machine. Answers come from the event loop, as a real resolver's do;
// a name the test holds waits like one before a silent name server, until the test lets it go.
class LoopbackResolver final : public HostResolver {
public:
    void addHost(const QString& name, const QHostAddress& address = QHostAddress::LocalHost) {
        Q_ASSERT(address.isLoopback());
        m_hosts.insert(name, address);
    }
    // Gives the machine an address besides loopback (a loopback one, for the tests' sake).
    void setLocalAddresses(const QList<QHostAddress>& addresses) { m_local = addresses; }
    // Lookups of `name` wait until answerHeld().
    void hold(const QString& name) { m_held.insert(name); }
    // The held lookups answer now, cancelled ones too, as a lookup already running may; only a
    // receiver that is gone is spared.
    void answerHeld() {
        const std::vector<Held> held = std::move(m_waiting);
        m_waiting.clear();
        for (const Held& lookup : held)
            if (lookup.receiver)
                lookup.answer(lookup.address);
    }
    int heldCount() const { return int(m_waiting.size()); }
    int cancelledCount() const { return m_cancelled; }

    int lookup(const QString& host, QObject* receiver, Answer answer) const override {
        const int id = m_nextId++;
        const QHostAddress address = Find(host);
        if (m_held.contains(host))
            m_waiting.push_back({QPointer<QObject>(receiver), std::move(answer), address});
        else
            QTimer::singleShot(0, receiver,
                               [answer = std::move(answer), address] { answer(address); });
        return id;
    }
    void cancel(int) const override { ++m_cancelled; }
    QString localHostName() const override { return QStringLiteral("thishost"); }
    QList<QHostAddress> localAddresses() const override { return m_local; }

private:
    struct Held {
        QPointer<QObject> receiver;
        Answer answer;
        QHostAddress address;
    };

    QHostAddress Find(const QString& host) const {
        QHostAddress address;
        if (address.setAddress(host))
            return address.isLoopback() ? address : QHostAddress();
        return m_hosts.value(host);
    }

    QHash<QString, QHostAddress> m_hosts;
    QList<QHostAddress> m_local;
    QSet<QString> m_held;
    mutable std::vector<Held> m_waiting;
    mutable int m_nextId = 0;
    mutable int m_cancelled = 0;
};
