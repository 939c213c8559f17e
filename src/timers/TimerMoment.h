#pragma once

#include "util/DateTimeValue.h"

#include <QDateTime>

// A moment as timers.ini keeps it, the local date and time, and as a timer counts from it, in
// UTC: the time between two moments is their real distance, also across a daylight-saving change.
struct TimerMoment {
    DateTimeValue local = 0;
    qint64 utcMsecs = 0; // since 1970-01-01 00:00 UTC

    // The moment a clock gave, by its own fields and zone.
    static TimerMoment of(const QDateTime& moment);
    // The moment whose local date and time, in the system's zone, is `local`.
    static TimerMoment fromLocal(DateTimeValue local);
    static TimerMoment fromUtc(qint64 utcMsecs);
};
