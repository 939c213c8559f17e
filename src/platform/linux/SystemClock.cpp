#include "platform/linux/SystemClock.h"

#include <algorithm>
#include <time.h>

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QDateTime SystemClock::nowToShow() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (m_zoneWatch.changed()) // follow a change of the time zone, as now() does
        tzset();
    tm local{};
    if (!localtime_r(&ts.tv_sec, &local))
        return now();
    return QDateTime(
        QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
        QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(ts.tv_nsec / 1000000)),
        Qt::OffsetFromUTC, int(local.tm_gmtoff));
}

QDateTime SystemClock::utcNow() const {
    return QDateTime::currentDateTimeUtc();
}

qint64 SystemClock::utcMicros() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

quint32 SystemClock::tick() const {
    timespec ts{};
    // Counting the time asleep too: waking from a suspend is reported as a set clock, and the
    // timers must not take the time asleep for the clock's jump.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const quint64 ms = quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u;
    return quint32(ms); // wraps like the system tick counter
}
