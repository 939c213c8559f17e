#include "timers/TimerRec.h"

double ShownValue(const TimerRec& timer, DateTimeValue now) {
    const double elapsed = now - timer.StartedAt;
    return timer.Mode == TimerRec::Stopwatch ? timer.Value + elapsed : timer.Value - elapsed;
}
