#include "alarms/AlarmCheck.h"

#include "alarms/AlarmRules.h"
#include "platform/Clock.h"

#include <utility>

using namespace AlarmRules;

namespace {

// The stamp names a minute of the day of `today` (a pass's stamp). A stamp that names no real
// minute names no day.
bool SameDay(const AlarmRec::Stamp& stamp, const AlarmRec::Stamp& today) {
    return stamp.year == today.year && stamp.month == today.month && stamp.day == today.day &&
           stamp.hour < 24 && stamp.minute < 60;
}

} // namespace

AlarmCheck::AlarmCheck(AlarmList& list, const Clock& clock, RingFunction ring)
    : m_list(list), m_clock(clock), m_ring(std::move(ring)), StartMoment(clock.now()) {}

void AlarmCheck::Execute() {
    const QDateTime now = m_clock.now();
    const QDateTime minute = Minute(now);
    const bool first = std::exchange(FirstCheck, false);
    if (m_list.isEmpty()) {
        // Nothing to catch up on: the minute is all the next pass needs.
        m_lastMinute = minute;
        return;
    }
    CatchUp catchUp;
    if (first) {
        // The missed minutes are the ones before the program started.
        catchUp.upTo = Minute(StartMoment);
    } else if (m_lastMinute.isValid() && m_lastMinute.secsTo(minute) > 60) {
        // The wall clock went on by more than a minute between two ticks: a resume, the clock
        // was set, or the hour that a change to summer time skips. Counted in wall-clock minutes,
        // since real time runs only one minute from 01:59 to 03:00 there; an hour repeated in
        // autumn goes back, and its stamps keep an alarm from ringing twice.
        catchUp.after = m_lastMinute;
        catchUp.upTo = minute.addSecs(-60);
    }
    m_lastMinute = minute;

    const AlarmRec::Stamp stamp = StampOf(minute);
    std::vector<int> stamped;
    std::vector<int> removed;
    std::vector<AlarmRec> due;
    // From the end: the due alarms ring last entry first.
    for (int index = m_list.count() - 1; index >= 0; --index) {
        const Verdict verdict = Test(m_list.at(index), now, minute, stamp, catchUp);
        if (!verdict.timePassed)
            continue;
        stamped.push_back(index);
        if (!verdict.datePassed)
            continue;
        due.push_back(m_list.at(index));
        due.back().setLastTrigger(stamp);
        if (due.back().deleteAfterExecution())
            removed.push_back(index);
    }
    // Stored in one save before anything rings: a program killed while a message is up neither
    // rings an alarm of this pass again nor loses one.
    m_list.stampAndRemove(stamp, stamped, removed);
    if (!due.empty())
        m_ring(std::move(due));
}

AlarmCheck::Verdict AlarmCheck::Test(const AlarmRec& r, const QDateTime& now,
                                     const QDateTime& minute, const AlarmRec::Stamp& stamp,
                                     const CatchUp& catchUp) {
    // The date test only where the time test passed: a pass goes over every alarm every second.
    Verdict v;
    if (!r.useTime()) {
        // Without a time an alarm would match every second of its day: once a day is enough.
        v.timePassed = !SameDay(r.lastTrigger(), stamp);
        v.datePassed = v.timePassed && DateMatches(r, minute.date());
        return v;
    }
    v.timePassed = TimeMatches(r, minute);
    v.datePassed = v.timePassed && DateMatches(r, minute.date());
    if (!(v.timePassed && v.datePassed) && r.executeIfOverdue() && catchUp.upTo.isValid() &&
        MissedOccurrence(r, catchUp.after, catchUp.upTo, now)) {
        v.timePassed = true;
        v.datePassed = true;
    }
    if (v.timePassed && r.lastTrigger() == stamp)
        v.timePassed = false;
    return v;
}
