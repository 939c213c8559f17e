#pragma once

#include "alarms/AlarmRec.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class CommandLauncher;
class QMessageBox;

// Makes due alarms noticed: runs an alarm's command (a sound file plays), asks for the clock to
// come to the front, flashes the tray icon when allowed and shows the message in a small window
// that stays on top. The alarms of one pass ring one after the other, each when the previous
// one's message has closed; the alarms of a later pass ring at once, beside the windows still up,
// and take over the alarms of their minute still waiting. The tray flashes until the last window
// closes. No window waits in an event loop of its own. A message's Snooze silences its sound and
// hands the alarm back to be rung again later.
class AlarmNotifier : public QObject {
    Q_OBJECT

public:
    static constexpr int AutoCloseMs = 5000;
    static constexpr int RestoreDelayMs = 100;

    explicit AlarmNotifier(CommandLauncher& launcher, QObject* parent = nullptr);
    ~AlarmNotifier() override;

    // The tray icon is shown and the user lets alarms flash it.
    void setFlashAllowed(bool allowed) { m_flashAllowed = allowed; }
    // Rings `due`, the alarms one pass found, each stamped with the pass's minute: the first now,
    // each next one when the previous one's message closes, at once after an alarm without a
    // message. Behind them come the alarms of the same minute still waiting for an earlier pass's
    // message, so that an alarm rings in its minute and not only once the user answers a message
    // that may stay up for hours.
    void ring(std::vector<AlarmRec> due);
    // A pass of `minute` that found nothing new: the alarms of that minute still waiting for a
    // message ring now, in turn.
    void ringWaiting(const AlarmRec::Stamp& minute);
    int openMessages() const { return int(m_messages.size()); }
    // The program ends: every open message window closes and the alarms still waiting stay quiet.
    void stop();

signals:
    void raiseRequested();
    void flashingChanged(bool on);
    // A message window closed a moment ago: the clock goes back to the top of the stack.
    void restoreRequested();
    // The first message window opened, or the last one closed.
    void messagesShownChanged(bool shown);
    // The user pressed Snooze on the message of `alarm` (as it rang, stamped with its minute).
    void snoozed(const AlarmRec& alarm);

private:
    // An open message window and the alarms that ring when it closes.
    struct Shown {
        QPointer<QMessageBox> box;
        std::vector<AlarmRec> waiting;
        AlarmRec alarm;
        // The player's count of sounds once the alarm's own started; 0 when it played none.
        quint64 sound = 0;
    };

    // Takes the alarms of `minute` out of every open message's waiting ones, in the order the
    // messages opened.
    std::vector<AlarmRec> takeWaiting(const AlarmRec::Stamp& minute);
    void ringInTurn(std::vector<AlarmRec> queue);
    // Opens the message of `record`, whose command started sound number `sound` (0: none);
    // `waiting` ring when it closes.
    void showMessage(const AlarmRec& record, quint64 sound, std::vector<AlarmRec> waiting);
    void snooze(const Shown& shown);
    void messageClosed(QMessageBox* box);
    void endFlashingUnlessShown();
    void reportShown();

    CommandLauncher& m_launcher;
    // Started as each message window closes.
    QTimer m_topmostRestorer;
    std::vector<Shown> m_messages;
    bool m_reportedShown = false;
    bool m_flashAllowed = true;
    bool m_flashing = false;
    bool m_stopped = false;
};
