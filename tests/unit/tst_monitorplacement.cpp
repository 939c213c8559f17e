#include "app/MonitorPlacement.h"

#include <QtTest>

// Where the clock goes as monitors come and go, change size or swap the primary, and where it
// starts: two monitors side by side, the clock 200x40.
class TestMonitorPlacement : public QObject {
    Q_OBJECT

    static constexpr QSize kClock{200, 40};
    static constexpr QSize kFull{1280, 1024};
    static constexpr QSize kSmall{1024, 768};
    static MonitorArea left() { return {QStringLiteral("DP-1"), QRect(QPoint(0, 0), kFull)}; }
    static MonitorArea right() { return {QStringLiteral("DP-2"), QRect(QPoint(1280, 0), kFull)}; }
    static MonitorArea smallRight() {
        return {QStringLiteral("DP-2"), QRect(QPoint(1280, 0), kSmall)};
    }
    static ClockHome onRight(QPoint position) { return {position, QStringLiteral("DP-2"), kFull}; }

private slots:
    void placeClock_data() {
        QTest::addColumn<ClockHome>("home");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QList<MonitorArea>>("monitors");
        QTest::addColumn<QPoint>("window");
        QTest::addColumn<ClockHome>("kept");
        const QList<MonitorArea> both{left(), right()};
        const QList<MonitorArea> leftOnly{left()};

        // Its monitor gone, the clock stands on the nearest place of the other, by any anchor,
        // and keeps its home there to go back to.
        const QPoint corners[] = {{1300, 10}, {1300, 950}, {2300, 10}, {2300, 950}};
        const QPoint fallback[] = {{1080, 10}, {1080, 950}, {1080, 10}, {1080, 950}};
        for (int anchor = 0; anchor < 4; ++anchor)
            QTest::addRow("second monitor removed, anchor %d", anchor)
                << onRight(corners[anchor]) << anchor << leftOnly << fallback[anchor]
                << onRight(corners[anchor]);

        // Its own monitor made smaller: the distance to its anchored edges is kept there.
        const QPoint place(1640, 600);
        const QPoint shrunk[] = {{1640, 600}, {1640, 344}, {1384, 600}, {1384, 344}};
        for (int anchor = 0; anchor < 4; ++anchor)
            QTest::addRow("own monitor smaller, anchor %d", anchor)
                << onRight(place) << anchor << QList<MonitorArea>{left(), smallRight()}
                << shrunk[anchor] << ClockHome{shrunk[anchor], QStringLiteral("DP-2"), kSmall};
        // Kept inside it when the anchor would leave the clock partly off it.
        QTest::newRow("own monitor smaller, left top, near the far corner")
            << onRight({2300, 950}) << 0 << QList<MonitorArea>{left(), smallRight()}
            << QPoint(2104, 728) << ClockHome{{2104, 728}, QStringLiteral("DP-2"), kSmall};

        QTest::newRow("primary changed")
            << onRight(place) << 2 << QList<MonitorArea>{right(), left()} << place
            << onRight(place);
        QTest::newRow("second monitor back")
            << onRight(place) << 2 << both << place << onRight(place);
        // Put across the boundary by the user, it stays, kept with the monitor it shows on most.
        QTest::newRow("across the boundary")
            << ClockHome{{1200, 100}, QStringLiteral("DP-1"), kFull} << 2 << both
            << QPoint(1200, 100) << onRight({1200, 100});
        QTest::newRow("across the boundary, second monitor removed")
            << onRight({1200, 100}) << 2 << leftOnly << QPoint(1080, 100) << onRight({1200, 100});
        QTest::newRow("off every monitor")
            << ClockHome{{5000, 3000}, QStringLiteral("DP-1"), kFull} << 2 << both
            << QPoint(2360, 984) << onRight({2360, 984});
        QTest::newRow("off every monitor, no monitor kept")
            << ClockHome{{-900, -500}, QString(), QSize(1024, 768)} << 0 << both << QPoint(0, 0)
            << ClockHome{{0, 0}, QStringLiteral("DP-1"), kFull};
        // A settings file without a monitor: the anchor works on the primary, as before.
        QTest::newRow("first start")
            << ClockHome{{700, 1}, QString(), QSize(1024, 768)} << 2 << both << QPoint(956, 1)
            << ClockHome{{956, 1}, QStringLiteral("DP-1"), kFull};
        QTest::newRow("no monitors")
            << onRight(place) << 2 << QList<MonitorArea>() << place << onRight(place);
    }
    void placeClock() {
        QFETCH(ClockHome, home);
        QFETCH(int, anchor);
        QFETCH(QList<MonitorArea>, monitors);
        QFETCH(QPoint, window);
        QFETCH(ClockHome, kept);
        const ClockPlacement placed = PlaceClock(home, kClock, anchor, monitors);
        QCOMPARE(placed.window, window);
        QCOMPARE(placed.home.position, kept.position);
        QCOMPARE(placed.home.monitor, kept.monitor);
        QCOMPARE(placed.home.monitorSize, kept.monitorSize);
    }

    // Never placed before: the default place goes onto the primary monitor, wherever it stands,
    // and the anchor moves it from there.
    void firstHome_data() {
        QTest::addColumn<QList<MonitorArea>>("monitors");
        QTest::addColumn<QPoint>("window");
        QTest::newRow("primary on the left")
            << QList<MonitorArea>{left(), right()} << QPoint(956, 1);
        QTest::newRow("primary on the right")
            << QList<MonitorArea>{right(), left()} << QPoint(2236, 1);
        QTest::newRow("no monitors") << QList<MonitorArea>() << QPoint(700, 1);
    }
    void firstHome() {
        QFETCH(QList<MonitorArea>, monitors);
        QFETCH(QPoint, window);
        const ClockHome home = FirstHome({700, 1}, kSmall, monitors);
        QCOMPARE(home.monitor, monitors.isEmpty() ? QString() : monitors.first().name);
        QCOMPARE(PlaceClock(home, kClock, 2, monitors).window, window);
    }

    // Another window: left alone on a monitor, brought fully onto the nearest one otherwise.
    void ontoMonitors_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("inside") << QRect(1400, 100, 300, 200) << QPoint(1400, 100);
        QTest::newRow("off to the right") << QRect(3000, 100, 300, 200) << QPoint(2260, 100);
        QTest::newRow("across the boundary") << QRect(1200, 100, 300, 200) << QPoint(1280, 100);
        QTest::newRow("above") << QRect(100, -500, 300, 200) << QPoint(100, 0);
        QTest::newRow("larger than a monitor") << QRect(-50, -50, 3000, 2000) << QPoint(0, 0);
    }
    void ontoMonitors() {
        QFETCH(QRect, window);
        QFETCH(QPoint, expected);
        QCOMPARE(OntoMonitors(window, {left(), right()}), expected);
    }
};

Q_DECLARE_METATYPE(ClockHome)
Q_DECLARE_METATYPE(QList<MonitorArea>)

QTEST_GUILESS_MAIN(TestMonitorPlacement)
#include "tst_monitorplacement.moc"
