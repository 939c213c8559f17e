#pragma once

#include "alarms/AlarmRec.h"

#include <QDateTime>
#include <QObject>
#include <vector>

// An alarm put off by its message's Snooze: the record as it rang, and the wall-clock minute it
// rings again in (a minute as AlarmRules holds them).
struct Snooze {
    QDateTime due;
    AlarmRec alarm;

    bool operator==(const Snooze& o) const { return due == o.due && alarm == o.alarm; }
};

// The snoozes waiting to ring, the next one first. `changed` fires after every change, so that
// each reaches the disk at once.
class AlarmSnoozes : public QObject {
    Q_OBJECT

public:
    explicit AlarmSnoozes(QObject* parent = nullptr) : QObject(parent) {}

    const std::vector<Snooze>& pending() const { return m_pending; }
    bool isEmpty() const { return m_pending.empty(); }
    // The one that rings first; only while there is one.
    const Snooze& next() const { return m_pending.front(); }

    // Rings `alarm` again at the start of the first minute at least `minutes` after `now`
    // (local time): a snooze never rings sooner than it was asked for.
    void add(const AlarmRec& alarm, const QDateTime& now, int minutes);
    void cancelNext();
    // The snoozes due by the wall-clock `minute`, taken out. One overdue by more than
    // AlarmRules::OverdueMinutes (the computer was off or asleep) is dropped, not rung late.
    std::vector<AlarmRec> takeDue(const QDateTime& minute);
    // Everything at once, as loading does.
    void assign(std::vector<Snooze> snoozes);

signals:
    void changed();

private:
    std::vector<Snooze> m_pending; // by due minute, earlier snoozes first within one
};
