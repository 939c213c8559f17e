#include "ClockOnDisplay.h"
#include "timers/TimersFile.h"
#include "util/DateTimeValue.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QtTest>
#include <csignal>

// The real program with a countdown in its timers file that runs out a few seconds after the
// start: the "Timer" box, and the file holding the timer as finished.
class TestTimers : public QObject {
    Q_OBJECT

    static QString timersFile() {
        return QDir(ProgramProcess::programFolder()).filePath(QStringLiteral("timers.ini"));
    }

    static XDisplay::Options withWindowManager() {
        XDisplay::Options options;
        options.windowManager = true;
        return options;
    }

    // The right button on a glyph of the clock (its region is cut to the text), then the
    // menu's "E&xit" by its key.
    static bool exitFromTheMenu(const ClockOnDisplay& desk) {
        const std::optional<XDisplay::Window> clock = desk.clockWindow();
        if (!clock)
            return false;
        const XDisplay& x = desk.display();
        const QImage shot = x.screenshot();
        const QPoint glyph = ClockOnDisplay::GlyphPixel(shot, clock->geometry);
        if (glyph.isNull())
            return false;
        // The menu opens below the pointer, over what was plain desktop.
        const QPoint below = glyph + QPoint(40, 120);
        if (!x.run("xdotool", {"mousemove", QString::number(glyph.x()), QString::number(glyph.y()),
                               "click", "3"})
                 .ok())
            return false;
        if (!XDisplay::waitFor(
                [&] { return QColor(x.screenshot().pixel(below)) != QColor(shot.pixel(below)); },
                ClockOnDisplay::kWindowTimeout))
            return false;
        return x.run("xdotool", {"key", "x"}).ok();
    }

private slots:
    // Started with eight seconds left. However slow the start, the countdown finishes: at its
    // end, or at the first tick when it ran out before the program was up.
    void countdownFinishesInTheRealProgram() {
        TimerRec tea;
        tea.Mode = TimerRec::Countdown;
        tea.Running = 1;
        tea.Value = tea.InitialValue = DateTimeValues::EncodeTime(0, 0, 8);
        tea.StartedAt = DateTimeValues::FromQDateTime(QDateTime::currentDateTime());
        tea.Caption = QStringLiteral("Tea is ready");
        QVERIFY(TimersFile::SaveTimers(timersFile(), {tea}, QLocale::system()));
        const QDateTime end = QDateTime::currentDateTime().addSecs(8);

        ClockOnDisplay desk(withWindowManager());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        const auto boxes = [&] { return desk.display().visibleTopLevels(QStringLiteral("Timer")); };
        QVERIFY2(XDisplay::waitFor([&] { return boxes().size() == 1; }, 60000),
                 qPrintable(desk.describeClock()));
        // Never before its last two seconds.
        QVERIFY(QDateTime::currentDateTime() >= end.addSecs(-2));
        QFile file(timersFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TimerList stored = TimersFile::Parse(file.readAll(), QLocale::system());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].Running, 0);
        QCOMPARE(stored[0].Caption, tea.Caption);

        const QString id = QString::number(boxes().first().id);
        for (const QStringList& command :
             {QStringList{"windowfocus", "--sync", id}, QStringList{"key", "Return"}}) {
            const XDisplay::Result done = desk.display().run("xdotool", command);
            QVERIFY2(done.ok(), done.err.constData());
        }
        QVERIFY(
            XDisplay::waitFor([&] { return boxes().isEmpty(); }, ClockOnDisplay::kWindowTimeout));
        // The finished timer is shown in its list.
        QVERIFY(XDisplay::waitFor(
            [&] { return desk.display().visibleTopLevels(QStringLiteral("Timers")).size() == 1; },
            ClockOnDisplay::kWindowTimeout));
        QCOMPARE(desk.program().exit(), 0);
    }

    // With the timers list shown, Exit (from the menu or by a signal) keeps it shown for the next
    // start, and the end of the desktop session ends the program without saving anything.
    void endsWithTheListShown_data() {
        QTest::addColumn<int>("signalNumber"); // 0: Exit from the popup menu
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("Exit from the menu") << 0 << QByteArray("TimerVisible=1");
        QTest::newRow("Exit by signal") << int(SIGINT) << QByteArray("TimerVisible=1");
        QTest::newRow("end of the session") << int(SIGTERM) << QByteArray();
    }
    void endsWithTheListShown() {
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, saved);
        QFile::remove(timersFile());
        const QByteArray settings("[Options]\nTimerVisible=1\n");
        ProgramProcess::writeSettings(settings);
        ClockOnDisplay desk(withWindowManager());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
        QVERIFY(XDisplay::waitFor(
            [&] { return desk.display().visibleTopLevels(QStringLiteral("Timers")).size() == 1; },
            ClockOnDisplay::kWindowTimeout));
        if (signalNumber == 0)
            QVERIFY(exitFromTheMenu(desk));
        else
            desk.program().signal(signalNumber);
        QCOMPARE(desk.program().waitForExit(), 0);
        if (saved.isEmpty())
            QCOMPARE(ProgramProcess::settingsBytes(), settings);
        else
            QVERIFY2(ProgramProcess::settingsBytes().contains(saved),
                     ProgramProcess::settingsBytes().constData());
    }
};

QTEST_GUILESS_MAIN(TestTimers)
#include "tst_timers.moc"
