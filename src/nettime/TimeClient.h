#pragma once

#include <QObject>
#include <QString>

// What both time clients publish: where to ask, how long to wait, one request at a time, and the
// same events, so that one set of handlers serves either.
class TimeClient : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString HostAddr READ hostAddr WRITE setHostAddr)
    Q_PROPERTY(QString HostPort READ hostPort WRITE setHostPort)
    Q_PROPERTY(int Timeout READ timeout WRITE setTimeout)

public:
    QString hostAddr() const { return m_hostAddr; }
    void setHostAddr(const QString& host) { m_hostAddr = host; }
    QString hostPort() const { return m_hostPort; }
    void setHostPort(const QString& port) { m_hostPort = port; }
    int timeout() const { return m_timeout; }
    void setTimeout(int msecs) { m_timeout = qMax(0, msecs); }

    // Starts one request and returns; a previous request is abandoned.
    virtual void RequestTime() = 0;

signals:
    void OnDataAvailable(QObject* sender, quint16 error);
    void OnDataAvailableExt(QObject* sender, double netTime, quint16 error);
    void OnTimeout(QObject* sender);
    void OnWinsockError(QObject* sender, quint16 error);
    void OnResolveError(QObject* sender);
    void OnReceiveError(QObject* sender);

protected:
    TimeClient(QString port, int timeoutMs, QObject* parent)
        : QObject(parent), m_hostPort(std::move(port)), m_timeout(timeoutMs) {}

    QString m_hostAddr;
    QString m_hostPort;
    int m_timeout;
};
