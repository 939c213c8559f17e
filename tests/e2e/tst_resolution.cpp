#include "ClockOnDisplay.h"

#include <QtTest>

// The real program under a window manager while the screen changes size, as when the user picks
// another resolution: the clock keeps its distance to the corner it is anchored to, comes back
// when the size does, and at Exit saves its place for the size it started with.
class TestResolution : public QObject {
    Q_OBJECT

    static constexpr QSize kLarge{1280, 1024};
    static constexpr QSize kSmall{1024, 768};
    // Fully on both screens, and so is every place an anchor moves the clock to.
    static constexpr QPoint kPlace{400, 360};

    static QPoint savedPlace() {
        return QPoint(ProgramProcess::option("Left").toInt(),
                      ProgramProcess::option("Top").toInt());
    }
    static QSize savedScreen() {
        return QSize(ProgramProcess::option("ScreenResolution.x").toInt(),
                     ProgramProcess::option("ScreenResolution.y").toInt());
    }

private slots:
    void init() { QFile::remove(ProgramProcess::settingsFile()); }

    void clockKeepsItsDistanceToTheAnchoredCorner_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QPoint>("shrunk"); // where the smaller screen puts the clock
        const QPoint change(kSmall.width() - kLarge.width(), kSmall.height() - kLarge.height());
        QTest::newRow("left top") << 0 << kPlace << kPlace;
        QTest::newRow("left bottom") << 1 << kPlace << kPlace + QPoint(0, change.y());
        QTest::newRow("right top") << 2 << kPlace << kPlace + QPoint(change.x(), 0);
        QTest::newRow("right bottom") << 3 << kPlace << kPlace + change;
        // Where a first start puts the clock on this screen: left where it is, it would reach
        // past the right edge of the smaller one.
        const QPoint firstStart(700 - 1024 + kLarge.width(), 1);
        QTest::newRow("right top, first start")
            << 2 << firstStart << firstStart + QPoint(change.x(), 0);
    }
    void clockKeepsItsDistanceToTheAnchoredCorner() {
        QFETCH(int, anchor);
        QFETCH(QPoint, place);
        QFETCH(QPoint, shrunk);
        ProgramProcess::writeSettings(QStringLiteral("[Options]\nAnchor=%1\nLeft=%2\nTop=%3\n"
                                                     "ScreenResolution.x=%4\n"
                                                     "ScreenResolution.y=%5\n")
                                          .arg(anchor)
                                          .arg(place.x())
                                          .arg(place.y())
                                          .arg(kLarge.width())
                                          .arg(kLarge.height())
                                          .toUtf8());
        XDisplay::Options options;
        options.windowManager = true;
        options.screen = kLarge;
        ClockOnDisplay desk(options);
        QVERIFY2(desk.start(place), qPrintable(desk.failure()));
        // The window manager would push a clock that leaves the screen back onto it; where the
        // program puts it keeps it out of that.
        const QSize size = desk.clockWindow().value_or(XDisplay::Window()).geometry.size();
        const QRect small(QPoint(0, 0), kSmall);
        QVERIFY2(QRect(QPoint(0, 0), kLarge).contains(QRect(place, size)) &&
                     small.contains(QRect(shrunk, size)),
                 qPrintable(QStringLiteral("the clock, %1x%2, does not fit the smaller screen")
                                .arg(size.width())
                                .arg(size.height())));

        QVERIFY(desk.display().setScreenSize(kSmall));
        QVERIFY2(desk.waitForClock(shrunk), qPrintable(desk.describeClock(shrunk)));
        QVERIFY(desk.display().setScreenSize(kLarge));
        QVERIFY2(desk.waitForClock(place), qPrintable(desk.describeClock(place)));

        QCOMPARE(desk.program().exit(), 0);
        QCOMPARE(savedPlace(), place);
        QCOMPARE(savedScreen(), kLarge);
    }
};

QTEST_GUILESS_MAIN(TestResolution)
#include "tst_resolution.moc"
