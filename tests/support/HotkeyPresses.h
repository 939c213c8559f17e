#pragma once

#include "XDisplay.h"

#include <QByteArray>
#include <QProcess>
#include <QString>

// Key combinations pressed on a test's private display as from a keyboard (XTEST, through
// xdotool), with another program holding the keyboard focus (xev) that tells which presses it
// received. The server hands a press that a hotkey grabbed to the grabbing program instead of
// the focused window, so the other program receiving a press shows that no hotkey took it: a
// hotkey that must not act is proved silent by an event, not by waiting for nothing to happen.
class HotkeyPresses {
public:
    static constexpr int kTimeoutMs = 30000; // presses travel through two other processes

    explicit HotkeyPresses(const XDisplay& display);
    ~HotkeyPresses();
    HotkeyPresses(const HotkeyPresses&) = delete;
    HotkeyPresses& operator=(const HotkeyPresses&) = delete;

    // e.g. "shift+ctrl+F12", "Num_Lock"; true once xdotool has sent it.
    bool press(const QString& keys) const;

    // Starts the other program, waits for its window and gives it the focus, through the window
    // manager when the display has one. False when any of it failed; failure() says which.
    bool focusOtherProgram();
    quint32 otherWindow() const { return m_window; }
    QString failure() const { return m_failure; }

    // Presses of that key (its keysym's name, e.g. "F12") the other program received so far.
    int pressesSeenByOther(const QString& key);
    // Waits until the other program has received `count` presses of that key.
    bool waitUntilOtherSees(const QString& key, int count = 1);

private:
    const XDisplay& m_display;
    QProcess m_other;
    QByteArray m_otherOutput;
    quint32 m_window = 0;
    QString m_failure;
};
