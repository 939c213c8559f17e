/*
 * Publishes the running clock on the session bus: listen() exports a DBusClockObject wrapping the
 * handler and then claims the service name, keeping the object only when both steps succeed. The
 * destructor gives back the name and the object, and only when listen() kept one.
 */
#include "platform/linux/DBusRemoteControl.h"

#include "platform/linux/DBusClockObject.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRemote, "horvel.remote", QtWarningMsg)

DBusRemoteControl::DBusRemoteControl() = default;

DBusRemoteControl::~DBusRemoteControl() {
    if (m_object) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(QStringLiteral(HORVEL_DBUS_SERVICE));
        bus.unregisterObject(QStringLiteral(HORVEL_DBUS_PATH));
    }
}

bool DBusRemoteControl::listen(RemoteHandler& handler) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcRemote) << "no session bus:" << bus.lastError().message();
        return false;
    }
    // Held locally until the name is won, so returning false on either failure destroys it.
    auto object = std::make_unique<DBusClockObject>(handler);
    if (!bus.registerObject(QStringLiteral(HORVEL_DBUS_PATH), object.get(),
                            QDBusConnection::ExportAllSlots)) {
        qCWarning(lcRemote) << "cannot register the clock's object:" << bus.lastError().message();
        return false;
    }
    // The object is registered before the name, so that a caller waiting for the name finds it.
    if (!bus.registerService(QStringLiteral(HORVEL_DBUS_SERVICE))) {
        qCInfo(lcRemote) << "the bus name is taken:" << bus.lastError().message();
        // Withdrawing the object leaves the bus as it was before the call.
        bus.unregisterObject(QStringLiteral(HORVEL_DBUS_PATH));
        return false;
    }
    m_object = std::move(object);
    return true;
}
