#pragma once

#include "settings/ChimeSettings.h"

#include <QString>
#include <optional>

struct ChimePlay {
    QString file;
    int count = 1;
    int delayMs = 0;
};

// How often the hourly sound plays at local hour 0 to 23. Midnight strikes 12, or 24 when counting
// 24 hours: a striking clock is never silent at the top of an hour.
int StrikeCount(int hour, bool timeProportional, bool twentyFourHours);

// The sound for the minute hour:minute, if any: the hourly file at minute 0 (struck), the
// half-hourly file once at minute 30.
std::optional<ChimePlay> ChimeFor(int hour, int minute, const ChimeSettings& settings);

// Remembers the hour and minute of the previous tick (00:00 at start), so that a timer firing
// every second acts once a minute.
class MinuteTick {
public:
    bool IsNewMinute(int hour, int minute);

private:
    int m_last = 0;
};
