/*
 * Keeps the pending snoozes in one vector sorted by due minute and emits `changed` after each
 * change to it. `add` inserts each snooze behind any with the same minute, `cancelNext` drops the
 * front one, and `takeDue` removes the sorted prefix due by a given minute. `assign` sorts loaded
 * entries stably, so the vector stays ordered whichever way it is filled.
 */
#include "alarms/AlarmSnoozes.h"

#include "alarms/AlarmRules.h"

#include <algorithm>
#include <utility>

namespace {

// Orders by due minute alone, so snoozes with equal minutes count as equivalent and keep the order
// they already have.
bool ByDue(const Snooze& a, const Snooze& b) {
    return a.due < b.due;
}

} // namespace

// Example: now 10:03:20 with 10 minutes gives 10:14:19.999, which becomes 10:14; now exactly
// 10:03:00.000 gives 10:13:59.999, which becomes 10:13.
void AlarmSnoozes::add(const AlarmRec& alarm, const QDateTime& now, int minutes) {
    // Counted in real time, then rounded up to a minute start, the only moments a pass looks.
    const QDateTime due =
        AlarmRules::Minute(now.addMSecs(qint64(minutes) * 60000 + 59999).toLocalTime());
    Snooze snooze{due, alarm};
    // upper_bound places the new snooze after every snooze of the same minute, so two snoozes for
    // one minute ring in the order they were made.
    const auto at = std::upper_bound(m_pending.begin(), m_pending.end(), snooze, ByDue);
    m_pending.insert(at, std::move(snooze));
    emit changed();
}

void AlarmSnoozes::cancelNext() {
    if (m_pending.empty())
        return;
    m_pending.erase(m_pending.begin());
    emit changed();
}

std::vector<AlarmRec> AlarmSnoozes::takeDue(const QDateTime& minute) {
    std::vector<AlarmRec> due;
    auto end = m_pending.begin();
    // Every snooze in the prefix is erased below, but only those at most OverdueMinutes×60 seconds
    // late are returned to ring.
    for (; end != m_pending.end() && end->due <= minute; ++end)
        if (end->due.secsTo(minute) <= qint64(AlarmRules::OverdueMinutes) * 60)
            due.push_back(end->alarm);
    // Nothing was due: no erase and no `changed`, so a pass with nothing to take leaves the stored
    // snoozes untouched.
    if (end == m_pending.begin())
        return due;
    m_pending.erase(m_pending.begin(), end);
    emit changed();
    return due;
}

void AlarmSnoozes::assign(std::vector<Snooze> snoozes) {
    std::stable_sort(snoozes.begin(), snoozes.end(), ByDue);
    m_pending = std::move(snoozes);
    emit changed();
}
