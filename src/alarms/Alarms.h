#pragma once

#include "alarms/AlarmCheck.h"
#include "alarms/AlarmNotifier.h"
#include "alarms/AlarmSnoozes.h"
#include "platform/MinuteTimer.h"

#include <QObject>
#include <QTimer>

class AlarmList;
class Clock;
class CommandLauncher;

// The alarm subsystem as the clock runs it: the check passes and the ringing. The list itself
// belongs to the session, which loads and stores it.
//
// A pass runs at the start of every minute, on the next turn of the event loop after a change to
// the list (one pass for a burst of changes), so that an alarm made for the current minute rings
// in it, and once a second while a message window is open, so that the alarms of the minute
// still waiting for an earlier message ring in it too. The snoozes due ring in the pass of their
// minute, behind its alarms; no pass runs for them alone.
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
    // A pass runs each second: the checks run and a message window is open.
    bool checksEachSecond() const { return m_secondTick.isActive(); }
    // The system clock was set: check at once, and at the start of each minute from there.
    void realign() { m_minuteTick.realign(); }

    AlarmNotifier& notifier() { return m_notifier; }
    AlarmCheck& checker() { return m_checker; }
    AlarmSnoozes& snoozes() { return m_snoozes; }
    // How long a message's Snooze puts its alarm off.
    void setSnoozeMinutes(int minutes) { m_snoozeMinutes = minutes; }

    // A check pass, while the checks run.
    void runCheck();

private:
    void stopChecks();
    void listChanged();
    // The pass each second runs exactly while the checks run and a message window is open.
    void followMessages();
    void checkWhileShown();
    // The alarms a check found, with the snoozes of the pass behind them.
    void ringDue(std::vector<AlarmRec> due);

    const Clock& m_clock;
    MinuteTimer m_minuteTick;
    // The pass after a change to the list.
    QTimer m_listCheck;
    QTimer m_secondTick;
    AlarmNotifier m_notifier;
    AlarmCheck m_checker;
    AlarmSnoozes m_snoozes;
    int m_snoozeMinutes = 10;
    // The snoozes due in the pass that runs, stamped with its minute.
    std::vector<AlarmRec> m_snoozesDue;
    // Set while a pass runs: its own stamps and removals need no pass after them.
    bool m_passing = false;
};
