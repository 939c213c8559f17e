#pragma once

#include "platform/ClockSetter.h"

// Sets the clock itself where the program holds CAP_SYS_TIME; otherwise asks systemd's timedated,
// which lets a desktop user allow the change through the session's authorisation agent.
class SystemClockSetter final : public ClockSetter {
public:
    int moveSystemClock(qint64 offsetMicros) override;
};
