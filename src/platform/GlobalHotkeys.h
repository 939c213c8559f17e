#pragma once

#include "ShortcutWords.h"

#include <QObject>

// Key combinations that reach the program wherever the keyboard focus is. Each is registered under
// an identifier of the caller's choosing, which comes back in activated() when it is pressed.
class GlobalHotkeys : public QObject {
    Q_OBJECT

public:
    // Replaces what `id` had. False when the word has no key, the system has no such key, or the
    // combination is already taken (by another program or another id); the program carries on
    // without that hotkey, so callers may ignore the result.
    virtual bool registerHotkey(int id, quint16 shortcut) = 0;
    // Harmless for an id that is not registered.
    virtual void unregisterHotkey(int id) = 0;

signals:
    void activated(int id);
};
