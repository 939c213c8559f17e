/*
 * Registers the hotkey table with GlobalHotkeys under consecutive ids starting at FirstHotkeyId.
 * Each activation is routed back to CommandTable by its index. Registering also rebuilds the two
 * hint texts, which are split at MainHotkeyCount.
 */
#include "app/ClockHotkeys.h"

#include "app/CommandTable.h"
#include "platform/GlobalHotkeys.h"
#include "settings/ShortcutWords.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHotkeys, "horvel.hotkeys", QtWarningMsg)

ClockHotkeys::ClockHotkeys(GlobalHotkeys& hotkeys, CommandTable& commands, QObject* parent)
    : QObject(parent), m_hotkeys(hotkeys), m_commands(commands) {
    connect(&m_hotkeys, &GlobalHotkeys::activated, this, &ClockHotkeys::HotkeyMessage);
}

void ClockHotkeys::RegisterHotkeys(const Table& table) {
    for (int n = 0; n < HotkeyCount; ++n) {
        // A word of 0 means no hotkey is set, so that slot is not registered.
        const auto word = quint16(table[size_t(n)]);
        if (word && !m_hotkeys.registerHotkey(FirstHotkeyId + n, ShortcutWord::Key(word),
                                              ShortcutWord::Modifiers(word)))
            qCInfo(lcHotkeys) << "hotkey" << n << ShortcutText(word)
                              << "refused: no such key, or another program holds it";
    }
    BuildHotkeyHintTexts(table);
}

void ClockHotkeys::UnregisterHotkeys() {
    for (int n = 0; n < HotkeyCount; ++n)
        m_hotkeys.unregisterHotkey(FirstHotkeyId + n);
}

void ClockHotkeys::BuildHotkeyHintTexts(const Table& table) {
    m_mainText.clear();
    m_quickText.clear();
    for (int n = 0; n < HotkeyCount; ++n) {
        // Indices below MainHotkeyCount go to the main text and the rest to the quick text. Every
        // index adds one line, so a slot set to 0 still holds its place.
        QString& text = n < CommandTable::MainHotkeyCount ? m_mainText : m_quickText;
        text += ShortcutText(quint16(table[size_t(n)])) + u'\r';
    }
}

void ClockHotkeys::HotkeyMessage(int id) {
    // Subtracting the base id gives back the table index. For example, 0xB003 runs hotkey 2.
    m_commands.runHotkey(id - FirstHotkeyId);
}
