/*
 * Judges a server's time against the system clock and formats the size of the correction.
 * Date-time values count days, so gaps are turned into milliseconds through MsecsPerDay.
 */
#include "nettime/ClockCorrection.h"

#include "format/DateTimeFormatter.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr qint64 MsecsPerDay = 86400000;

qint64 MsecsOfDay(DateTimeValue value) {
    const DateTimeParts p = DateTimeValues::Decode(value);
    return ((qint64(p.hour) * 60 + p.minute) * 60 + p.second) * 1000 + p.msec;
}

} // namespace

namespace ClockCorrection {

bool Believable(DateTimeValue netTime, DateTimeValue systemTime) {
    const auto inRange = [](DateTimeValue v) {
        return v >= DateTimeValues::MinValue && v <= DateTimeValues::MaxValue; // false for NaN
    };
    if (!inRange(netTime) || !inRange(systemTime))
        return false;
    return std::llabs(MsecsOfDay(netTime) - MsecsOfDay(systemTime)) <= LargestGapMs;
}

QString CorrectionText(DateTimeValue netTime, DateTimeValue systemTime,
                       const FormatLocale& locale) {
    const double difference = std::fabs(netTime - systemTime) * double(MsecsPerDay);
    // The 1e15 bound keeps llround within qint64. A gap of 1 day 1 h 1 min 1.5 s, which is
    // 90061500 ms, keeps 3661500 ms and shows as 01:01:01.
    const qint64 msecs =
        std::isfinite(difference) && difference < 1e15 ? std::llround(difference) % MsecsPerDay : 0;
    return FormatDateTime(QStringLiteral("hh:mm:ss"), double(msecs) / double(MsecsPerDay), locale);
}

} // namespace ClockCorrection
