/*
 * Defines the static table of commands (captions, icons, shortcuts, hotkey indices and guard
 * flags) and a CommandTable object that builds one QAction per row and routes every trigger
 * through one dispatch. The rows stand in the order of the Command enumeration, so a command's
 * value indexes rows(), m_actions and m_handlers alike. Handlers are attached later with
 * setHandler, which also enables the action. run and runHotkey both go through runGuarded, which
 * drops a guarded command while m_dialogBusy is set and holds that flag, through BusyScope, while
 * a guarded handler runs.
 */
#include "app/CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QVariant>
#include <algorithm>

namespace {

// Builds a table row with only the fields that differ from the defaults spelled out.
struct Row {
    // The CommandInfo being built. Each setter changes one field and returns the row so calls
    // chain; the conversion below lets a chain stand directly in the vector's initialiser list.
    CommandInfo info;
    Row(Command id, const char* name, const char* caption) : info{id, name, caption} {}
    // The comma operator assigns the field and then yields the row itself.
    Row& in(Submenu submenu) { return info.submenu = submenu, *this; }
    Row& separated() { return info.separatorBefore = true, *this; }
    Row& checkable() { return info.checkable = true, *this; }
    Row& hidden() { return info.hidden = true, *this; }
    Row& byDefault() { return info.isDefault = true, *this; }
    Row& guarded() { return info.guarded = true, *this; }
    Row& minutes(int m) { return info.minutes = m, *this; }
    Row& icon(const char* name) { return info.icon = name, *this; }
    Row& shortcut(const char* keys) { return info.shortcut = keys, *this; }
    Row& toolTip(const char* text) { return info.toolTip = text, *this; }
    // The hint popup shows the page's caption unless it has a shorter one of its own.
    Row& hotkey(int index, const char* caption, const char* hintCaption = nullptr) {
        info.hotkey = index;
        info.hotkeyCaption = caption;
        // For example, SyncViaInternet is labelled "Synchronization:" on the hotkeys page but
        // "Synchronize:" in the hint popup.
        info.hintCaption = hintCaption ? hintCaption : caption;
        return *this;
    }
    Row& unguardedFromHotkey() { return info.hotkeyUnguarded = true, *this; }
    operator CommandInfo() const { return info; }
};

using C = Command;
using S = Submenu;

} // namespace

const std::vector<CommandInfo>& CommandTable::rows() {
    // Built once, on first use. info() indexes this vector by enumeration value, so a row must
    // never move out of Command order. Hotkeys 0 to 6 (Options, NewAlarm, NewTimer, Calendar,
    // SyncViaInternet, DateTimeSettings, Exit) are the main ones and 7 to 13 the quick reminders,
    // matching MainHotkeyCount. HintController looks up every index below HotkeyCount without a
    // null check, so each such index needs a row. QT_TR_NOOP only marks the texts; text()
    // translates them.
    static const std::vector<CommandInfo> table = {
        Row(C::About, "About1", QT_TR_NOOP("&About...")).icon("about").guarded(),
        Row(C::HelpIndex, "Index1", QT_TR_NOOP("Index")).in(S::Help).shortcut("F1"),
        Row(C::HomePage, "Velmonthomepage1", QT_TR_NOOP("Velmont home page...")).in(S::Help),
        Row(C::CheckForNewVersion, "Checkfornewversion1", QT_TR_NOOP("Check for new version..."))
            .in(S::Help)
            .separated()
            .guarded(),
        Row(C::Quick5, "Fiveminutes1", QT_TR_NOOP("5 min"))
            .in(S::QuickReminder)
            .minutes(5)
            .hotkey(7, QT_TR_NOOP("5 min:")),
        Row(C::Quick10, "N10minutes1", QT_TR_NOOP("1&0 min"))
            .in(S::QuickReminder)
            .minutes(10)
            .hotkey(8, QT_TR_NOOP("10 min:")),
        Row(C::Quick15, "N15minutes1", QT_TR_NOOP("&15 min"))
            .in(S::QuickReminder)
            .minutes(15)
            .hotkey(9, QT_TR_NOOP("15 min:")),
        Row(C::Quick20, "N251", QT_TR_NOOP("20 min"))
            .in(S::QuickReminder)
            .minutes(20)
            .hotkey(10, QT_TR_NOOP("20 min:")),
        // A menu here has one column: a separator stands where the second would begin.
        Row(C::Quick30, "N301", QT_TR_NOOP("30 min"))
            .in(S::QuickReminder)
            .separated()
            .minutes(30)
            .hotkey(11, QT_TR_NOOP("30 min:")),
        Row(C::Quick45, "N451", QT_TR_NOOP("45 min"))
            .in(S::QuickReminder)
            .minutes(45)
            .hotkey(12, QT_TR_NOOP("45 min:")),
        Row(C::Quick60, "N1hour1", QT_TR_NOOP("1 &hour"))
            .in(S::QuickReminder)
            .minutes(59)
            .hotkey(13, QT_TR_NOOP("1 hour:")),
        Row(C::CustomTimer, "Custom1", QT_TR_NOOP("&Custom...")).in(S::QuickReminder).guarded(),
        Row(C::NewTimer, "Setnewtimer1", QT_TR_NOOP("New &Timer..."))
            .icon("timer")
            .guarded()
            .hotkey(2, QT_TR_NOOP("New Timer:"))
            .unguardedFromHotkey(),
        Row(C::ShowTimersList, "Showtimeslist1", QT_TR_NOOP("Show Timers List")).checkable(),
        Row(C::NewAlarm, "Addalarm1", QT_TR_NOOP("&New Alarm..."))
            .separated()
            .icon("alarm")
            .guarded()
            .hotkey(1, QT_TR_NOOP("New Alarm:"))
            .unguardedFromHotkey(),
        // Shown while a snooze is pending, with the time of the next one.
        Row(C::CancelSnooze, "CancelSnooze1", QT_TR_NOOP("Cancel snooze")).hidden(),
        Row(C::Calendar, "BrowseCalendar1", QT_TR_NOOP("&Calendar..."))
            .icon("calendar")
            .guarded()
            .toolTip(QT_TR_NOOP("To call a Calendar window quickly - just press Alt+Ctrl+C"))
            .hotkey(3, QT_TR_NOOP("Calendar:")),
        Row(C::SyncViaInternet, "Internettimesynchronization1", QT_TR_NOOP("Via the Internet..."))
            .in(S::AdjustTime)
            .guarded()
            .hotkey(4, QT_TR_NOOP("Synchronization:"), QT_TR_NOOP("Synchronize:")),
        Row(C::DateTimeSettings, "AdjusttimeviaControlPanel1",
            QT_TR_NOOP("Via the &Control Panel..."))
            .in(S::AdjustTime)
            .hotkey(5, QT_TR_NOOP("Adjust Date/Time:"), QT_TR_NOOP("DateTime:")),
        Row(C::Options, "TimeandDateformat1", QT_TR_NOOP("&Options..."))
            .icon("options")
            .byDefault()
            .guarded()
            .hotkey(0, QT_TR_NOOP("Options:")),
        Row(C::LockPosition, "Lockid1", QT_TR_NOOP("&Lock position")).separated().checkable(),
        Row(C::Hidden, "Hide1", QT_TR_NOOP("Hidden")).checkable(),
        Row(C::Exit, "Exit1", QT_TR_NOOP("E&xit")).icon("exit").hotkey(6, QT_TR_NOOP("Exit:")),
    };
    return table;
}

