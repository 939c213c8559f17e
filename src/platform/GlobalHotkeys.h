#pragma once

#include <QObject>

// Key combinations that reach the program wherever the keyboard focus is. A combination is a
// Windows virtual-key code, the program's key identity on every system, with any of Shift,
// Control and Alt. Each is registered under an identifier of the caller's choosing, which comes
// back in activated() when it is pressed.
class GlobalHotkeys : public QObject {
    Q_OBJECT

public:
    // Replaces what `id` had. False when there is no key, the system has no such key, a modifier
    // other than Shift, Control and Alt is asked for, or the combination is already taken (by
    // another program or another id); the program carries on without that hotkey, so callers
    // may ignore the result.
    virtual bool registerHotkey(int id, int virtualKey, Qt::KeyboardModifiers modifiers) = 0;
    // Harmless for an id that is not registered.
    virtual void unregisterHotkey(int id) = 0;

    // The modifiers a hotkey may have.
    static constexpr Qt::KeyboardModifiers Modifiers =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

signals:
    void activated(int id);
};
