#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

class HostResolver;

// Finds where a time request goes without waiting for the name server: the server's IPv4 address,
// or a null address when it cannot be found. On a machine without a network only "127.0.0.1"
// itself is reachable; a name that resolves to 127.0.0.1 is replaced by the local host's own
// address, since a server on this machine answers there as well.
class ServerLookup : public QObject {
    Q_OBJECT

public:
    explicit ServerLookup(const HostResolver& resolver, QObject* parent = nullptr);
    ~ServerLookup() override;

    // Starts finding `hostAddr`; `found` follows from the event loop, never before this returns.
    // A lookup still under way is abandoned first.
    void start(const QString& hostAddr);
    // Abandons the lookup under way: its answer, should it still come, is ignored.
    void cancel();

signals:
    void found(const QHostAddress& address);

private:
    void Ask(const QString& host, void (ServerLookup::*next)(const QHostAddress&));
    void HostAnswered(const QHostAddress& address);
    void OwnAnswered(const QHostAddress& address);
    void Report(const QHostAddress& address);

    const HostResolver& m_resolver;
    int m_id = -1;        // the resolver's lookup under way
    quint64 m_serial = 0; // tells an answer of this lookup from one abandoned
};
