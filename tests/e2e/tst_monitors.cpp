#include "ClockOnDisplay.h"

#include <QtTest>

// The real program on one screen split into two RandR monitors, LEFT
// (primary) and RIGHT, while they come and go: the clock leaves a monitor that goes for the
// nearest place on the other, comes back when it returns, and saves its place there. Under
// openbox, which moves windows of its own accord when the monitors change, and without a window
// manager.
class TestMonitors : public QObject {
    Q_OBJECT

    static constexpr QSize kScreen{2560, 1024};
    static constexpr QSize kMonitor{1280, 1024};

    static QPoint savedPlace() {
        return QPoint(ProgramProcess::option("Left").toInt(),
                      ProgramProcess::option("Top").toInt());
    }
    static bool xrandr(const XDisplay& display, const QStringList& arguments) {
        const XDisplay::Result result = display.run(QStringLiteral("xrandr"), arguments);
        if (!result.ok())
            qWarning("xrandr %s failed: %s", qPrintable(arguments.join(u' ')),
                     result.err.constData());
        return result.ok();
    }
    // A monitor of half the screen; the left one holds the output, which makes it primary.
    static bool addMonitor(const XDisplay& display, const QString& name, int x,
                           bool primary = false) {
        const QString geometry = QStringLiteral("1280/338x1024/270+%1+0").arg(x);
        return xrandr(display,
                      {QStringLiteral("--setmonitor"), primary ? u'*' + name : name, geometry,
                       x == 0 ? QStringLiteral("screen") : QStringLiteral("none")});
    }
    static bool removeMonitor(const XDisplay& display, const QString& name) {
        return xrandr(display, {QStringLiteral("--delmonitor"), name});
    }
    static void writeSettings(int anchor, QPoint place, const QString& monitor) {
        ProgramProcess::writeSettings(QStringLiteral("[Options]\nAnchor=%1\nLeft=%2\nTop=%3\n"
                                                     "ScreenResolution.x=%4\n"
                                                     "ScreenResolution.y=%5\nMonitor=%6\n")
                                          .arg(anchor)
                                          .arg(place.x())
                                          .arg(place.y())
                                          .arg(kMonitor.width())
                                          .arg(kMonitor.height())
                                          .arg(monitor)
                                          .toUtf8());
    }
    static std::unique_ptr<ClockOnDisplay> splitDesk(bool windowManager = true,
                                                     bool rightIsPrimary = false) {
        XDisplay::Options options;
        options.windowManager = windowManager;
        options.screen = kScreen;
        auto desk = std::make_unique<ClockOnDisplay>(options);
        if (desk->display().isReady() &&
            !(addMonitor(desk->display(), QStringLiteral("LEFT"), 0) &&
              addMonitor(desk->display(), QStringLiteral("RIGHT"), 1280, rightIsPrimary)))
            return nullptr;
        return desk;
    }
    static void addWindowManagerColumn() { QTest::addColumn<bool>("windowManager"); }
    // One row under openbox and one without a window manager.
    static void addWindowManagerRows() {
        addWindowManagerColumn();
        QTest::newRow("openbox") << true;
        QTest::newRow("no window manager") << false;
    }
    static QString withOrWithout(bool windowManager) {
        return windowManager ? QStringLiteral("openbox") : QStringLiteral("no window manager");
    }
    static QSize clockSize(const ClockOnDisplay& desk) {
        return desk.clockWindow().value_or(XDisplay::Window()).geometry.size();
    }

private slots:
    void init() { QFile::remove(ProgramProcess::settingsFile()); }

