#include "ChildOfTest.h"
#include "ClockOnDisplay.h"
#include "FailureShot.h"
#include "WestonSession.h"

#include <QtTest>
#include <memory>
#include <optional>

// The real program under a Wayland compositor, through its Xwayland: weston with its desktop
// shell and its window manager for X clients, its output a window on a private Xvfb that gives
// it a pointer and a keyboard. What the user sees is taken from that output, not from Xwayland,
// which does not know how weston stacks its windows. Where weston cannot run, the tests are
// skipped.
class TestWayland : public QObject {
    Q_OBJECT

    static constexpr QSize kScreen{1280, 1024};

    std::unique_ptr<XDisplay> m_host;
    std::unique_ptr<WestonSession> m_weston;
    std::unique_ptr<ClockOnDisplay>
        m_desk; // ends before the compositor, which ends before its host
    QImage m_lastShot;

    ClockOnDisplay& desk(bool tray = false) {
        XDisplay::Options options;
        options.server = m_weston->xDisplay();
        options.screen = kScreen;
        options.tray = tray;
        m_desk = std::make_unique<ClockOnDisplay>(options);
        return *m_desk;
    }

    // What the compositor shows, once two captures in a row agree on `area`: the clock may be
    // between two faces in one of them.
    QImage shown(const QRect& area) {
        QImage previous;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QImage screen = m_host->screenshot();
            if (screen.isNull())
                return screen;
            m_lastShot = screen;
            if (!previous.isNull() && previous.copy(area) == screen.copy(area))
                break;
            previous = screen;
        }
        return m_lastShot;
    }

    // Polls what the compositor shows until the condition holds on it.
    bool waitForShown(const std::function<bool(const QImage&)>& condition) {
        return XDisplay::waitFor(
            [&] {
                m_lastShot = m_host->screenshot();
                return !m_lastShot.isNull() && condition(m_lastShot);
            },
            ClockOnDisplay::kWindowTimeout, 250);
    }

    static bool isGlyph(QRgb c) { return qMin(qRed(c), qMin(qGreen(c), qBlue(c))) > 200; }
    static bool isOutline(QRgb c) { return (c & 0xffffff) == 0; }
    static bool isCover(QRgb c) { return (c & 0xffffff) == 0xff00ff; }

    // A plain X11 window of one colour, managed by the compositor, over `area` (its frame's
    // title bar above that).
    std::unique_ptr<QProcess> startCover(const QRect& area) {
        auto cover = std::make_unique<QProcess>();
        endWithTheTest(*cover);
        cover->setProcessEnvironment(m_desk->display().environment());
        cover->setProcessChannelMode(QProcess::ForwardedChannels);
        cover->start(QStringLiteral("xmessage"),
                     {QStringLiteral("-geometry"),
                      QStringLiteral("%1x%2+%3+%4")
                          .arg(area.width())
                          .arg(area.height())
                          .arg(area.x())
                          .arg(area.y()),
                      QStringLiteral("-bg"), QStringLiteral("magenta"), QStringLiteral("-fg"),
                      QStringLiteral("magenta"), QStringLiteral("cover")});
        return cover;
    }

    // Where the compositor shows the clock: the box around the white glyph pixels within
    // `area` (nothing else there is white). Weston shows it elsewhere than Xwayland says.
    static QRect shownClock(const QImage& shot, const QRect& area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (isGlyph(shot.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // Below Weston's panel, which lies over the top 32 pixels, above every window, and away
    // from the pointer's resting place in the bottom right corner.
    static QRect belowPanel() { return QRect(0, 40, kScreen.width() - 60, kScreen.height() - 100); }

private slots:
    void init() {
        QFile::remove(ProgramProcess::settingsFile());
        m_lastShot = QImage();
        XDisplay::Options host;
        host.screen = kScreen;
        m_host = std::make_unique<XDisplay>(host);
        QVERIFY2(m_host->isReady(), qPrintable(m_host->error()));
        m_weston = std::make_unique<WestonSession>(m_host->name(), kScreen);
        if (!m_weston->unavailable().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no Wayland compositor to run under: ") +
                             m_weston->unavailable()));
        qInfo("compositor: %s, Xwayland on %s", qPrintable(m_weston->version()),
              qPrintable(m_weston->xDisplay()));
        // Weston draws the pointer into its picture: out of the way.
        QVERIFY(m_host
                    ->run(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(kScreen.width() - 1),
                           QString::number(kScreen.height() - 1)})
                    .ok());
    }

    void cleanup() {
        KeepFailureShot(m_lastShot, "e2e_wayland", "the compositor's picture");
        m_desk.reset();
        m_weston.reset();
        m_host.reset();
    }

    // Weston's window manager places the clock itself: not where its settings put it, nor where
    // the first start puts it (near the right edge).
    void clockStandsAtItsPlace_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("first start") << QByteArray() << QPoint(700 + (kScreen.width() - 1024), 1);
        QTest::newRow("stored") << QByteArray("Left=500\nTop=400\nScreenResolution.x=1280\n"
                                              "ScreenResolution.y=1024\n")
                                << QPoint(500, 400);
    }
    void clockStandsAtItsPlace() {
        QFETCH(QByteArray, settings);
        QFETCH(QPoint, place);
        ProgramProcess::writeSettings("[Options]\n" + settings);
        QVERIFY2(desk().start(), qPrintable(m_desk->failure()));
        const QPoint at = m_desk->clockWindow()->geometry.topLeft();
        qInfo("Xwayland has the clock at %d,%d", at.x(), at.y());
        QEXPECT_FAIL("", "Weston's window manager answers a window's place with its own", Continue);
        QCOMPARE(at, place);
        QCOMPARE(m_desk->program().exit(), 0);
    }

    // The clock stays above a normal X11 window that came after it and has the focus.
    void clockStaysAboveAWindow() {
        QVERIFY2(desk().start(), qPrintable(m_desk->failure()));
        QRect clock;
        QVERIFY2(waitForShown([&](const QImage& shot) {
                     clock = shownClock(shot, belowPanel());
                     return !clock.isEmpty();
                 }),
                 "the compositor shows no clock");
        const QRect cover =
            QRect(clock.topLeft() - QPoint(60, 40), QSize(600, 300)) & QRect(QPoint(0, 0), kScreen);
        const std::unique_ptr<QProcess> coverProcess = startCover(cover);
        const QPoint besideClock = clock.bottomRight() + QPoint(30, 30);
        QVERIFY2(waitForShown([&](const QImage& shot) { return isCover(shot.pixel(besideClock)); }),
                 "the covering window was not shown over the clock");

        const QImage shot = shown(clock);
        const QRect shownNow = shownClock(shot, clock.adjusted(-4, -4, 4, 4));
        qInfo("glyphs shown over %dx%d+%d+%d", shownNow.width(), shownNow.height(), shownNow.x(),
              shownNow.y());
        QCOMPARE(shownNow, clock);
        int behind = 0;
        for (int y = clock.top(); y <= clock.bottom(); ++y)
            for (int x = clock.left(); x <= clock.right(); ++x)
                behind += isCover(shot.pixel(x, y)) ? 1 : 0;
        // The X server has the window's shape (Xvfb shows it cut), but Xwayland hands the
        // compositor the window's whole rectangle.
        QEXPECT_FAIL("", "Xwayland shows a top-level window uncut by its shape", Continue);
        QVERIFY2(behind * 100 >= clock.width() * clock.height() * 25,
                 "the window behind does not show between the glyphs");

        QCOMPARE(m_desk->program().exit(), 0);
        coverProcess->kill();
        coverProcess->waitForFinished();
    }

    // Weston does not start a move for the clock's request, and the clock leaves dragging to
    // the window manager where there is one.
    void clockIsDragged() {
        QVERIFY2(desk().start(), qPrintable(m_desk->failure()));
        QRect clock;
        QPoint grip;
        QVERIFY2(waitForShown([&](const QImage& shot) {
                     clock = shownClock(shot, belowPanel());
                     grip = ClockOnDisplay::GlyphPixel(shot, clock);
                     return !grip.isNull();
                 }),
                 "the compositor shows no clock");
        const QPoint delta(300, 200);
        const bool moved = m_host->drag(grip, grip + delta, QString(), [&] {
            const QImage shot = m_host->screenshot();
            return !shot.isNull() && shownClock(shot, belowPanel()) == clock.translated(delta);
        });
        QEXPECT_FAIL("", "Weston starts no move for an Xwayland window of this kind", Continue);
        QVERIFY2(moved, "the clock did not follow the pointer");
        QCOMPARE(m_desk->program().exit(), 0);
    }

    // Hotkeys are grabbed on the X server: one fires while an X11 window has the focus, which
    // the keys typed before it reach.
    void hotkeyFiresWhileAnX11WindowHasTheFocus() {
        ProgramProcess::writeSettings("[Options]\nHotKey6=24699\nHotKeys=1\n");
        QVERIFY2(desk().start(), qPrintable(m_desk->failure()));
        QProcess other;
        other.setProcessEnvironment(m_desk->display().environment());
        other.setStandardErrorFile(QProcess::nullDevice());
        other.start(QStringLiteral("xev"), {QStringLiteral("-name"), QStringLiteral("other"),
                                            QStringLiteral("-event"), QStringLiteral("keyboard")});
        QVERIFY2(other.waitForStarted(), qPrintable(other.errorString()));
        QByteArray seen;
        // Presses only: the clock ends on the hotkey's press and lets go of its grab, so the
        // key's release may go to the focused window.
        const auto otherSaw = [&](const QByteArray& key) {
            seen += other.readAllStandardOutput();
            bool inPress = false;
            for (const QByteArray& line : seen.split('\n')) {
                if (!line.startsWith(' '))
                    inPress = line.startsWith("KeyPress");
                else if (inPress && line.contains(", " + key + "),"))
                    return true;
            }
            return false;
        };
        // Weston gives a new window the focus; until then a press goes nowhere: press again.
        QVERIFY2(XDisplay::waitFor(
                     [&] {
                         m_host->run(QStringLiteral("xdotool"),
                                     {QStringLiteral("key"), QStringLiteral("F11")});
                         return QTest::qWaitFor([&] { return otherSaw("F11"); }, 1000);
                     },
                     ClockOnDisplay::kWindowTimeout),
                 "the X11 window never got the keyboard");
        QVERIFY(m_host
                    ->run(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QStringLiteral("shift+ctrl+F12")})
                    .ok());
        QCOMPARE(m_desk->program().waitForExit(), 0);
        // A key after it reaches the window in order: the hotkey had not.
        QVERIFY(
            m_host->run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F10")})
                .ok());
        QVERIFY(QTest::qWaitFor([&] { return otherSaw("F10"); }, ClockOnDisplay::kWindowTimeout));
        QVERIFY2(!otherSaw("F12"), "the hotkey reached the focused window too");
        other.kill();
        other.waitForFinished();
    }

    // Weston has no notification area of its own; one started inside Xwayland takes the icon.
    void trayIconDocksInATrayOnXwayland() {
        const XDisplay& display = desk(true).display();
        QVERIFY2(display.isReady(), qPrintable(display.error()));
        QVERIFY2(m_desk->start(), qPrintable(m_desk->failure()));
        QVERIFY2(
            XDisplay::waitFor([&] { return !display.trayIcons(ClockOnDisplay::kTitle).isEmpty(); },
                              60000, 250),
            "no tray icon within 60 s");
        QCOMPARE(m_desk->program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
