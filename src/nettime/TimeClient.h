#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

class HostResolver;
class ServerLookup;

// What both time clients publish: where to ask, how long to wait, one request at a time, and the
// same events, so that one set of handlers serves either.
class TimeClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString hostAddr READ hostAddr WRITE setHostAddr)
    Q_PROPERTY(QString hostPort READ hostPort WRITE setHostPort)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout)

public:
    QString hostAddr() const { return m_hostAddr; }
    void setHostAddr(const QString& host) { m_hostAddr = host; }
    QString hostPort() const { return m_hostPort; }
    void setHostPort(const QString& port) { m_hostPort = port; }
    int timeout() const { return m_timeout; }
    void setTimeout(int msecs) { m_timeout = qMax(0, msecs); }

    // Starts one request and returns; a previous request is abandoned. Every outcome comes later,
    // from the event loop.
    virtual void requestTime() = 0;
    // A request still waiting for its server's address ends without an event and sends nothing;
    // one already sent goes on.
    void stopLookup();

signals:
    void answerArrived(QObject* sender, quint16 error);
    void timeArrived(QObject* sender, double netTime, quint16 error);
    void requestTimedOut(QObject* sender);
    // `error`: the low 16 bits of the system's error number of the socket call that failed.
    void socketFailed(QObject* sender, quint16 error);
    void resolveFailed(QObject* sender);
    void receiveFailed(QObject* sender);

protected:
    TimeClient(QString port, int timeoutMs, const HostResolver& resolver, QObject* parent);

    // Looks the server up; ServerFound follows, or resolveFailed when there is no address.
    void FindServer();
    virtual void ServerFound(const QHostAddress& server) = 0;

    QString m_hostAddr;
    QString m_hostPort;
    int m_timeout;

private:
    ServerLookup* m_lookup;
};
