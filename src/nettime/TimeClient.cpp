/*
 * Holds the request settings shared by both clients and turns the lookup's answer into
 * resolveFailed for a null address or the subclass's ServerFound; FindServer looks up m_hostAddr
 * and stopLookup cancels it.
 */
#include "nettime/TimeClient.h"

#include "nettime/ServerLookup.h"

TimeClient::TimeClient(QString port, int timeoutMs, const HostResolver& resolver, QObject* parent)
    : QObject(parent), m_hostPort(std::move(port)), m_timeout(timeoutMs),
      m_lookup(new ServerLookup(resolver, this)) {
    connect(m_lookup, &ServerLookup::found, this, [this](const QHostAddress& server) {
        if (server.isNull())
            emit resolveFailed(this);
        else
            ServerFound(server);
    });
}

void TimeClient::stopLookup() {
    m_lookup->cancel();
}

void TimeClient::FindServer() {
    m_lookup->start(m_hostAddr);
}
