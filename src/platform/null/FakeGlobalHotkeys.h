#pragma once

#include "GlobalHotkeys.h"

#include <QMap>
#include <utility>

// Hotkeys kept in a map: tests see what the program registered and press them with press().
// Follows the real rules: a word without a known key, or a combination another id holds, fails.
class FakeGlobalHotkeys final : public GlobalHotkeys {
public:
    bool registerHotkey(int id, quint16 shortcut) override {
        m_hotkeys.remove(id);
        if (VirtualKeyName(ShortcutWord::Key(shortcut)).isEmpty())
            return false;
        for (quint16 held : std::as_const(m_hotkeys))
            if (held == shortcut)
                return false;
        m_hotkeys.insert(id, shortcut);
        return true;
    }
    void unregisterHotkey(int id) override { m_hotkeys.remove(id); }

    bool isRegistered(int id) const { return m_hotkeys.contains(id); }
    // The word registered under `id`, 0 when none.
    quint16 shortcut(int id) const { return m_hotkeys.value(id); }
    const QMap<int, quint16>& hotkeys() const { return m_hotkeys; }
    // As if the user pressed the combination of `id`; nothing happens when it is not registered.
    void press(int id) {
        if (m_hotkeys.contains(id))
            emit activated(id);
    }

private:
    QMap<int, quint16> m_hotkeys;
};
