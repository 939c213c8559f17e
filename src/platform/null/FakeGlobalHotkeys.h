#pragma once

#include "platform/GlobalHotkeys.h"

#include <QMap>
#include <utility>

// Hotkeys kept in a map: tests see what the program registered and press them with press().
// Follows the real rules that hold on every keyboard: a combination without a virtual key (the
// codes run from 1 to 0xFE), with another modifier than GlobalHotkeys::Modifiers, or that
// another id holds, fails.
class FakeGlobalHotkeys final : public GlobalHotkeys {
public:
    struct Combination {
        int virtualKey = 0;
        Qt::KeyboardModifiers modifiers;

        friend bool operator==(const Combination& a, const Combination& b) {
            return a.virtualKey == b.virtualKey && a.modifiers == b.modifiers;
        }
    };

    bool registerHotkey(int id, int virtualKey, Qt::KeyboardModifiers modifiers) override {
        m_hotkeys.remove(id);
        if (virtualKey < 1 || virtualKey > 0xFE || (modifiers & ~Modifiers))
            return false;
        const Combination combination{virtualKey, modifiers};
        for (const Combination& held : std::as_const(m_hotkeys))
            if (held == combination)
                return false;
        m_hotkeys.insert(id, combination);
        return true;
    }
    void unregisterHotkey(int id) override { m_hotkeys.remove(id); }

    // The combination registered under `id`; no key and no modifiers when none.
    Combination combination(int id) const { return m_hotkeys.value(id); }
    const QMap<int, Combination>& hotkeys() const { return m_hotkeys; }
    // As if the user pressed the combination of `id`; nothing happens when it is not registered.
    void press(int id) {
        if (m_hotkeys.contains(id))
            emit activated(id);
    }

private:
    QMap<int, Combination> m_hotkeys;
};
