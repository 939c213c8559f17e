#include "app/ClockMenu.h"
#include "app/CommandTable.h"

#include <QtTest>

// The command table and the popup menu laid out from it: order, captions, separators, submenus,
// checks and tags; a command is enabled exactly while it has work to do.
class TestClockMenu : public QObject {
    Q_OBJECT

    // One line per item: "caption|flags", submenu items indented by two blanks. Flags: c check
    // item, d default, i picture, x enabled, t<n> tag, k<shortcut>, h hidden.
    static void describe(const QMenu* menu, const QString& indent, QStringList& out) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                out << indent + "-";
                continue;
            }
            QString flags;
            if (a->isCheckable())
                flags += 'c';
            if (menu->defaultAction() == a)
                flags += 'd';
            if (!a->icon().isNull())
                flags += 'i';
            if (a->isEnabled())
                flags += 'x';
            if (a->data().isValid())
                flags += 't' + a->data().toString();
            if (!a->shortcut().isEmpty())
                flags += 'k' + a->shortcut().toString();
            if (!a->isVisible())
                flags += 'h';
            out << indent + a->text() + '|' + flags;
            if (a->menu())
                describe(a->menu(), indent + "  ", out);
        }
    }

private slots:
    void structure() {
        CommandTable commands;
        for (const Command c : {Command::Exit, Command::HomePage, Command::LockPosition})
            commands.setHandler(c, [] {});
        ClockMenu menu(commands);
        QStringList items;
        describe(&menu, "", items);
        const QStringList expected = {
            "&About...|i",
            "-",
            "&Help|x",
            "  Index|kF1",
            "  Velmont home page...|x",
            "  -",
            "  Check for new version...|",
            "-",
            "&Quick Reminder|x",
            "  5 min|t5",
            "  1&0 min|t10",
            "  &15 min|t15",
            "  20 min|t20",
            "  -", // where a second column would start
            "  30 min|t30",
            "  45 min|t45",
            "  1 &hour|t59",
            "  &Custom...|",
            "New &Timer...|i",
            "Show Timers List|c",
            "-",
            "&New Alarm...|i",
            "Cancel snooze|h", // shown while a snooze is pending
            "&Calendar...|i",
            "Adjust the time|x",
            "  Via the Internet...|",
            "  Via the &Control Panel...|",
            "&Options...|di",
            "-",
            "&Lock position|cx",
            "Hidden|c",
            "E&xit|ix",
        };
        QCOMPARE(items, expected);
        QCOMPARE(commands.action(Command::Calendar)->toolTip(),
                 QString("To call a Calendar window quickly - just press Alt+Ctrl+C"));
        QCOMPARE(commands.action(Command::Quick60)->objectName(), QString("N1hour1"));
    }

    // Each of the fourteen hotkeys leads to one command, the table's order being the menu's.
    void hotkeyTable() {
        QStringList captions;
        for (int n = 0; n < HotkeyCount; ++n) {
            const CommandInfo* row = CommandTable::hotkeyCommand(n);
            QVERIFY(row);
            captions << QString::fromUtf8(row->name);
        }
        QCOMPARE(captions,
                 (QStringList{"TimeandDateformat1", "Addalarm1", "Setnewtimer1", "BrowseCalendar1",
                              "Internettimesynchronization1", "AdjusttimeviaControlPanel1", "Exit1",
                              "Fiveminutes1", "N10minutes1", "N15minutes1", "N251", "N301", "N451",
                              "N1hour1"}));
        QVERIFY(!CommandTable::hotkeyCommand(14));
        QVERIFY(!CommandTable::hotkeyCommand(-1));
        for (const CommandInfo& row : CommandTable::rows())
            QCOMPARE(&CommandTable::info(row.id), &row);
    }

    // The guard: a guarded command inside another is dropped; an unguarded one runs; a hotkey
    // sets its flag, and does nothing while a dialog is up or for a command without work.
    void dispatch() {
        CommandTable commands;
        QStringList ran;
        commands.setHandler(Command::Calendar, [&] {
            ran << QString("calendar%1").arg(commands.hotkeyDispatching() ? " by hotkey" : "");
            commands.run(Command::About);            // guarded: dropped
            commands.runHotkey(7);                   // hotkeys too
            commands.run(Command::DateTimeSettings); // unguarded: runs
        });
        commands.setHandler(Command::About, [&] { ran << "about"; });
        commands.setHandler(Command::DateTimeSettings, [&] { ran << "datetime"; });
        commands.setHandler(Command::Quick5, [&] { ran << "5 min"; });
        QSignalSpy toFront(&commands, &CommandTable::hotkeyDispatch);
        commands.run(Command::Calendar);
        commands.runHotkey(3);
        commands.runHotkey(7);
        commands.runHotkey(4); // no work yet: nothing
        QCOMPARE(ran,
                 (QStringList{"calendar", "datetime", "calendar by hotkey", "datetime", "5 min"}));
        QCOMPARE(toFront.count(), 3);
        QVERIFY(!commands.dialogBusy());
        QVERIFY(!commands.action(Command::SyncViaInternet)->isEnabled());
        commands.setHandler(Command::About, {});
        QVERIFY(!commands.action(Command::About)->isEnabled());
    }

    // The busy scope holds the guard while it lives and puts back what it found: a scope inside
    // a guarded command or inside another scope leaves the guard up when it ends.
    void busyScope() {
        CommandTable commands;
        QStringList ran;
        commands.setHandler(Command::About, [&] { ran << "about"; });
        commands.setHandler(Command::Quick5, [&] { ran << "5 min"; });
        commands.setHandler(Command::Calendar, [&] {
            {
                const CommandTable::BusyScope inner(commands);
                QVERIFY(commands.dialogBusy());
            }
            QVERIFY(commands.dialogBusy());
            ran << "calendar";
        });
        {
            const CommandTable::BusyScope outer(commands);
            QVERIFY(commands.dialogBusy());
            {
                const CommandTable::BusyScope nested(commands);
                QVERIFY(commands.dialogBusy());
            }
            QVERIFY(commands.dialogBusy());
            commands.run(Command::About); // guarded: dropped while the scope lives
            commands.runHotkey(7);        // hotkeys too
        }
        QVERIFY(!commands.dialogBusy());
        commands.run(Command::Calendar);
        QVERIFY(!commands.dialogBusy());
        commands.run(Command::About);
        QCOMPARE(ran, (QStringList{"calendar", "about"}));
    }
};

QTEST_MAIN(TestClockMenu)
#include "tst_clockmenu.moc"
