#pragma once

#include "alarms/AlarmCheck.h"
#include "alarms/AlarmNotifier.h"
#include "platform/MinuteTimer.h"

#include <QObject>

class AlarmList;
class Clock;
class CommandLauncher;

// The alarm subsystem as the clock runs it: the alarm timer at the start of every minute, the
// check it drives and the ringing. The list itself belongs to the session, which loads and stores
// it.
class Alarms : public QObject {
    Q_OBJECT

public:
    // Made as the program starts, before the list is loaded: that is the start moment.
    Alarms(AlarmList& list, const Clock& clock, CommandLauncher& launcher,
           QObject* parent = nullptr);

    // The master switch: the checks run exactly while it is on.
    void setEnabled(bool enabled);
    // The checks pause while the Options dialog is open; setEnabled resumes them.
    void pause();
    // Exit: no more checks, no more ringing, every message window closed.
    void stop();
    bool isChecking() const { return m_minuteTick.isActive(); }
    // The system clock was set: check at once, and at the start of each minute from there.
    void realign() { m_minuteTick.realign(); }

    AlarmNotifier& notifier() { return m_notifier; }
    AlarmCheck& checker() { return m_checker; }

    // One tick of the alarm timer: a check pass, while the checks run.
    void runCheck();

private:
    void stopChecks();

    MinuteTimer m_minuteTick;
    AlarmNotifier m_notifier;
    AlarmCheck m_checker;
};
