#pragma once

#include "util/DateTimeValue.h"

#include <QString>

struct FormatLocale;

// What a synchronisation does with a server's answer: whether it is believable, and how the
// correction it made is shown. Both times are UTC date-time values.
namespace ClockCorrection {

// Only the times of day are compared: a server off by more than this is more likely wrong, or the
// regional settings are, than the clock. Exactly 30 minutes is still accepted.
constexpr qint64 LargestGapMs = 30 * 60 * 1000;

bool Believable(DateTimeValue netTime, DateTimeValue systemTime);

// The size of the correction, net time minus system time, as "hh:mm:ss": rounded to the
// millisecond, whole days dropped, the milliseconds cut off, no sign.
QString CorrectionText(DateTimeValue netTime, DateTimeValue systemTime, const FormatLocale& locale);

} // namespace ClockCorrection
