/*
 * Holds the pure timing rules of an alarm. Minutes are kept as UTC QDateTimes carrying the local
 * fields, and stamps convert to and from them. The time and date tests decode the stored day
 * counts through DateTimeValues. MissedOccurrence combines these by walking back day by day from
 * upTo and returning the newest minute both tests allow, unless the age limit, `after` or the
 * stamp rules it out.
 */
#include "alarms/AlarmRules.h"

#include "util/DateTimeValue.h"

#include <cmath>

namespace AlarmRules {

namespace {

bool Representable(double value) {
    // Decode is called only after this check, so NaN, infinities and out-of-range values fail
    // every test that uses them.
    return std::isfinite(value) && value >= DateTimeValues::MinValue &&
           value <= DateTimeValues::MaxValue;
}

QDateTime WallMinute(const QDate& date, int hour, int minute) {
    return QDateTime(date, QTime(hour, minute), Qt::UTC);
}

} // namespace

QDateTime Minute(const QDateTime& moment) {
    const QTime t = moment.time();
    return WallMinute(moment.date(), t.hour(), t.minute());
}

AlarmRec::Stamp StampOf(const QDateTime& minute) {
    AlarmRec::Stamp s;
    s.year = quint16(minute.date().year());
    s.month = quint16(minute.date().month());
    s.day = quint16(minute.date().day());
    s.hour = quint16(minute.time().hour());
    s.minute = quint16(minute.time().minute());
    return s;
}

QDateTime MinuteOf(const AlarmRec::Stamp& s) {
    const QDate date(s.year, s.month, s.day);
    if (!date.isValid() || !QTime::isValid(s.hour, s.minute, 0))
        return {};
    return WallMinute(date, s.hour, s.minute);
}

bool TimeMatches(const AlarmRec& record, const QDateTime& minute) {
    if (!Representable(record.alarmTime()))
        return false;
    const DateTimeParts at = DateTimeValues::Decode(record.alarmTime());
    return at.hour == minute.time().hour() && at.minute == minute.time().minute();
}

bool DateMatches(const AlarmRec& record, const QDate& day) {
    if (!record.useDate() || record.recurrence() == AlarmRec::EveryDay)
        return true;
    if (!Representable(record.alarmDate()))
        return false;
    const DateTimeParts date = DateTimeValues::Decode(record.alarmDate());
    if (record.recurrence() == AlarmRec::EveryWeek)
        return date.dayOfWeek == day.dayOfWeek() % 7;
    return date.month == day.month() && date.day == day.day();
}

std::optional<QDateTime> MissedOccurrence(const AlarmRec& record, const QDateTime& after,
                                          const QDateTime& upTo, const QDateTime& now) {
    if (!record.useTime() || !Representable(record.alarmTime()))
        return std::nullopt;
    const DateTimeParts at = DateTimeValues::Decode(record.alarmTime());
    const QDateTime oldest = Minute(now).addSecs(-qint64(OverdueMinutes) * 60);
    const QDateTime stamp = MinuteOf(record.lastTrigger());
    // The age limit keeps the search to today and, just after midnight, the day before.
    for (QDate day = upTo.date(); day >= oldest.date(); day = day.addDays(-1)) {
        if (!DateMatches(record, day))
            continue;
        const QDateTime occurrence = WallMinute(day, at.hour, at.minute);
        if (occurrence > upTo)
            continue;
        // The first matching day found holds the newest occurrence. If it is too old or has
        // already rung, no earlier day can qualify, so the search ends.
        if (occurrence < oldest || (after.isValid() && occurrence <= after) ||
            (stamp.isValid() && occurrence <= stamp))
            return std::nullopt;
        return occurrence;
    }
    return std::nullopt;
}

} // namespace AlarmRules
