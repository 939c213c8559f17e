#pragma once

#include "timers/TimerMoment.h"
#include "util/DateTimeValue.h"

#include <QString>
#include <vector>

// One timer. Durations are in days, like the program's date-time values.
struct TimerRec {
    enum { Countdown = 0, Stopwatch = 1 };

    int Running = 0; // only a value above 0 counts as running
    int Mode = Countdown;
    double Value = 0;            // a countdown's rest, or a stopwatch's count, at StartedAt
    double InitialValue = 0;     // what Reset puts back
    DateTimeValue StartedAt = 0; // local, as the file keeps it
    qint64 StartedAtUtc = 0;     // the same moment in UTC, which the time is counted from
    QString Caption;

    bool running() const { return Running > 0; }
    void startAt(const TimerMoment& moment) {
        StartedAt = moment.local;
        StartedAtUtc = moment.utcMsecs;
    }
};

// In the order of the file and of the timers' rows.
using TimerList = std::vector<TimerRec>;

// The time a timer shows at moment `now`, as if it were running: the real time since StartedAt,
// never less than none, taken from or added to its value.
double ShownValue(const TimerRec& timer, const TimerMoment& now);

// A countdown is over when it shows less than two seconds, or has run past zero while nothing
// looked at it (the program was not running, or the ticks were held up).
bool CountdownOver(double rest);
