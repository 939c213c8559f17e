#include "ClockOnDisplay.h"
#include "FailureShot.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtTest>
#include <memory>
#include <optional>

// The real program on a private X server with a window manager: where the clock appears, what
// its shaped window shows over the desktop, how it is dragged, and its tray icon.
class TestDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<ClockOnDisplay> m_desk;
    QImage m_lastShot; // kept for a failure report

    // Where the default settings put the clock on this 1280-pixel screen: anchored right, it
    // keeps its distance to the right edge of the 1024-pixel screen the defaults were made for.
    static QPoint defaultPosition() { return QPoint(700 + (1280 - 1024), 1); }

    ClockOnDisplay& desk(bool windowManager, bool tray = false) {
        XDisplay::Options options;
        options.windowManager = windowManager;
        options.tray = tray;
        m_desk = std::make_unique<ClockOnDisplay>(options);
        return *m_desk;
    }
    QString describeClock(QPoint expected) const { return m_desk->describeClock(expected); }

    // The area as two screenshots in a row agree on it: a capture taken while the clock
    // changes its shape and face for the next second could mix the two.
    QImage grab(const QRect& area) {
        QImage previous;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QImage screen = m_desk->display().screenshot();
            if (screen.isNull())
                return screen;
            const QImage shot = screen.copy(area);
            if (shot == previous) {
                m_lastShot = shot;
                break;
            }
            previous = shot;
            m_lastShot = shot;
        }
        const QString folder = ProgramProcess::root() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        m_lastShot.save(folder + QStringLiteral("/%1.png").arg(QTest::currentTestFunction()));
        return m_lastShot;
    }

    bool isDesktop(QRgb c) const {
        const QColor d = m_desk->display().desktopColor();
        return qAbs(qRed(c) - d.red()) + qAbs(qGreen(c) - d.green()) + qAbs(qBlue(c) - d.blue()) <=
               12;
    }
    // The outline is painted in plain black. Glyph edges are smoothed towards it, so a glyph
    // pixel may be nearly black, but never quite: anything lighter belongs to a glyph.
    static bool isOutline(QRgb c) { return (c & 0xffffff) == 0; }
    static bool isWhitish(QRgb c) { return qMin(qRed(c), qMin(qGreen(c), qBlue(c))) > 200; }
    bool isGlyph(QRgb c) const { return !isDesktop(c) && !isOutline(c); }

    // A point of the clock's shaped region to press on: the middle of the most solid patch in
    // the hour, which changes only once an hour, at least 10 pixels from `away` if given (two
    // presses on one spot in quick succession would make a double click).
    std::optional<QPoint> gripPoint(const XDisplay::Window& clock,
                                    std::optional<QPoint> away = std::nullopt) {
        // Just before the hour turns, the hour may change under the pointer.
        while (QTime::currentTime().minute() == 59 && QTime::currentTime().second() >= 57)
            QTest::qWait(200);
        const QImage shot = grab(clock.geometry);
        if (shot.isNull())
            return std::nullopt;
        std::optional<QPoint> best;
        int bestSolid = 0;
        for (int y = 2; y < shot.height() - 2; ++y) {
            for (int x = 2; x < qMax(3, shot.width() / 8); ++x) {
                const QPoint point = clock.geometry.topLeft() + QPoint(x, y);
                if (away && (point - *away).manhattanLength() < 10)
                    continue;
                int solid = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        solid += isDesktop(shot.pixel(x + dx, y + dy)) ? 0 : 1;
                if (!isDesktop(shot.pixel(x, y)) && solid > bestSolid) {
                    bestSolid = solid;
                    best = point;
                }
            }
        }
        return best;
    }

    // Drags from the grip by `delta` with the modifier key and, when it should move, waits for
    // the clock to arrive there before letting go.
    bool dragClock(QPoint grip, QPoint delta, const QString& modifier,
                   std::optional<QPoint> arrival) const {
        if (!arrival)
            return m_desk->display().drag(grip, grip + delta, modifier);
        return m_desk->display().drag(grip, grip + delta, modifier,
                                      [this, arrival] { return m_desk->clockAt(*arrival); });
    }

    // Three drags from the clock's default place: the first right after start, with the key
    // that moves it; then one with the key that must not; then the moving one again. The clock
    // ending exactly where the first and last drags take it shows that the middle one did
    // nothing, however late it would have acted. At exit the final place is saved.
    void checkDrags(const QString& movingKey, const QString& stillKey) {
        const std::optional<XDisplay::Window> clock = m_desk->waitForClock(defaultPosition());
        QVERIFY2(clock, qPrintable(describeClock(defaultPosition())));
        std::optional<QPoint> grip = gripPoint(*clock);
        QVERIFY(grip);

        const QPoint first = defaultPosition() + QPoint(-300, 200);
        QVERIFY2(dragClock(*grip, QPoint(-300, 200), movingKey, first),
                 qPrintable(describeClock(first)));
        const std::optional<XDisplay::Window> moved = m_desk->waitForClock(first);
        QVERIFY2(moved, qPrintable(describeClock(first)));

        grip = gripPoint(*moved);
        QVERIFY(grip);
        QVERIFY(dragClock(*grip, QPoint(150, -120), stillKey, std::nullopt));
        grip = gripPoint(*moved, grip);
        QVERIFY(grip);
        const QPoint last = first + QPoint(200, 150);
        QVERIFY2(dragClock(*grip, QPoint(200, 150), movingKey, last),
                 qPrintable(describeClock(last)));
        QVERIFY2(m_desk->waitForClock(last), qPrintable(describeClock(last)));

        stopAndCheckSavedPosition(last);
    }

    void stopAndCheckSavedPosition(QPoint position) {
        QCOMPARE(m_desk->program().exit(), 0);
        QCOMPARE(
            QPoint(ProgramProcess::option("Left").toInt(), ProgramProcess::option("Top").toInt()),
            position);
    }

