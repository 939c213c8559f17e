#include "alarms/Alarms.h"

Alarms::Alarms(AlarmList& list, const Clock& clock, CommandLauncher& launcher, QObject* parent)
    : QObject(parent), Timer3(clock), m_notifier(launcher),
      m_checker(list, clock, [this](const AlarmRec& record) { m_notifier.FireAlarm(record); }) {
    // Queued: a pass that waits for a message window must not hold up the timer, whose next
    // ticks run their passes inside that wait, as the alarms that fall due meanwhile need.
    connect(&Timer3, &MinuteTimer::timeout, this, &Alarms::Timer3Timer, Qt::QueuedConnection);
}

void Alarms::setEnabled(bool enabled) {
    if (!enabled)
        stopChecks();
    else if (!Timer3.isActive())
        Timer3.start();
}

void Alarms::pause() {
    stopChecks();
}

void Alarms::stop() {
    stopChecks();
    m_checker.Stop();
    m_notifier.closeAll();
}

void Alarms::stopChecks() {
    Timer3.stop();
    m_checker.Pause();
}

void Alarms::Timer3Timer() {
    // A tick queued before the checks paused.
    if (Timer3.isActive())
        m_checker.Execute();
}
