#include "ClockMenu.h"

#include <QtTest>

// The popup menu against its table: order, captions, separators, submenus, checks and tags.
class TestClockMenu : public QObject {
    Q_OBJECT

    // One line per item: "caption|flags", submenu items indented by two blanks. Flags: c check
    // item, d default, i picture, x enabled, t<n> tag, b column break, k<shortcut>.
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
            if (a->property("columnBreak").toBool())
                flags += 'b';
            if (!a->shortcut().isEmpty())
                flags += 'k' + a->shortcut().toString();
            out << indent + a->text() + '|' + flags;
            if (a->menu())
                describe(a->menu(), indent + "  ", out);
        }
    }

private slots:
    void structure() {
        ClockMenu menu;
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
            "  30 min|t30b",
            "  45 min|t45",
            "  1 &hour|t59",
            "  &Custom...|",
            "New &Timer...|i",
            "Show Timers List|c",
            "-",
            "&New Alarm...|i",
            "&Calendar...|i",
            "Adjust the time|x",
            "  Via the Internet...|",
            "  Via the &Control Panel...|",
            "&Options...|di",
            "-",
            "&Lock position|cx",
            "Hidden|cx",
            "E&xit|ix",
        };
        QCOMPARE(items, expected);
        QCOMPARE(menu.BrowseCalendar1->toolTip(),
                 QString("To call a Calendar window quickly - just press Alt+Ctrl+C"));
        QCOMPARE(menu.quickReminders().last(), menu.N1hour1);
    }
};

QTEST_MAIN(TestClockMenu)
#include "tst_clockmenu.moc"
