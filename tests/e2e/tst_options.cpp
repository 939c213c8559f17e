#include "ClockOnDisplay.h"

#include <QtTest>

// The Options dialog of the real program on a private desktop: opened by a double click on the
// clock and by its hotkey, a new format typed in and applied by Enter, Esc to close.
class TestOptions : public QObject {
    Q_OBJECT

    static bool key(ClockOnDisplay& desk, const QStringList& arguments) {
        return desk.display().run(QStringLiteral("xdotool"), arguments).ok();
    }
    static bool optionsShown(ClockOnDisplay& desk) {
        return !desk.display().visibleTopLevels(QStringLiteral("Options")).isEmpty();
    }

private slots:
    void formatFromTheDialogReachesClockAndFile() {
        // The Background style fills the whole rectangle, so any point of it takes the clicks.
        ProgramProcess::writeSettings("[Options]\nTimerStyle=1\nHotKey0=24699\n");
        XDisplay::Options options;
        options.windowManager = true;
        ClockOnDisplay desk(options);
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const XDisplay::Window clock = *desk.clockWindow();
        const QPoint middle = clock.geometry.center();
        // A double click as a hand makes it: the window manager's move loop, which the first
        // press starts, needs to see that button go up before the second press.
        QVERIFY(key(desk, {"mousemove", QString::number(middle.x()), QString::number(middle.y()),
                           "mousedown", "1", "sleep", "0.15", "mouseup", "1", "sleep", "0.1",
                           "mousedown", "1", "sleep", "0.1", "mouseup", "1"}));
        QVERIFY2(XDisplay::waitFor([&] { return optionsShown(desk); }, 30000),
                 "no Options dialog after a double click");

        // To the Interface page, whose first field is the format box; Enter there applies.
        QVERIFY(key(desk, {"key", "ctrl+Tab", "ctrl+a"}));
        QVERIFY(key(desk, {"type", "--delay", "50", "hh:mm"}));
        QVERIFY(key(desk, {"key", "Return"}));
        QVERIFY2(XDisplay::waitFor(
                     [&] {
                         const auto now = desk.clockWindow();
                         return now && now->geometry.width() < clock.geometry.width() / 2;
                     },
                     30000),
                 qPrintable(desk.describeClock()));
        QVERIFY(optionsShown(desk)); // Enter in the format box applies, it does not close
        QVERIFY(key(desk, {"key", "Escape"}));
        QVERIFY(XDisplay::waitFor([&] { return !optionsShown(desk); }, 30000));

        // The hotkey opens it again: the guard was cleared when it closed.
        QVERIFY(key(desk, {"key", "shift+ctrl+F12"}));
        QVERIFY(XDisplay::waitFor([&] { return optionsShown(desk); }, 30000));
        QVERIFY(key(desk, {"key", "Escape"}));
        QVERIFY(XDisplay::waitFor([&] { return !optionsShown(desk); }, 30000));

        QCOMPARE(desk.program().exit(), 0);
        QCOMPARE(ProgramProcess::option("TimeandDateFormat"), QString("hh:mm"));
    }
};

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
