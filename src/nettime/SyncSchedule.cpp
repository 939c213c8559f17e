/*
 * Decides when the scheduled synchronisation runs. `SyncSchedule` polls `SyncDue` every five
 * seconds through `checkDue` and emits `due` when it holds, remembering the hour of the run.
 * Disarming keeps the polling alive but idle until the local date changes. A separate single-shot
 * timer emits `startupDue` once if the settings ask for it.
 */
#include "nettime/SyncSchedule.h"

#include "platform/Clock.h"
#include "settings/Settings.h"

#include <QDateTime>

bool SyncDue(int when, const QDateTime& now, const QTime& at, int lastSyncHour) {
    const QTime time = now.time();
    const bool atTime = time.hour() == at.hour() && time.minute() == at.minute();
    switch (when) {
    case 0:
        // Minute 0 spans up to twelve five-second ticks; the remembered hour lets only the first
        // pass. For example, a run at 14:00 stores 14, so the ticks at 14:00:05 and later fail,
        // and 15:00 passes again.
        return time.minute() == 0 && time.hour() != lastSyncHour;
    case 1:
        return atTime;
    case 2:
        return now.date().dayOfWeek() == Qt::Monday && atTime;
    case 3:
        return now.date().day() == 1 && atTime;
    default:
        return false;
    }
}

SyncSchedule::SyncSchedule(const InternetSettings& settings, const Clock& clock, QObject* parent)
    : QObject(parent), m_settings(settings), m_clock(clock) {
    m_dueCheck.setInterval(5000);
    connect(&m_dueCheck, &QTimer::timeout, this, &SyncSchedule::checkDue);
    m_startupSync.setInterval(10000);
    m_startupSync.setSingleShot(true);
    connect(&m_startupSync, &QTimer::timeout, this, &SyncSchedule::startupDelayOver);
}

void SyncSchedule::Arm() {
    m_armed = m_settings.inet_enabled;
    if (m_armed)
        m_dueCheck.start();
    else
        m_dueCheck.stop();
}

void SyncSchedule::Disarm() {
    m_armed = false;
    // `checkDue` compares the current date against this one to re-arm once it differs.
    m_disarmedOn = m_clock.now().date();
}

void SyncSchedule::stop() {
    m_armed = false;
    m_dueCheck.stop();
    m_startupSync.stop();
}

void SyncSchedule::checkDue() {
    // With the setting off, the polling itself stops, and only `Arm` starts it again.
    if (!m_settings.inet_enabled) {
        m_armed = false;
        m_dueCheck.stop();
        return;
    }
    const QDateTime now = m_clock.now();
    // While disarmed the tick only watches for the next day, which arms the check again.
    if (!m_armed) {
        if (now.date() == m_disarmedOn)
            return;
        m_armed = true;
    }
    if (!SyncDue(m_settings.inet_when, now, m_settings.inet_time, m_lastSyncHour))
        return;
    emit due();
    // Uses the hour of the `now` read before emitting, not the time after the session started.
    m_lastSyncHour = now.time().hour();
}

void SyncSchedule::startupDelayOver() {
    m_startupSync.stop();
    if (m_settings.inet_onstart)
        emit startupDue();
}
