#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class AlarmRec;
class CommandLauncher;
class QMessageBox;

// Makes a due alarm noticed: runs its command (a sound file plays), asks for the clock to come to
// the front, flashes the tray icon when allowed and shows the message in a small window that
// stays on top. Several windows can be open at once; the tray flashes until the last one closes.
class AlarmNotifier : public QObject {
    Q_OBJECT

public:
    static constexpr int AutoCloseMs = 5000;
    static constexpr int RestoreDelayMs = 100;

    explicit AlarmNotifier(CommandLauncher& launcher, QObject* parent = nullptr);
    ~AlarmNotifier() override;

    // The tray icon is shown and the user lets alarms flash it.
    void setFlashAllowed(bool allowed) { m_flashAllowed = allowed; }
    // Returns when the message window has closed, at once for an alarm without a message.
    void FireAlarm(const AlarmRec& record);
    int openMessages() const { return int(m_messages.size()); }
    // The program ends: every open message window closes.
    void closeAll();

signals:
    void raiseRequested();
    void flashingChanged(bool on);
    // A message window closed a moment ago: the clock goes back to the top of the stack.
    void restoreRequested();

private:
    void showMessage(const AlarmRec& record);
    void Timer2Timer();

    CommandLauncher& m_launcher;
    // The topmost restorer: started as each message window closes.
    QTimer Timer2;
    std::vector<QPointer<QMessageBox>> m_messages;
    bool m_flashAllowed = true;
    bool m_flashing = false;
};
