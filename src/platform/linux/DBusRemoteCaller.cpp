#include "platform/linux/DBusRemoteCaller.h"

#include "platform/linux/DBusClockNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// A clock starts in well under this; a slow machine under load still makes it.
constexpr int StartTimeoutMs = 30000;

bool clockListens(QDBusConnection& bus) {
    return bus.interface()->isServiceRegistered(QStringLiteral(HORVEL_DBUS_SERVICE)).value();
}

// Starts this program as the clock and waits until its name is on the bus.
bool startClock(QDBusConnection& bus) {
    QDBusServiceWatcher watcher(QStringLiteral(HORVEL_DBUS_SERVICE), bus,
                                QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QTimer::singleShot(StartTimeoutMs, &loop, &QEventLoop::quit);
    // Without the caller's output: `$(horvel --list)` would otherwise wait for the clock to end.
    QProcess clock;
    clock.setProgram(QCoreApplication::applicationFilePath());
    clock.setStandardInputFile(QProcess::nullDevice());
    clock.setStandardOutputFile(QProcess::nullDevice());
    clock.setStandardErrorFile(QProcess::nullDevice());
    if (!clock.startDetached())
        return false;
    // It may have registered before the watcher's match rule took effect.
    if (!clockListens(bus))
        loop.exec();
    return clockListens(bus);
}

} // namespace

RemoteAnswer DBusRemoteCaller::call(const RemoteRequest& request) {
    // An error reply is also announced to the connection's thread with these two; unregistered,
    // Qt warns on stderr, after the one line of the reason.
    qRegisterMetaType<QDBusError>();
    qRegisterMetaType<QDBusMessage>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {RemoteAnswer::Failed,
                QStringLiteral("no session bus (%1)").arg(bus.lastError().message())};
    if (!clockListens(bus) && !startClock(bus))
        return {RemoteAnswer::Failed, QStringLiteral("the clock did not start")};

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral(HORVEL_DBUS_SERVICE), QStringLiteral(HORVEL_DBUS_PATH),
        QStringLiteral(HORVEL_DBUS_INTERFACE), request.method);
    for (const QString& argument : request.arguments)
        call << argument;
    const QDBusMessage reply = bus.call(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {reply.errorName() == QDBusError::errorString(QDBusError::InvalidArgs)
                    ? RemoteAnswer::BadArguments
                    : RemoteAnswer::Failed,
                reply.errorMessage()};
    const QList<QVariant> values = reply.arguments();
    return {RemoteAnswer::Taken, values.isEmpty() ? QString() : values.constFirst().toString()};
}
