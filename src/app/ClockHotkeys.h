#pragma once

#include "settings/HotkeyWords.h"

#include <QObject>
#include <QString>

class CommandTable;
class GlobalHotkeys;

// The clock's fourteen global hotkeys: registered under 0xB001 + their index, dispatched through
// the command table, and read out as text for the hint popup.
class ClockHotkeys : public QObject {
    Q_OBJECT

public:
    static constexpr int FirstHotkeyId = 0xB001;
    using Table = HotkeyWords;

    ClockHotkeys(GlobalHotkeys& hotkeys, CommandTable& commands, QObject* parent = nullptr);

    // Registers every hotkey whose word is not 0 (one the system refuses simply does not work),
    // then rebuilds the hint texts.
    void RegisterHotkeys(const Table& table);
    // Unregisters all fourteen, registered or not.
    void UnregisterHotkeys();

    // One line per hotkey, each ended by CR: the main commands, then the quick reminders. Built
    // only when registering, so with hotkeys off they keep what they had (empty at start).
    QString MainHotkeysText() const { return m_mainText; }
    QString QuickHotkeysText() const { return m_quickText; }

private:
    void BuildHotkeyHintTexts(const Table& table);
    void HotkeyMessage(int id);

    GlobalHotkeys& m_hotkeys;
    CommandTable& m_commands;
    QString m_mainText;
    QString m_quickText;
};
