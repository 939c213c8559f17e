#pragma once

#include "alarms/AlarmList.h"

#include <QDateTime>
#include <functional>
#include <vector>

class Clock;

// The alarm check: one pass over the list per tick of the alarm timer, on the main thread. A pass
// reads the clock once, walks the list from the last entry to the first, stamps every alarm whose
// time matches and hands on those whose date matches too. The pass never waits: it has stamped
// them all and removed the ones to delete after execution, in one change of the list (one save),
// before the first one rings.
class AlarmCheck {
public:
    // The alarms one pass found due, in the order they ring (the last entry first). Called once
    // per pass that found any.
    using RingFunction = std::function<void(std::vector<AlarmRec> due)>;

    // The start moment is now: the missed alarms that the first pass looks for are the ones due
    // up to it.
    AlarmCheck(AlarmList& list, const Clock& clock, RingFunction ring);

    // One check pass.
    void Execute();
    // The checks stop for a while (alarms switched off, the Options dialog open): the minutes that
    // pass meanwhile are passed over, not caught up.
    void Pause() { m_lastMinute = {}; }

    bool firstCheck() const { return FirstCheck; }
    // The wall-clock minute of the latest pass; invalid before the first and after a pause.
    const QDateTime& lastMinute() const { return m_lastMinute; }
    const QDateTime& startMoment() const { return StartMoment; }

private:
    struct Verdict {
        bool timePassed = false;
        bool datePassed = false;
    };
    // The minutes a pass catches up on: after `after` (invalid: no lower limit) up to and
    // including `upTo`; none when `upTo` is invalid.
    struct CatchUp {
        QDateTime after;
        QDateTime upTo;
    };
    // `stamp` is the stamp of `minute`. The date test is left false where the time test fails.
    static Verdict Test(const AlarmRec& record, const QDateTime& now, const QDateTime& minute,
                        const AlarmRec::Stamp& stamp, const CatchUp& catchUp);

    AlarmList& m_list;
    const Clock& m_clock;
    RingFunction m_ring;
    QDateTime StartMoment;
    bool FirstCheck = true;
    QDateTime m_lastMinute; // wall-clock minute of the previous pass, while the checks run on
};
