#pragma once

#include "alarms/AlarmRec.h"

#include <QDateTime>
#include <optional>

// When an alarm is due. Pure rules over a record and local times, shared by the check pass and
// its tests. Times are whole minutes of the local wall clock, held as QDateTimes in UTC that carry
// the local fields, so that their order and distance are those of the wall clock: the minutes a
// spring change skips lie between 01:59 and 03:00, an hour apart, and none of them is shifted
// or refused as a local time that does not exist.
namespace AlarmRules {

// How long after its minute a missed occurrence still rings: long enough for a late start or a
// short suspend, short enough that a 07:00 wake-up does not ring in the office at 09:00 and that
// a few days with the computer off do not end in a burst of stale alarms.
constexpr int OverdueMinutes = 60;

// The wall-clock minute of the local `moment`.
QDateTime Minute(const QDateTime& moment);
AlarmRec::Stamp StampOf(const QDateTime& minute);
// The stamp as a wall-clock minute; invalid for a zero stamp or one that names no real date and
// time.
QDateTime MinuteOf(const AlarmRec::Stamp& stamp);

// The time test without the stamp: the alarm's hour and minute are the minute's. An alarm whose
// time is not a number or lies outside the representable range never passes.
bool TimeMatches(const AlarmRec& record, const QDateTime& minute);
// The date test: the date is ignored for "Every day" and when the date is not used; weekly by the
// weekday of the alarm's date; yearly and once by its month and day (the year is never compared).
bool DateMatches(const AlarmRec& record, const QDate& day);

// The latest occurrence of a timed alarm within (after, upTo], no older than OverdueMinutes
// before `now` and later than the alarm's stamp; none when every such minute has rung already.
// `after` may be invalid: no lower limit but the age.
std::optional<QDateTime> MissedOccurrence(const AlarmRec& record, const QDateTime& after,
                                          const QDateTime& upTo, const QDateTime& now);

} // namespace AlarmRules