    // RIGHT goes and the screen shrinks to LEFT; then the screen grows and RIGHT comes back.
    // openbox moves the clock itself when RIGHT goes, which is not the user's choice of a place.
    void clockLeavesAndReturnsWithItsMonitor_data() {
        addWindowManagerColumn();
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPoint>("place");
        for (const bool windowManager : {true, false}) {
            const QString desk = withOrWithout(windowManager);
            QTest::addRow("left top, %s", qPrintable(desk))
                << windowManager << 0 << QPoint(1300, 10);
            QTest::addRow("left bottom, %s", qPrintable(desk))
                << windowManager << 1 << QPoint(1300, 900);
            QTest::addRow("right top, %s", qPrintable(desk))
                << windowManager << 2 << QPoint(2200, 10);
            QTest::addRow("right bottom, %s", qPrintable(desk))
                << windowManager << 3 << QPoint(2200, 900);
        }
    }
    void clockLeavesAndReturnsWithItsMonitor() {
        QFETCH(bool, windowManager);
        QFETCH(int, anchor);
        QFETCH(QPoint, place);
        writeSettings(anchor, place, QStringLiteral("RIGHT"));
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk(windowManager);
        QVERIFY(desk);
        QVERIFY2(desk->start(place), qPrintable(desk->failure()));
        const QPoint away(kMonitor.width() - clockSize(*desk).width(), place.y());

        QVERIFY(removeMonitor(desk->display(), QStringLiteral("RIGHT")));
        QVERIFY2(desk->waitForClock(away), qPrintable(desk->describeClock(away)));
        QVERIFY(desk->display().setScreenSize(kMonitor));
        QVERIFY2(desk->waitForClock(away), qPrintable(desk->describeClock(away)));

        QVERIFY(desk->display().setScreenSize(kScreen));
        QVERIFY(addMonitor(desk->display(), QStringLiteral("RIGHT"), 1280));
        QVERIFY2(desk->waitForClock(place), qPrintable(desk->describeClock(place)));

        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), place);
        QCOMPARE(ProgramProcess::option("Monitor"), QString("RIGHT"));
    }

    // Gone while the program is not running, RIGHT is still the clock's home: the clock starts
    // on LEFT and saves its place on RIGHT.
    void clockStartsWhileItsMonitorIsAway() {
        const QPoint place(1640, 500);
        writeSettings(2, place, QStringLiteral("RIGHT"));
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk();
        QVERIFY(desk);
        QVERIFY(removeMonitor(desk->display(), QStringLiteral("RIGHT")));
        QVERIFY(desk->start());
        const QPoint away(kMonitor.width() - clockSize(*desk).width(), place.y());
        QVERIFY2(desk->waitForClock(away), qPrintable(desk->describeClock(away)));
        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), place);
        QCOMPARE(ProgramProcess::option("Monitor"), QString("RIGHT"));
    }

    // Another primary: a clock on RIGHT, which becomes the primary, stays where it is.
    void primaryChanged_data() { addWindowManagerRows(); }
    void primaryChanged() {
        QFETCH(bool, windowManager);
        const QPoint place(1640, 500);
        writeSettings(2, place, QStringLiteral("RIGHT"));
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk(windowManager);
        QVERIFY(desk);
        QVERIFY2(desk->start(place), qPrintable(desk->failure()));
        QVERIFY(removeMonitor(desk->display(), QStringLiteral("RIGHT")));
        QVERIFY(addMonitor(desk->display(), QStringLiteral("RIGHT"), 1280, true));
        QVERIFY(removeMonitor(desk->display(), QStringLiteral("LEFT")));
        QVERIFY(addMonitor(desk->display(), QStringLiteral("LEFT"), 0));
        QVERIFY2(desk->waitForClock(place), qPrintable(desk->describeClock(place)));
        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), place);
        QCOMPARE(ProgramProcess::option("Monitor"), QString("RIGHT"));
    }

    // Dragged from LEFT across the boundary, mostly onto RIGHT: the place and RIGHT are saved,
    // and the next start puts the clock there again.
    void draggedAcrossTheBoundaryAndRestarted_data() { addWindowManagerRows(); }
    void draggedAcrossTheBoundaryAndRestarted() {
        QFETCH(bool, windowManager);
        const QPoint place(900, 300);
        writeSettings(2, place, QStringLiteral("LEFT"));
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk(windowManager);
        QVERIFY(desk);
        QVERIFY2(desk->start(place), qPrintable(desk->failure()));
        const QSize size = clockSize(*desk);
        const QPoint target(kMonitor.width() - size.width() / 3, place.y());
        const QPoint grip =
            ClockOnDisplay::GlyphPixel(desk->display().screenshot(), QRect(place, size));
        QVERIFY(!grip.isNull());
        QVERIFY2(desk->display().drag(grip, grip + target - place, QString(),
                                      [&] { return desk->clockAt(target); }),
                 qPrintable(desk->describeClock(target)));
        QVERIFY2(desk->waitForClock(target), qPrintable(desk->describeClock(target)));
        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), target);
        QCOMPARE(ProgramProcess::option("Monitor"), QString("RIGHT"));

        QVERIFY2(desk->start(target), qPrintable(desk->failure()));
        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), target);
        QCOMPARE(ProgramProcess::option("Monitor"), QString("RIGHT"));
    }

    // A first start, without a settings file, puts the clock near the right edge of the primary
    // monitor, here the right one of the two.
    void firstStartOnThePrimaryOnTheRight() {
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk(true, true);
        QVERIFY(desk);
        QVERIFY2(desk->start(), qPrintable(desk->failure()));
        // The default place, 700 pixels in on a 1024-pixel screen, anchored right.
        const QPoint expected(kMonitor.width() + 700 + kMonitor.width() - 1024, 1);
        QVERIFY2(desk->waitForClock(expected), qPrintable(desk->describeClock(expected)));
        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), expected);
        QCOMPARE(ProgramProcess::option("Monitor"), QString("RIGHT"));
    }

    // A window opened from the clock, on RIGHT, comes fully onto LEFT when RIGHT goes.
    void openedWindowComesOntoTheRemainingMonitor_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("section"); // where its place is kept
        QTest::addColumn<QString>("keys");    // the hotkey that opens it; none: open at start
        QTest::addColumn<QPoint>("clock");
        QTest::newRow("timers") << QStringLiteral("Timers") << QStringLiteral("Timers") << QString()
                                << QPoint(100, 100);
        QTest::newRow("calendar") << QStringLiteral("Calendar") << QStringLiteral("Year1")
                                  << QStringLiteral("alt+ctrl+c") << QPoint(100, 100);
        // Kept nowhere: it opens over the clock.
        QTest::newRow("Options") << QStringLiteral("Options") << QString()
                                 << QStringLiteral("alt+ctrl+o") << QPoint(1640, 500);
    }
    void openedWindowComesOntoTheRemainingMonitor() {
        QFETCH(QString, title);
        QFETCH(QString, section);
        QFETCH(QString, keys);
        QFETCH(QPoint, clock);
        const QRect left(QPoint(0, 0), kMonitor);
        const QRect right(QPoint(kMonitor.width(), 0), kMonitor);
        writeSettings(0, clock, clock.x() < kMonitor.width() ? "LEFT" : "RIGHT");
        const int altCtrl = 0x8000 | 0x4000;
        QByteArray settings = ProgramProcess::settingsBytes() +
                              QStringLiteral("TimerVisible=%1\nHotKeys=1\nHotKey0=%2\nHotKey3=%3\n")
                                  .arg(keys.isEmpty() ? 1 : 0)
                                  .arg(altCtrl | 'O')
                                  .arg(altCtrl | 'C')
                                  .toUtf8();
        if (!section.isEmpty())
            settings += QStringLiteral("[%1]\nLeft=2200\nTop=400\nWidth=300\nHeight=250\n")
                            .arg(section)
                            .toUtf8();
        ProgramProcess::writeSettings(settings);
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk();
        QVERIFY(desk);
        QVERIFY2(desk->start(), qPrintable(desk->failure()));
        if (!keys.isEmpty())
            QVERIFY(
                desk->display().run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).ok());
        const auto windowInside = [&](const QRect& area) {
            const QList<XDisplay::Window> windows = desk->display().visibleTopLevels(title);
            return windows.size() == 1 && area.contains(windows.first().geometry);
        };
        const auto describe = [&] {
            QStringList seen;
            for (const XDisplay::Window& w : desk->display().visibleTopLevels(title))
                seen << QStringLiteral("%1x%2+%3+%4")
                            .arg(w.geometry.width())
                            .arg(w.geometry.height())
                            .arg(w.geometry.x())
                            .arg(w.geometry.y());
            return title + QStringLiteral(" windows: [%1]").arg(seen.join(QStringLiteral(", ")));
        };
        QVERIFY2(
            XDisplay::waitFor([&] { return windowInside(right); }, ClockOnDisplay::kWindowTimeout),
            qPrintable(describe()));
        QVERIFY(removeMonitor(desk->display(), QStringLiteral("RIGHT")));
        QVERIFY2(
            XDisplay::waitFor([&] { return windowInside(left); }, ClockOnDisplay::kWindowTimeout),
            qPrintable(describe()));
        QCOMPARE(desk->program().exit(), 0);
    }

    // A place across the boundary is where the user put it: it stays at the next start. A place
    // off every monitor comes onto the nearest.
    void placeAtStart_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected"); // (-1, -1): the bottom right corner of RIGHT
        QTest::newRow("across the boundary") << QPoint(1250, 300) << QPoint(1250, 300);
        QTest::newRow("off every monitor") << QPoint(5000, 3000) << QPoint(-1, -1);
    }
    void placeAtStart() {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        writeSettings(0, stored, QStringLiteral("LEFT"));
        const std::unique_ptr<ClockOnDisplay> desk = splitDesk();
        QVERIFY(desk);
        QVERIFY2(desk->start(), qPrintable(desk->failure()));
        if (expected == QPoint(-1, -1))
            expected = QPoint(kScreen.width(), kScreen.height()) -
                       QPoint(clockSize(*desk).width(), clockSize(*desk).height());
        QVERIFY2(desk->waitForClock(expected), qPrintable(desk->describeClock(expected)));
        QCOMPARE(desk->program().exit(), 0);
        QCOMPARE(savedPlace(), expected);
    }
};

QTEST_GUILESS_MAIN(TestMonitors)
#include "tst_monitors.moc"