private slots:
    void init() {
        QFile::remove(ProgramProcess::settingsFile());
        m_lastShot = QImage();
    }

    void cleanup() {
        KeepFailureShot(m_lastShot, "e2e_desktop", "screenshot of the clock");
        m_desk.reset();
    }

    // Default settings: the clock sits at the default place, cut to its glyphs and their
    // one-pixel black outline, with the desktop showing between them.
    void defaultClockIsShapedToItsGlyphs() {
        QVERIFY2(desk(true).start(defaultPosition()), qPrintable(m_desk->failure()));
        const std::optional<XDisplay::Window> clock = m_desk->clockWindow();
        QVERIFY2(clock, qPrintable(describeClock(defaultPosition())));

        const QImage shot = grab(clock->geometry);
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.size(), clock->geometry.size());
        const int w = shot.width();
        const int h = shot.height();
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QVERIFY2(isDesktop(shot.pixel(corner)),
                     qPrintable(QStringLiteral("corner %1,%2 is %3")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(QColor(shot.pixel(corner)).name())));

        int desktop = 0, white = 0, outline = 0;
        QStringList loneOutline;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = shot.pixel(x, y);
                if (isDesktop(c)) {
                    ++desktop;
                    continue;
                }
                white += isWhitish(c) ? 1 : 0;
                if (!isOutline(c))
                    continue;
                ++outline;
                // The outline is one pixel wide: every outline pixel touches a glyph pixel left,
                // right, above or below it.
                bool touches = false;
                for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                    const QPoint n(x + d.x(), y + d.y());
                    touches = touches || (shot.rect().contains(n) && isGlyph(shot.pixel(n)));
                }
                if (!touches && loneOutline.size() < 10)
                    loneOutline << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
        qInfo("clock %dx%d: %d desktop, %d white, %d outline pixels", w, h, desktop, white,
              outline);
        QVERIFY2(white >= 20, "no white glyphs");
        QVERIFY2(outline >= 20, "no black outline");
        QVERIFY2(desktop * 100 >= w * h * 35,
                 qPrintable(QStringLiteral("only %1 of %2 pixels show the desktop: not cut to the "
                                           "glyphs")
                                .arg(desktop)
                                .arg(w * h)));
        QVERIFY2(loneOutline.isEmpty(),
                 qPrintable(QStringLiteral("outline pixels away from any glyph: ") +
                            loneOutline.join(QStringLiteral(" "))));

        stopAndCheckSavedPosition(defaultPosition());
    }

    // The Background style shows the whole rectangle.
    void backgroundStyleFillsTheRectangle() {
        ProgramProcess::writeSettings("[Options]\nTimerStyle=1\n");
        QVERIFY2(desk(true).start(defaultPosition()), qPrintable(m_desk->failure()));
        const std::optional<XDisplay::Window> clock = m_desk->clockWindow();
        QVERIFY2(clock, qPrintable(describeClock(defaultPosition())));

        const QImage shot = grab(clock->geometry);
        QVERIFY(!shot.isNull());
        int desktop = 0;
        QString first;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (isDesktop(shot.pixel(x, y)) && desktop++ == 0)
                    first = QStringLiteral("%1,%2").arg(x).arg(y);
        QVERIFY2(
            desktop == 0,
            qPrintable(
                QStringLiteral("%1 pixels show the desktop, first at %2").arg(desktop).arg(first)));

        QCOMPARE(m_desk->program().exit(), 0);
    }

    // A plain left drag moves an unlocked clock; with Shift held it does not.
    void unlockedClockMovesWithAPlainDragOnly() {
        QVERIFY2(desk(true).start(defaultPosition()), qPrintable(m_desk->failure()));
        checkDrags(QString(), QStringLiteral("shift"));
    }

    // A locked clock ignores a plain drag and moves with Ctrl held.
    void lockedClockMovesOnlyWithCtrl() {
        ProgramProcess::writeSettings("[Options]\nLocked=1\n");
        QVERIFY2(desk(true).start(defaultPosition()), qPrintable(m_desk->failure()));
        checkDrags(QStringLiteral("ctrl"), QString());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ProgramProcess::option("Locked"), QString("1"));
    }

    // Without a window manager the clock follows the pointer itself.
    void clockFollowsThePointerWithoutAWindowManager() {
        QVERIFY2(desk(false).start(defaultPosition()), qPrintable(m_desk->failure()));
        const std::optional<XDisplay::Window> clock = m_desk->clockWindow();
        QVERIFY2(clock, qPrintable(describeClock(defaultPosition())));
        const std::optional<QPoint> grip = gripPoint(*clock);
        QVERIFY(grip);

        const QPoint target = defaultPosition() + QPoint(-400, 250);
        QVERIFY2(dragClock(*grip, QPoint(-400, 250), QString(), target),
                 qPrintable(describeClock(target)));
        QVERIFY2(m_desk->waitForClock(target), qPrintable(describeClock(target)));

        stopAndCheckSavedPosition(target);
    }

    // The tray icon is docked about eight seconds after start, not at once.
    void trayIconAppearsAfterAPause() {
        const XDisplay& display = desk(true, true).display();
        QVERIFY2(display.isReady(), qPrintable(display.error()));
        QVERIFY(display.trayIcons(ClockOnDisplay::kTitle).isEmpty());
        QElapsedTimer sinceStart;
        sinceStart.start();
        QVERIFY2(m_desk->start(), qPrintable(m_desk->failure()));

        // "Not yet" has no event to wait for: one look at a fixed time is the check. Only
        // slowness on this side could make the look at four seconds come after the icon; skip
        // that look rather than fail when it would come too late to mean anything.
        QTest::qWait(int(qMax<qint64>(0, 4000 - sinceStart.elapsed())));
        if (sinceStart.elapsed() < 5000)
            QVERIFY2(display.trayIcons(ClockOnDisplay::kTitle).isEmpty(),
                     "tray icon shown too early");
        else
            qWarning("the look for an early tray icon came at %lld ms: skipped",
                     sinceStart.elapsed());

        qint64 seenAt = -1;
        XDisplay::waitFor(
            [&] {
                if (display.trayIcons(ClockOnDisplay::kTitle).isEmpty())
                    return false;
                seenAt = sinceStart.elapsed();
                return true;
            },
            60000, 250);
        QVERIFY2(seenAt >= 0, "no tray icon within 60 s");
        qInfo("tray icon seen %lld ms after start", seenAt);
        QVERIFY2(seenAt >= 5000,
                 qPrintable(QStringLiteral("tray icon after only %1 ms").arg(seenAt)));

        QCOMPARE(m_desk->program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
