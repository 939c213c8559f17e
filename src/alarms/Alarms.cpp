#include "alarms/Alarms.h"

#include "alarms/AlarmRules.h"
#include "platform/Clock.h"

#include <iterator>
#include <utility>

Alarms::Alarms(AlarmList& list, const Clock& clock, CommandLauncher& launcher, QObject* parent)
    : QObject(parent), m_clock(clock), m_minuteTick(clock), m_notifier(launcher),
      m_checker(list, clock, [this](std::vector<AlarmRec> due) { ringDue(std::move(due)); }) {
    connect(&m_minuteTick, &MinuteTimer::timeout, this, &Alarms::runCheck);
    m_listCheck.setSingleShot(true);
    m_listCheck.setInterval(0);
    connect(&m_listCheck, &QTimer::timeout, this, &Alarms::runCheck);
    connect(&list, &AlarmList::changed, this, &Alarms::listChanged);
    m_secondTick.setInterval(1000);
    connect(&m_secondTick, &QTimer::timeout, this, &Alarms::checkWhileShown);
    connect(&m_notifier, &AlarmNotifier::messagesShownChanged, this, &Alarms::followMessages);
    connect(&m_notifier, &AlarmNotifier::snoozed, this, [this](const AlarmRec& alarm) {
        m_snoozes.add(alarm, m_clock.now(), m_snoozeMinutes);
    });
}

void Alarms::setEnabled(bool enabled) {
    if (!enabled)
        stopChecks();
    else if (!m_minuteTick.isActive())
        m_minuteTick.start();
    followMessages();
}

void Alarms::pause() {
    stopChecks();
}

void Alarms::stop() {
    stopChecks();
    m_notifier.stop();
}

void Alarms::stopChecks() {
    m_minuteTick.stop();
    m_listCheck.stop();
    m_secondTick.stop();
    m_checker.Pause();
}

void Alarms::runCheck() {
    // A pass while paused would stamp a minute that the pause passes over.
    if (!m_minuteTick.isActive())
        return;
    m_passing = true;
    const QDateTime minute = AlarmRules::Minute(m_clock.now());
    m_snoozesDue = m_snoozes.takeDue(minute);
    for (AlarmRec& alarm : m_snoozesDue)
        alarm.setLastTrigger(AlarmRules::StampOf(minute));
    m_checker.Execute();
    // No alarm of the list was due: the snoozes ring on their own.
    if (!m_snoozesDue.empty())
        ringDue({});
    m_passing = false;
}

void Alarms::ringDue(std::vector<AlarmRec> due) {
    due.insert(due.end(), std::make_move_iterator(m_snoozesDue.begin()),
               std::make_move_iterator(m_snoozesDue.end()));
    m_snoozesDue.clear();
    m_notifier.ring(std::move(due));
}

void Alarms::listChanged() {
    if (!m_passing && isChecking())
        m_listCheck.start();
}

void Alarms::followMessages() {
    if (!isChecking() || m_notifier.openMessages() == 0)
        m_secondTick.stop();
    else if (!m_secondTick.isActive())
        m_secondTick.start();
}

void Alarms::checkWhileShown() {
    // Within the minute of the last pass a walk finds nothing new (a change to the list runs a
    // pass of its own): only the alarms of the minute still waiting for a message are due.
    const QDateTime minute = AlarmRules::Minute(m_clock.now());
    if (minute == m_checker.lastMinute())
        m_notifier.ringWaiting(AlarmRules::StampOf(minute));
    else
        runCheck();
}
