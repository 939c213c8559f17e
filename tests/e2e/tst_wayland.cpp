#include "ChildOfTest.h"
#include "ClockOnDisplay.h"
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
    }

    void cleanup() {
        if (QTest::currentTestFailed() && !m_lastShot.isNull()) {
            const QString folder =
                qEnvironmentVariable("HORVEL_BUILD_DIR") + QStringLiteral("/e2e_wayland-failures");
            QDir().mkpath(folder);
            const QString path =
                folder + QStringLiteral("/%1.png").arg(QTest::currentTestFunction());
            if (m_lastShot.save(path))
                qInfo("the compositor's picture: %s", qPrintable(path));
        }
        m_desk.reset();
        m_weston.reset();
        m_host.reset();
    }

    // The clock stands where its settings put it, over a normal X11 window that came after it
    // and has the focus.
    void clockStandsAtItsPlaceAboveAWindow() {
        ProgramProcess::writeSettings("[Options]\nLeft=500\nTop=400\nScreenResolution.x=1280\n"
                                      "ScreenResolution.y=1024\n");
        const QPoint place(500, 400);
        QVERIFY2(desk().start(place), qPrintable(m_desk->failure()));
        const QRect clock = m_desk->clockWindow()->geometry;

        const std::unique_ptr<QProcess> cover = startCover(QRect(440, 340, 500, 160));
        const QPoint besideClock = clock.topLeft() + QPoint(-20, clock.height() / 2);
        QVERIFY2(waitForShown([&](const QImage& shot) { return isCover(shot.pixel(besideClock)); }),
                 "the covering window was not shown over the clock's place");

        const QImage shot = shown(clock).copy(clock);
        int glyph = 0, outline = 0, behind = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y);
                glyph += isGlyph(c) ? 1 : 0;
                outline += isOutline(c) ? 1 : 0;
                behind += isCover(c) ? 1 : 0;
            }
        }
        qInfo("clock %dx%d at %d,%d: %d glyph, %d outline, %d pixels of the window behind",
              clock.width(), clock.height(), clock.x(), clock.y(), glyph, outline, behind);
        QVERIFY2(glyph >= 20, "no white glyphs: the clock is not shown on top at its place");
        QVERIFY2(outline >= 20, "no black outline");
        // The X server has the window's shape (Xvfb shows it cut), but Xwayland hands the
        // compositor the window's whole rectangle.
        QEXPECT_FAIL("", "Xwayland shows a top-level window uncut by its shape", Continue);
        QVERIFY2(behind * 100 >= shot.width() * shot.height() * 35,
                 "the window behind does not show between the glyphs");

        QCOMPARE(m_desk->program().exit(), 0);
        cover->kill();
        cover->waitForFinished();
    }

    // The first start puts the clock near the right edge, as on X11. Weston's panel lies over
    // the top of the screen there, above every window, and takes the pointer.
    void clockStartsNearTheRightEdge() {
        const QPoint home(700 + (kScreen.width() - 1024), 1);
        QVERIFY2(desk().start(home), qPrintable(m_desk->failure()));
        QCOMPARE(m_desk->program().exit(), 0);
    }

    // A drag with the pointer (Weston's window manager is bypassed: the clock follows the
    // pointer itself), and the new place saved.
    void clockIsDragged() {
        ProgramProcess::writeSettings("[Options]\nLeft=500\nTop=400\nScreenResolution.x=1280\n"
                                      "ScreenResolution.y=1024\n");
        const QPoint place(500, 400);
        QVERIFY2(desk().start(place), qPrintable(m_desk->failure()));
        const QRect clock = m_desk->clockWindow()->geometry;
        QPoint grip;
        QVERIFY2(waitForShown([&](const QImage& shot) {
                     grip = ClockOnDisplay::GlyphPixel(shot, clock);
                     return !grip.isNull();
                 }),
                 "the compositor shows no clock at its place");

        const QPoint delta(300, -200);
        const QPoint target = place + delta;
        QVERIFY2(m_host->drag(grip, grip + delta, QString(),
                              [this, target] { return m_desk->clockAt(target); }),
                 qPrintable(m_desk->describeClock(target)));
        QVERIFY2(waitForShown([&](const QImage& now) {
                     return !ClockOnDisplay::GlyphPixel(now, clock.translated(delta)).isNull();
                 }),
                 "the compositor does not show the clock where it was dragged");

        QCOMPARE(m_desk->program().exit(), 0);
        QCOMPARE(
            QPoint(ProgramProcess::option("Left").toInt(), ProgramProcess::option("Top").toInt()),
            target);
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
        const auto otherSaw = [&](const QByteArray& key) {
            seen += other.readAllStandardOutput();
            return seen.contains(", " + key + "),");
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
