#pragma once

#include "platform/RemoteControl.h"
#include "platform/linux/DBusClockNames.h"

#include <QDBusContext>
#include <QObject>

// The clock's object on the session bus: each slot is a method of its interface (introspected by
// Qt D-Bus, so busctl and gdbus see them) and hands its request to the handler. A refused request
// is answered with a D-Bus error: InvalidArgs for bad arguments, Failed otherwise.
class DBusClockObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", HORVEL_DBUS_INTERFACE)

public:
    explicit DBusClockObject(RemoteHandler& handler, QObject* parent = nullptr);

public slots:
    void AddTimer(const QString& duration, const QString& message);
    void AddAlarm(const QString& time, const QString& message);
    void Sync();
    void Options();
    void Calendar();
    void Timers();
    void NewAlarm();
    void NewTimer();
    void Quit();
    QString List();

private:
    QString handle(const QString& method, const QStringList& arguments = {});

    RemoteHandler& m_handler;
};
