#include "alarms/AlarmCheck.h"

#include "alarms/AlarmRules.h"
#include "platform/Clock.h"

#include <utility>
#include <vector>

using namespace AlarmRules;

namespace {

// The stamp names a minute of the day of `today` (a pass's stamp). A stamp that names no real
// minute names no day.
bool SameDay(const AlarmRec::Stamp& stamp, const AlarmRec::Stamp& today) {
    return stamp.year == today.year && stamp.month == today.month && stamp.day == today.day &&
           stamp.hour < 24 && stamp.minute < 60;
}

} // namespace

AlarmCheck::AlarmCheck(AlarmList& list, const Clock& clock, FireFunction fire)
    : m_list(list), m_clock(clock), m_fire(std::move(fire)), StartMoment(clock.now()) {}

void AlarmCheck::Execute() {
    const QDateTime now = m_clock.now();
    const QDateTime minute = Minute(now);
    // Taken at the start: passes that run inside this one's message windows are ordinary ones.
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
        // The clock jumped forward between two ticks: a resume, or the clock was set.
        catchUp.after = m_lastMinute;
        catchUp.upTo = minute.addSecs(-60);
    }
    m_lastMinute = minute;

    std::vector<AlarmList::Id> walk;
    walk.reserve(size_t(m_list.count()));
    for (int i = m_list.count() - 1; i >= 0; --i)
        walk.push_back(m_list.idAt(i));
    const AlarmRec::Stamp stamp = StampOf(minute);
    int place = m_list.count() - 1;
    for (const AlarmList::Id id : walk) {
        if (m_stopped)
            return;
        const int index = m_list.indexOf(id, place--);
        if (index < 0)
            continue; // removed while an earlier alarm's message was up
        const Verdict verdict = Test(m_list.at(index), now, minute, stamp, catchUp);
        if (!verdict.timePassed)
            continue;
        // Before firing: a pass that runs during the message window must not fire it again.
        m_list.setLastTrigger(index, stamp);
        if (!verdict.datePassed)
            continue;
        const AlarmRec record = m_list.at(index);
        if (record.deleteAfterExecution())
            m_list.removeAt(index);
        m_fire(record);
    }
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
