/*
 * Moves the system clock by an offset: first directly with clock_settime, then through timedated
 * on the system bus. The direct attempt's error number is returned only when both fail.
 */
#include "platform/linux/SystemClockSetter.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <cerrno>
#include <time.h>

namespace {

constexpr qint64 MicrosPerSecond = 1000000;

int SetDirectly(qint64 offsetMicros) {
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return errno;
    // Now plus the offset in microseconds: at 10.5 s with an offset of -2000000 the target is
    // 8500000.
    const qint64 target = qint64(now.tv_sec) * MicrosPerSecond + now.tv_nsec / 1000 + offsetMicros;
    // A target before the epoch would split into a negative second and nanosecond count.
    if (target < 0)
        return EINVAL;
    const timespec moved{time_t(target / MicrosPerSecond), long(target % MicrosPerSecond) * 1000};
    return clock_settime(CLOCK_REALTIME, &moved) == 0 ? 0 : errno;
}

// timedated's SetTime with a relative offset; interactive, so that polkit may ask the user.
bool SetThroughTimedated(qint64 offsetMicros) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface timedated(QStringLiteral("org.freedesktop.timedate1"),
                             QStringLiteral("/org/freedesktop/timedate1"),
                             QStringLiteral("org.freedesktop.timedate1"), bus);
    if (!timedated.isValid())
        return false;
    // The user may take a while to answer the password prompt.
    timedated.setTimeout(120000);
    const QDBusMessage reply = timedated.call(QDBus::BlockWithGui, QStringLiteral("SetTime"),
                                              QVariant::fromValue(offsetMicros), true, true);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

int SystemClockSetter::moveSystemClock(qint64 offsetMicros) {
    const int error = SetDirectly(offsetMicros);
    if (error == 0)
        return 0;
    return SetThroughTimedated(offsetMicros) ? 0 : error;
}
