#pragma once

#include "AlarmNotifier.h"
#include "TAlarmThread.h"

#include <QObject>
#include <QTimer>

class AlarmList;
class Clock;
class CommandLauncher;

// The alarm subsystem as the clock runs it: the once-a-second alarm timer, the check it drives
// and the firing. The list itself belongs to the session, which loads and stores it.
class Alarms : public QObject {
    Q_OBJECT

public:
    static constexpr int CheckInterval = 1000;

    // Made as the program starts, before the list is loaded: that is the start moment.
    Alarms(AlarmList& list, const Clock& clock, CommandLauncher& launcher,
           QObject* parent = nullptr);

    // The master switch: the checks run exactly while it is on.
    void setEnabled(bool enabled);
    // The checks pause while the Options dialog is open; setEnabled resumes them.
    void pause();
    // Exit: no more checks, no more firing, every message window closed.
    void stop();
    bool isChecking() const { return Timer3.isActive(); }

    AlarmNotifier& notifier() { return m_notifier; }
    TAlarmThread& checker() { return m_checker; }

    // One tick of the alarm timer.
    void Timer3Timer();

private:
    void stopChecks();

    QTimer Timer3;
    AlarmNotifier m_notifier;
    TAlarmThread m_checker;
};
