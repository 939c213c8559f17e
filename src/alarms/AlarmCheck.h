#pragma once

#include "alarms/AlarmList.h"

#include <QDateTime>
#include <functional>

class Clock;

// The alarm check: one pass over the list per tick of the alarm timer, on the main thread (no
// thread is needed, whatever the name says). A pass reads the clock once, walks the list from
// the last entry to the first, stamps every alarm whose time matches and fires those whose date
// matches too. Firing may wait for a message window, and passes of later ticks run inside that
// wait; the walk therefore goes by the entries' identities, which survive removals, never by a
// saved index.
class AlarmCheck {
public:
    // Returns once the alarm's message window has closed.
    using FireFunction = std::function<void(const AlarmRec&)>;

    // The start moment is now: the missed alarms that the first pass looks for are the ones due
    // up to it.
    AlarmCheck(AlarmList& list, const Clock& clock, FireFunction fire);

    // One check pass.
    void Execute();
    // The checks stop for a while (alarms switched off, the Options dialog open): the minutes that
    // pass meanwhile are passed over, not caught up.
    void Pause() { m_lastMinute = {}; }
    // The program ends: a pass that is waiting fires nothing more.
    void Stop() { m_stopped = true; }

    bool firstCheck() const { return FirstCheck; }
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
    FireFunction m_fire;
    QDateTime StartMoment;
    bool FirstCheck = true;
    QDateTime m_lastMinute; // of the previous pass, while the checks run without a break
    bool m_stopped = false;
};
