#include "nettime/ServerLookup.h"

#include "nettime/HostResolver.h"

#include <QTimer>

namespace {
const QHostAddress Loopback(QHostAddress::LocalHost);
}

ServerLookup::ServerLookup(const HostResolver& resolver, QObject* parent)
    : QObject(parent), m_resolver(resolver) {}

ServerLookup::~ServerLookup() {
    cancel();
}

void ServerLookup::start(const QString& hostAddr) {
    cancel();
    if (m_resolver.localAddresses().isEmpty()) {
        const QHostAddress address =
            hostAddr == QLatin1String("127.0.0.1") ? Loopback : QHostAddress();
        const quint64 serial = m_serial;
        // Queued even without a network, so `found` never fires inside `start`; the copied serial
        // drops it if `cancel` or another `start` comes first.
        QTimer::singleShot(0, this, [this, serial, address] {
            if (serial == m_serial)
                Report(address);
        });
        return;
    }
    Ask(hostAddr, &ServerLookup::HostAnswered);
}

void ServerLookup::cancel() {
    // Bumping the serial voids every pending callback at once, the queued one of `start` included.
    ++m_serial;
    if (m_id >= 0)
        m_resolver.cancel(m_id);
    m_id = -1;
}

void ServerLookup::Ask(const QString& host, void (ServerLookup::*next)(const QHostAddress&)) {
    const quint64 serial = m_serial;
    // The resolver calls back only while this object lives.
    m_id = m_resolver.lookup(host, this, [this, serial, next](const QHostAddress& address) {
        if (serial != m_serial)
            return; // abandoned
        // Cleared before `next` runs, because `next` may call `Ask` again and store a new id.
        m_id = -1;
        (this->*next)(address);
    });
}

void ServerLookup::HostAnswered(const QHostAddress& address) {
    if (address == Loopback)
        Ask(m_resolver.localHostName(), &ServerLookup::OwnAnswered);
    else
        Report(address);
}

void ServerLookup::OwnAnswered(const QHostAddress& address) {
    // When the local host's name cannot be looked up, 127.0.0.1 still reaches this machine.
    Report(address.isNull() ? Loopback : address);
}

void ServerLookup::Report(const QHostAddress& address) {
    emit found(address);
}
