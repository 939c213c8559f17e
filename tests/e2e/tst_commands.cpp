#include "ProgramProcess.h"
#include "XDisplay.h"

#include <QSettings>
#include <QtTest>

// The real program's commands on a private desktop: the Exit hotkey pressed while another
// program has the focus, and the popup menu on the right button.
class TestCommands : public QObject {
    Q_OBJECT

    // Starts the clock and another program that takes the keyboard focus.
    static void startClockAndEditor(XDisplay& x, ProgramProcess& program, QProcess& other) {
        QVERIFY2(x.isReady(), qPrintable(x.error()));
        program.startAndWaitForMarker();
        QVERIFY(XDisplay::waitFor([&] { return !x.visibleTopLevels("Horvel").isEmpty(); }, 20000));
        other.setProcessEnvironment(x.environment());
        other.start("xmessage", {"-name", "other", "-center", "another program"});
        QVERIFY(other.waitForStarted(10000));
        QVERIFY(XDisplay::waitFor([&] { return !x.visibleTopLevels("other").isEmpty(); }, 20000));
        const auto editor = x.visibleTopLevels("other").first();
        QVERIFY(x.run("xdotool", {"windowactivate", "--sync", QString::number(editor.id)}).ok());
    }

private slots:
    void init() { QFile::remove(ProgramProcess::settingsFile()); }

    void exitHotkeyEndsTheProgramAndSaves() {
        ProgramProcess::writeSettings("[Options]\nHotKey6=24699\nHotKeys=1\nShadowX=abc\n");
        XDisplay x({true, false});
        ProgramProcess program(QStringLiteral("xcb"), x.name());
        QProcess other;
        startClockAndEditor(x, program, other);
        QVERIFY(x.run("xdotool", {"key", "shift+ctrl+F12"}).ok());
        QCOMPARE(program.waitForExit(20000), 0);
        QCOMPARE(ProgramProcess::option("ShadowX"),
                 QString("4")); // the settings were saved on the way out
        QCOMPARE(ProgramProcess::option("HotKey6"), QString("24699"));
        other.kill();
        other.waitForFinished();
    }

    void hotkeysOffLeaveTheKeyAlone() {
        ProgramProcess::writeSettings("[Options]\nHotKey6=24699\nHotKeys=0\n");
        XDisplay x({true, false});
        ProgramProcess program(QStringLiteral("xcb"), x.name());
        QProcess other;
        startClockAndEditor(x, program, other);
        QVERIFY(x.run("xdotool", {"key", "shift+ctrl+F12"}).ok());
        QVERIFY(!program.process().waitForFinished(2000));
        program.signal(SIGINT);
        QCOMPARE(program.waitForExit(), 0);
        other.kill();
        other.waitForFinished();
    }

    void rightButtonOpensTheMenu() {
        XDisplay x({true, false});
        QVERIFY2(x.isReady(), qPrintable(x.error()));
        ProgramProcess program(QStringLiteral("xcb"), x.name());
        program.startAndWaitForMarker();
        QVERIFY(XDisplay::waitFor([&] { return !x.visibleTopLevels("Horvel").isEmpty(); }, 20000));
        const XDisplay::Window clock = x.visibleTopLevels("Horvel").first();
        // A glyph pixel: the region is cut to the text, so the pointer must be on it.
        const QImage shot = x.screenshot();
        QPoint glyph;
        for (int y = clock.geometry.top(); y <= clock.geometry.bottom() && glyph.isNull(); ++y)
            for (int xx = clock.geometry.left(); xx <= clock.geometry.right(); ++xx)
                if (qGray(shot.pixel(xx, y)) > 230) {
                    glyph = QPoint(xx, y);
                    break;
                }
        QVERIFY(!glyph.isNull());
        // The menu opens below the pointer, over what was plain desktop.
        const QPoint below = glyph + QPoint(40, 120);
        QCOMPARE(QColor(shot.pixel(below)), x.desktopColor());
        QVERIFY(x.run("xdotool", {"mousemove", QString::number(glyph.x()),
                                  QString::number(glyph.y()), "click", "3"})
                    .ok());
        QVERIFY(XDisplay::waitFor(
            [&] { return QColor(x.screenshot().pixel(below)) != x.desktopColor(); }, 20000));
        program.signal(SIGINT);
        QCOMPARE(program.waitForExit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
