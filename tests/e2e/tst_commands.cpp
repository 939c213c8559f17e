#include "ClockOnDisplay.h"
#include "HotkeyPresses.h"

#include <QtTest>

// The real program's commands on a private desktop: the Exit hotkey pressed while another
// program has the focus, and the popup menu on the right button.
class TestCommands : public QObject {
    Q_OBJECT

    static XDisplay::Options withWindowManager() {
        XDisplay::Options options;
        options.windowManager = true;
        return options;
    }

private slots:
    void init() { QFile::remove(ProgramProcess::settingsFile()); }

    void exitHotkeyEndsTheProgramAndSaves() {
        ProgramProcess::writeSettings("[Options]\nHotKey6=24699\nHotKeys=1\nShadowX=abc\n");
        ClockOnDisplay desk(withWindowManager());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        HotkeyPresses keys(desk.display());
        QVERIFY2(keys.focusOtherProgram(), qPrintable(keys.failure()));
        QVERIFY(keys.press("shift+ctrl+F12"));
        QCOMPARE(desk.program().waitForExit(), 0);
        QCOMPARE(ProgramProcess::option("ShadowX"),
                 QString("4")); // the settings were saved on the way out
        QCOMPARE(ProgramProcess::option("HotKey6"), QString("24699"));
    }

    // With hotkeys off the press goes on to the focused program: nothing held it back for the
    // clock, so the clock has nothing to act on, however late it would.
    void hotkeysOffLeaveTheKeyAlone() {
        ProgramProcess::writeSettings("[Options]\nHotKey6=24699\nHotKeys=0\n");
        ClockOnDisplay desk(withWindowManager());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        HotkeyPresses keys(desk.display());
        QVERIFY2(keys.focusOtherProgram(), qPrintable(keys.failure()));
        QVERIFY(keys.press("shift+ctrl+F12"));
        QVERIFY(keys.waitUntilOtherSees("F12"));
        QCOMPARE(desk.program().process().state(), QProcess::Running);
        QCOMPARE(desk.program().exit(), 0);
    }

    void rightButtonOpensTheMenu() {
        ClockOnDisplay desk(withWindowManager());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const std::optional<XDisplay::Window> clock = desk.clockWindow();
        QVERIFY2(clock, qPrintable(desk.describeClock()));
        const XDisplay& x = desk.display();
        // A glyph pixel: the region is cut to the text, so the pointer must be on it.
        const QImage shot = x.screenshot();
        const QPoint glyph = ClockOnDisplay::GlyphPixel(shot, clock->geometry);
        QVERIFY(!glyph.isNull());
        // The menu opens below the pointer, over what was plain desktop.
        const QPoint below = glyph + QPoint(40, 120);
        QCOMPARE(QColor(shot.pixel(below)), x.desktopColor());
        QVERIFY(x.run("xdotool", {"mousemove", QString::number(glyph.x()),
                                  QString::number(glyph.y()), "click", "3"})
                    .ok());
        QVERIFY(XDisplay::waitFor(
            [&] { return QColor(x.screenshot().pixel(below)) != x.desktopColor(); },
            ClockOnDisplay::kWindowTimeout));
        QCOMPARE(desk.program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
