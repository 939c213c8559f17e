#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>

class Clock;
class QDateTime;
class QTime;
struct InternetSettings;

// Whether a scheduled synchronisation is due at the local time `now`, by `when` (0 every hour at
// minute 0 unless this hour has had its run, 1 every day, 2 every Monday, 3 on the 1st of every
// month, at the hour and minute of `at`; any other value never).
bool SyncDue(int when, const QDateTime& now, const QTime& at, int lastSyncHour);

// The clock's own synchronisations: the schedule check `m_dueCheck` every five seconds while armed,
// and the start-up run `m_startupSync` ten seconds after start. The runs themselves are the
// session's: `due` and `startupDue` open the window, which runs without a loop of its own.
class SyncSchedule : public QObject {
    Q_OBJECT

public:
    SyncSchedule(const InternetSettings& settings, const Clock& clock, QObject* parent = nullptr);

    // Armed exactly when `inet_enabled`: at start, whenever the Internet settings are stored,
    // and when the local date turns.
    void Arm();
    // Until the next arming; the date is still watched, so that a daily, weekly or monthly
    // schedule is armed again at midnight.
    void Disarm();
    bool isArmed() const { return m_armed; }
    // Program exit: nothing more runs.
    void stop();
    // The start-up run's timer, once, at the clock window's creation.
    void startStartupTimer() { m_startupSync.start(); }

    int lastSyncHour() const { return m_lastSyncHour; }
    bool isChecking() const { return m_dueCheck.isActive(); }

    // The ticks, public so that a test can drive them with a fake clock.
    void checkDue();
    void startupDelayOver();

signals:
    void due();
    void startupDue();

private:
    const InternetSettings& m_settings;
    const Clock& m_clock;
    QTimer m_dueCheck;
    QTimer m_startupSync;
    bool m_armed = false;
    QDate m_disarmedOn; // the local date of the last disarming
    int m_lastSyncHour = 0;
};
