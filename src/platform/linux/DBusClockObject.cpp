/*
 * Turns each D-Bus method call of the clock's interface into a RemoteRequest for the handler,
 * through one shared helper. A refused answer becomes a D-Bus error reply, and only List passes
 * the answer's text back to the caller.
 */
#include "platform/linux/DBusClockObject.h"

#include <QDBusError>

DBusClockObject::DBusClockObject(RemoteHandler& handler, QObject* parent)
    : QObject(parent), m_handler(handler) {}

QString DBusClockObject::handle(const QString& method, const QStringList& arguments) {
    const RemoteAnswer answer = m_handler.handle({method, arguments});
    // sendErrorReply is only sent while a bus message is being handled; a direct C++ call gets no
    // error reply, only the text.
    if (answer.outcome != RemoteAnswer::Taken && calledFromDBus())
        sendErrorReply(answer.outcome == RemoteAnswer::BadArguments ? QDBusError::InvalidArgs
                                                                    : QDBusError::Failed,
                       answer.text);
    return answer.text;
}

void DBusClockObject::AddTimer(const QString& duration, const QString& message) {
    handle(RemoteMethod::AddTimer, {duration, message});
}

void DBusClockObject::AddAlarm(const QString& time, const QString& message) {
    handle(RemoteMethod::AddAlarm, {time, message});
}

void DBusClockObject::Sync() {
    handle(RemoteMethod::Sync);
}

void DBusClockObject::Options() {
    handle(RemoteMethod::Options);
}

void DBusClockObject::Calendar() {
    handle(RemoteMethod::Calendar);
}

void DBusClockObject::Timers() {
    handle(RemoteMethod::Timers);
}

void DBusClockObject::NewAlarm() {
    handle(RemoteMethod::NewAlarm);
}

void DBusClockObject::NewTimer() {
    handle(RemoteMethod::NewTimer);
}

void DBusClockObject::Quit() {
    handle(RemoteMethod::Quit);
}

// The only method whose answer text reaches the caller as its reply.
QString DBusClockObject::List() {
    return handle(RemoteMethod::List);
}
