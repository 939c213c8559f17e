/*
 * Turns local date-time values into UTC moments and UTC moments into local values, asking the
 * system for the zone's offset only at the first and last millisecond of each hour met. Each
 * hour's answer is kept in one of two maps, keyed by hour number, for the life of the object.
 * Hours whose two ends disagree, or that hold a skipped local time, are marked Changes and every
 * moment in them goes to the exact TimerMoment path.
 */
#include "timers/TimerZone.h"

#include <cmath>
#include <optional>

namespace {

constexpr qint64 MsecsPerHour = 3600000;
constexpr qint64 MsecsPerDay = 86400000;
constexpr qint64 DaysTo1970 = 25569; // from 1899-12-30

// Rounds down, not toward zero: -1 ms is hour -1, so hour h always covers h*3600000 up to
// (h+1)*3600000-1.
qint64 hourOf(qint64 msecs) {
    return msecs >= 0 ? msecs / MsecsPerHour : -((-msecs + MsecsPerHour - 1) / MsecsPerHour);
}

// The zone's offset at a local time, given as milliseconds since 1970 on a clock at UTC;
// nothing where the local time does not exist.
std::optional<int> offsetAtLocal(qint64 localMsecs) {
    // Read on a UTC clock, the fields are the wall-clock date and time exactly as given, with no
    // conversion.
    const QDateTime fields = QDateTime::fromMSecsSinceEpoch(localMsecs, Qt::UTC);
    const QDateTime local(fields.date(), fields.time(), Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    return local.offsetFromUtc();
}

int offsetAtUtc(qint64 utcMsecs) {
    return QDateTime::fromMSecsSinceEpoch(utcMsecs, Qt::LocalTime).offsetFromUtc();
}

} // namespace

TimerMoment TimerZone::fromLocal(DateTimeValue local) {
    // Before 1899-12-30 the value's time of day counts the other way: left to the exact path.
    if (!(local >= 0 && local <= DateTimeValues::MaxValue))
        return TimerMoment::fromLocal(local);
    // A value counts days from 1899-12-30, so 25569.5 gives 43200000, noon of 1970-01-01 on the
    // local clock.
    const qint64 localMsecs = std::llround(local * double(MsecsPerDay)) - DaysTo1970 * MsecsPerDay;
    const qint64 hour = hourOf(localMsecs);
    auto found = m_localHours.find(hour);
    if (found == m_localHours.end()) {
        const std::optional<int> first = offsetAtLocal(hour * MsecsPerHour);
        const std::optional<int> last = offsetAtLocal((hour + 1) * MsecsPerHour - 1);
        // A local time that does not exist at either end also makes the hour Changes.
        found = m_localHours.emplace(hour, first && first == last ? *first : Changes).first;
    }
    if (found->second == Changes)
        return TimerMoment::fromLocal(local);
    // With an offset of 3600 s, local noon gives 43200000 - 3600000, 11:00 UTC.
    return {local, localMsecs - qint64(found->second) * 1000};
}

TimerMoment TimerZone::fromUtc(qint64 utcMsecs) {
    const qint64 hour = hourOf(utcMsecs);
    auto found = m_utcHours.find(hour);
    if (found == m_utcHours.end()) {
        const int first = offsetAtUtc(hour * MsecsPerHour);
        const int last = offsetAtUtc((hour + 1) * MsecsPerHour - 1);
        found = m_utcHours.emplace(hour, first == last ? first : Changes).first;
    }
    if (found->second == Changes)
        return TimerMoment::fromUtc(utcMsecs);
    const QDateTime fields =
        QDateTime::fromMSecsSinceEpoch(utcMsecs + qint64(found->second) * 1000, Qt::UTC);
    return {DateTimeValues::FromQDateTime(fields), utcMsecs};
}
