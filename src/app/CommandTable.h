#pragma once

#include "settings/HotkeyWords.h"

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

class QAction;

// Every command of the clock, reached from the popup menu and, for some, from a global hotkey, a
// click on the clock or the tray icon.
enum class Command {
    About,
    HelpIndex,
    HomePage,
    CheckForNewVersion,
    Quick5,
    Quick10,
    Quick15,
    Quick20,
    Quick30,
    Quick45,
    Quick60,
    CustomTimer,
    NewTimer,
    ShowTimersList,
    NewAlarm,
    CancelSnooze,
    Calendar,
    SyncViaInternet,
    DateTimeSettings,
    Options,
    LockPosition,
    Hidden,
    Exit,
};

// The submenus of the popup menu.
enum class Submenu { None, Help, QuickReminder, AdjustTime };

// One row of the command table: everything the menu, the hotkeys, the tray and the hint popup
// need to know of a command.
struct CommandInfo {
    Command id;
    const char* name;    // the menu item's name, also its action's object name
    const char* caption; // as the menu shows it, in English: text() translates the table's texts
    Submenu submenu = Submenu::None;
    bool separatorBefore = false; // in its own menu
    bool checkable = false;
    bool hidden = false;        // until the session shows it: an item only some states have
    bool isDefault = false;     // shown in bold; what a double click on the clock runs
    bool guarded = false;       // dropped while a dialog opened from the clock is up
    int minutes = 0;            // a quick reminder's tag; 59 stands for one hour
    const char* icon = nullptr; // in :/icons/menu/
    const char* shortcut = nullptr;
    const char* toolTip = nullptr;
    int hotkey = -1;                     // its index in the hotkey table
    bool hotkeyUnguarded = false;        // from its hotkey the command runs without the guard
    const char* hotkeyCaption = nullptr; // its hotkey's label on the Options dialog's hotkeys page
    const char* hintCaption = nullptr;   // its hotkey's line in the hint popup
};

struct SubmenuInfo {
    Submenu id;
    const char* caption;
    bool separatorBefore;
};

// The command table: one QAction per command and the one dispatch with its guard. A command's
// action is enabled exactly while it has a handler: one whose window is not built yet stays
// disabled, and its hotkey does nothing.
class CommandTable : public QObject {
    Q_OBJECT

public:
    static constexpr int MainHotkeyCount = 7; // of HotkeyCount; the rest are the quick reminders

    explicit CommandTable(QObject* parent = nullptr);
    ~CommandTable() override;

    // In menu order.
    static const std::vector<CommandInfo>& rows();
    static const std::vector<SubmenuInfo>& submenus();
    static const CommandInfo& info(Command command);
    // The command of hotkey `index`, or nullptr for an index outside the table.
    static const CommandInfo* hotkeyCommand(int index);
    // A caption, tooltip or hotkey caption of the tables in the user's language.
    static QString text(const char* tableText);

    QAction* action(Command command) const;
    void setHandler(Command command, std::function<void()> handler);

    // Runs the command as a menu click does, under its guard. A guarded command while a dialog
    // opened from the clock is up is dropped, not queued.
    void run(Command command);
    // Runs the command of hotkey `index`, unless a dialog opened from the clock is up.
    void runHotkey(int index);

    // Set while a dialog opened from the clock is up.
    bool dialogBusy() const { return m_dialogBusy; }
    // Marks a dialog opened from the clock as up for its lifetime, for the dialogs opened outside
    // the guard (the unguarded hotkeys' commands, the start-up synchronisation). It puts back what
    // it found: a dialog that was already up keeps its guard.
    class BusyScope {
    public:
        explicit BusyScope(CommandTable& commands)
            : m_commands(commands), m_previous(std::exchange(commands.m_dialogBusy, true)) {}
        ~BusyScope() { m_commands.m_dialogBusy = m_previous; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        CommandTable& m_commands;
        bool m_previous;
    };

    // Set while a command runs because of a hotkey, whose own modifiers may include Shift.
    bool hotkeyDispatching() const { return m_hotkeyDispatching; }

signals:
    // A hotkey's command is about to run: the clock comes to the front.
    void hotkeyDispatch();

private:
    void runGuarded(Command command, bool guarded);

    std::vector<QAction*> m_actions;
    std::vector<std::function<void()>> m_handlers;
    bool m_dialogBusy = false;
    bool m_hotkeyDispatching = false;
};
