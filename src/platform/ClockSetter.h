#pragma once

#include <QtGlobal>

// The one way the program changes the system clock, handed in so that a test can never do it.
class ClockSetter {
public:
    virtual ~ClockSetter() = default;
    // Moves the system clock by `offsetMicros`, an offset measured against the clock just before.
    // Moving it rather than setting a value keeps a wait for the user's permission out of the
    // result. Returns 0, or the system's error number when the clock could not be changed.
    virtual int moveSystemClock(qint64 offsetMicros) = 0;
};
