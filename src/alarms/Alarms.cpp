#include "alarms/Alarms.h"

Alarms::Alarms(AlarmList& list, const Clock& clock, CommandLauncher& launcher, QObject* parent)
    : QObject(parent), m_minuteTick(clock), m_notifier(launcher),
      m_checker(list, clock,
                [this](std::vector<AlarmRec> due) { m_notifier.ring(std::move(due)); }) {
    connect(&m_minuteTick, &MinuteTimer::timeout, this, &Alarms::runCheck);
}

void Alarms::setEnabled(bool enabled) {
    if (!enabled)
        stopChecks();
    else if (!m_minuteTick.isActive())
        m_minuteTick.start();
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
    m_checker.Pause();
}

void Alarms::runCheck() {
    // A pass while paused would stamp a minute that the pause passes over.
    if (m_minuteTick.isActive())
        m_checker.Execute();
}
