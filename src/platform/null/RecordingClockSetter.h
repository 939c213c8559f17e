#pragma once

#include "platform/ClockSetter.h"

#include <QList>

// Records each move it is asked for, changes nothing, and answers with `error`.
class RecordingClockSetter final : public ClockSetter {
public:
    int moveSystemClock(qint64 offsetMicros) override {
        moves << offsetMicros;
        return error;
    }
    QList<qint64> moves;
    int error = 0;
};
