#include "timers/TimerRec.h"

#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 86400000;

} // namespace

double ShownValue(const TimerRec& timer, DateTimeValue now) {
    const double elapsed = now - timer.StartedAt;
    return timer.Mode == TimerRec::Stopwatch ? timer.Value + elapsed : timer.Value - elapsed;
}

bool CountdownOver(double rest) {
    if (rest < 0)
        return true;
    return std::llround(rest * MsecsPerDay) % MsecsPerDay < 2000;
}
