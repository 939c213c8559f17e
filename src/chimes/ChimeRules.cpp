/*
 * Maps a local hour and minute to the sound due then: the hourly file at minute 0, struck
 * StrikeCount times with the pause turned from tenths of a second into milliseconds, or the
 * half-hourly file once at minute 30.
 */
#include "chimes/ChimeRules.h"

int StrikeCount(int hour, bool timeProportional, bool twentyFourHours) {
    if (!timeProportional)
        return 1;
    if (hour == 0)
        return twentyFourHours ? 24 : 12;
    // In 12-hour counting, hour 13 strikes 1 and hour 23 strikes 11; hour 12 falls through and
    // strikes 12.
    if (!twentyFourHours && hour > 12)
        return hour - 12;
    return hour;
}

std::optional<ChimePlay> ChimeFor(int hour, int minute, const ChimeSettings& s) {
    if (minute == 0 && s.PlayHourly && !s.FileName1.isEmpty())
        return ChimePlay{s.FileName1,
                         StrikeCount(hour, s.HBeepTimeProportional, s.HBeep24HoursFormat),
                         s.HBeepInterval * 100};
    if (minute == 30 && s.PlayHalfHourly && !s.FileName2.isEmpty())
        return ChimePlay{s.FileName2, 1, 0};
    return std::nullopt;
}

bool MinuteTick::IsNewMinute(int hour, int minute) {
    const int now = hour * 60 + minute;
    if (now == m_last)
        return false;
    m_last = now;
    return true;
}
