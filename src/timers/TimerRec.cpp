#include "timers/TimerRec.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 86400000;

} // namespace

double ShownValue(const TimerRec& timer, const TimerMoment& now) {
    // A start after now only comes from a clock set back behind the program's back.
    const double elapsed =
        double(std::max<qint64>(0, now.utcMsecs - timer.StartedAtUtc)) / double(MsecsPerDay);
    return timer.Mode == TimerRec::Stopwatch ? timer.Value + elapsed : timer.Value - elapsed;
}

bool CountdownOver(double rest) {
    if (rest < 0)
        return true;
    return std::llround(rest * MsecsPerDay) % MsecsPerDay < 2000;
}