const std::vector<SubmenuInfo>& CommandTable::submenus() {
    // Each submenu's caption and whether a separator comes before it; AdjustTime has none.
    static const std::vector<SubmenuInfo> table = {
        {Submenu::Help, QT_TR_NOOP("&Help"), true},
        {Submenu::QuickReminder, QT_TR_NOOP("&Quick Reminder"), true},
        {Submenu::AdjustTime, QT_TR_NOOP("Adjust the time"), false},
    };
    return table;
}

const CommandInfo& CommandTable::info(Command command) {
    // No bounds check; this relies on the order asserted in the constructor.
    return rows()[size_t(command)];
}

const CommandInfo* CommandTable::hotkeyCommand(int index) {
    // Null both for an index out of range and for one that no row claims; if two rows had the same
    // index, the first would win.
    if (index < 0 || index >= HotkeyCount)
        return nullptr;
    const auto& table = rows();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [index](const CommandInfo& row) { return row.hotkey == index; });
    return it == table.end() ? nullptr : &*it;
}

QString CommandTable::text(const char* tableText) {
    // Translates under the fixed context "CommandTable"; a text with no translation comes back as
    // given.
    return QCoreApplication::translate("CommandTable", tableText);
}

CommandTable::CommandTable(QObject* parent) : QObject(parent) {
    for (const CommandInfo& row : rows()) {
        // Checked in debug builds only.
        Q_ASSERT(&row == &info(row.id)); // the rows stand in the order of the enumeration
        auto* action = new QAction(text(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setCheckable(row.checkable);
        action->setVisible(!row.hidden);
        // Every action starts disabled; setHandler enables it.
        action->setEnabled(false);
        if (row.icon)
            action->setIcon(QIcon(QStringLiteral(":/icons/menu/%1.png").arg(row.icon)));
        if (row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        if (row.toolTip)
            action->setToolTip(text(row.toolTip));
        // Only the quick reminders carry data (their minutes); rows with 0 set none.
        if (row.minutes)
            action->setData(row.minutes);
        const Command id = row.id;
        // A menu click goes through run, so the guard applies to clicks too.
        connect(action, &QAction::triggered, this, [this, id] { run(id); });
        m_actions.push_back(action);
    }
    // One empty handler slot per action, indexed by command value.
    m_handlers.resize(m_actions.size());
}

CommandTable::~CommandTable() = default;

QAction* CommandTable::action(Command command) const {
    return m_actions[size_t(command)];
}

void CommandTable::setHandler(Command command, std::function<void()> handler) {
    // Passing an empty function disables the action again.
    action(command)->setEnabled(bool(handler));
    m_handlers[size_t(command)] = std::move(handler);
}

void CommandTable::run(Command command) {
    runGuarded(command, info(command).guarded);
}

void CommandTable::runHotkey(int index) {
    const CommandInfo* row = hotkeyCommand(index);
    // A hotkey is dropped while a dialog is up, even when its command is unguarded; an unknown
    // index is ignored too.
    if (!row || m_dialogBusy)
        return;
    // Emitted only when the hotkey is taken, before its handler runs.
    emit hotkeyDispatch();
    m_hotkeyDispatching = true;
    // NewAlarm and NewTimer are guarded from the menu but run without the guard from their
    // hotkeys.
    runGuarded(row->id, row->guarded && !row->hotkeyUnguarded);
    m_hotkeyDispatching = false;
}

void CommandTable::runGuarded(Command command, bool guarded) {
    // A copy: the handler may replace itself while it runs.
    const std::function<void()> handler = m_handlers[size_t(command)];
    // A command with no handler does nothing, even after a hotkey has already emitted
    // hotkeyDispatch.
    if (!handler)
        return;
    // An unguarded run neither checks nor sets the busy flag.
    if (!guarded) {
        handler();
        return;
    }
    if (m_dialogBusy)
        return;
    // Busy for the whole handler, so a guarded command triggered from inside it is dropped; the
    // earlier value is put back when the handler returns.
    const BusyScope busy(*this);
    handler();
}
