#pragma once

#include "timers/TimerMoment.h"

#include <unordered_map>

// The local times of many moments at once, for a whole file or every running timer: asking the
// system for a zone's offset is slow (it may read the zone file each time), so it is asked at
// the two ends of each hour met, and where both agree the hour is worked out from that offset.
// Made for one such job, so that a zone changed in between is read again.
class TimerZone {
public:
    TimerMoment fromLocal(DateTimeValue local);
    TimerMoment fromUtc(qint64 utcMsecs);

private:
    // Offset in seconds of each hour seen, or Changes where it changes within that hour.
    static constexpr int Changes = -1000000;
    std::unordered_map<qint64, int> m_localHours;
    std::unordered_map<qint64, int> m_utcHours;
};
