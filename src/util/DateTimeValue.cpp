/*
 * Converts between the program's day-count date-time values and calendar fields by way of Qt's
 * Julian day numbers. Encode and FromQDateTime build a value from fields, and Decode and
 * ToQDateTime split one back. Whole days and the time-of-day fraction are handled apart, so before
 * the zero day the time is carried in the negative direction.
 */
#include "util/DateTimeValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr qint64 MsecsPerDay = 86400000;
constexpr qint64 JulianDayOfZero = 2415019; // 1899-12-30

} // namespace

namespace DateTimeValues {

DateTimeValue EncodeTime(int hour, int minute, int second, int msec) {
    // Worked: 06:00:00.000 is 21600000 ms, a quarter of MsecsPerDay, so it encodes as 0.25.
    const qint64 ms = ((qint64(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    return double(ms) / double(MsecsPerDay);
}

DateTimeValue Encode(int year, int month, int day, int hour, int minute, int second, int msec) {
    const qint64 days = QDate(year, month, day).toJulianDay() - JulianDayOfZero;
    const double time = EncodeTime(hour, minute, second, msec);
    // Before the zero day the time is subtracted, so that Decode, which truncates towards zero,
    // gets the same day back: 1899-12-29 06:00 is -1 - 0.25 = -1.25.
    return days >= 0 ? double(days) + time : double(days) - time;
}

DateTimeParts Decode(DateTimeValue value) {
    if (std::isnan(value))
        value = 0;
    value = std::clamp(value, MinValue, MaxValue);
    // Both parts come from one rounded integer: -1.25 gives -108000000 ms, so days is -1 and time
    // is 21600000 ms, which is 06:00.
    const qint64 totalMs = std::llround(value * double(MsecsPerDay));
    const qint64 days = totalMs / MsecsPerDay; // truncates towards zero
    qint64 time = std::llabs(totalMs) % MsecsPerDay;

    const QDate date = QDate::fromJulianDay(JulianDayOfZero + days);
    DateTimeParts p;
    p.year = date.year();
    p.month = date.month();
    p.day = date.day();
    // QDate counts Monday as 1 and Sunday as 7, and the modulo turns Sunday into the 0 that
    // DateTimeParts expects.
    p.dayOfWeek = date.dayOfWeek() % 7;
    p.msec = int(time % 1000);
    time /= 1000;
    p.second = int(time % 60);
    time /= 60;
    p.minute = int(time % 60);
    p.hour = int(time / 60);
    return p;
}

DateTimeValue FromQDateTime(const QDateTime& dt) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    return Encode(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

QDateTime ToQDateTime(DateTimeValue value) {
    const DateTimeParts p = Decode(value);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.msec));
}

} // namespace DateTimeValues
