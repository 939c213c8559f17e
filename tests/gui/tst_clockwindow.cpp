#include "app/ClockWindow.h"
#include "platform/WindowPlace.h"
#include "platform/null/FakeClock.h"
#include "platform/null/NoWindowSurface.h"

#include <QtTest>

// The clock window on the offscreen platform, driven by a fake clock: what it shows and how it
// answers the mouse. It keeps no settings; what it is told comes straight from the test.
class TestClockWindow : public QObject {
    Q_OBJECT

    // The window system's answer to where the window is; nothing: Qt's own position.
    struct ScriptedPlace final : WindowPlace {
        std::optional<QPoint> at;
        std::optional<QPoint> position(quintptr) const override { return at; }
    };

    FakeClock m_clock{QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56))};
    ScriptedPlace m_place;
    NoWindowSurface m_surface;

    // The window system reports a new place for the window.
    static void reportMove(ClockWindow& clock) {
        QMoveEvent event(clock.pos(), clock.pos());
        QSpontaneKeyEvent::setSpontaneous(&event); // as QTest delivers its mouse events
        qApp->notify(&clock, &event);
    }

    static FaceLook DefaultLook() {
        FaceLook look;
        look.font = QFont("Liberation Sans");
        look.font.setPointSize(12);
        look.font.setBold(true);
        return look;
    }

    // A window as the session sets it up, not yet refreshed.
    std::unique_ptr<ClockWindow> makeWindow(const QString& format = "hh:mm:ss mm-dd-yyy dddd",
                                            const FaceLook& look = DefaultLook()) {
        auto window = std::make_unique<ClockWindow>(m_clock, m_place, m_surface);
        window->setFormat(format);
        window->setLook(look);
        return window;
    }

private slots:
    void init() {
        m_clock.set(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        m_place.at.reset();
    }

    void nothingShowsBeforeTheFirstRefresh() {
        auto clock = makeWindow();
        QVERIFY(!clock->isVisible());
        clock->refresh();
        QVERIFY(clock->isVisible());
        QCOMPARE(clock->clockText(), QString("14:00:56 08-01-2000 Tuesday"));
        QCOMPARE(clock->size(), clock->face().faceSize());
    }

    // The face is resized only when the number of characters changes.
    void resizeRule() {
        m_clock.set(QDateTime(QDate(2000, 3, 31), QTime(9, 59, 59)));
        auto clock = makeWindow("h:nn:ss mmm");
        clock->refresh();
        const QSize before = clock->size();
        m_clock.advance(1000); // 10:00:00 Mar: one character longer
        clock->refresh();
        QVERIFY(clock->size().width() > before.width());
        const QSize longer = clock->size();
        m_clock.set(QDateTime(QDate(2000, 4, 1), QTime(10, 0, 0))); // "Apr": as long, not as wide
        clock->refresh();
        QCOMPARE(clock->clockText(), QString("10:00:00 Apr"));
        QCOMPARE(clock->size(), longer);
    }

    // An unchanged text draws nothing; a forced redraw draws though the text is the same.
    void refreshDrawsOnlyWhatChanged() {
        auto clock = makeWindow();
        clock->refresh();
        qint64 face = clock->face().faceImage().cacheKey();
        clock->refresh();
        QCOMPARE(clock->face().faceImage().cacheKey(), face);

        clock->redrawNow();
        QVERIFY(clock->face().faceImage().cacheKey() != face);
        face = clock->face().faceImage().cacheKey();
        clock->refresh(); // the forced redraw was for once
        QCOMPARE(clock->face().faceImage().cacheKey(), face);

        m_clock.advance(1000);
        clock->refresh();
        QCOMPARE(clock->clockText(), QString("14:00:57 08-01-2000 Tuesday"));
    }

    // A new look is drawn at once, at the size of the text shown.
    void newLookAtOnce() {
        auto clock = makeWindow();
        clock->refresh();
        const QSize before = clock->size();
        FaceLook look = DefaultLook();
        look.font.setPointSize(20);
        look.fontColor = Qt::red;
        clock->setLook(look);
        QVERIFY(clock->height() > before.height());
        QCOMPARE(clock->size(), clock->face().faceSize());
        QCOMPARE(clock->face().look().fontColor, QColor(Qt::red));
    }

    // Without a window manager's move loop the clock follows the pointer itself.
    void dragging_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("moves");
        QTest::newRow("plain") << false << Qt::KeyboardModifiers() << true;
        QTest::newRow("locked") << true << Qt::KeyboardModifiers() << false;
        QTest::newRow("locked with ctrl")
            << true << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("shift") << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("alt") << false << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }
    void dragging() {
        QFETCH(bool, locked);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, moves);
        auto clock = makeWindow();
        clock->setLocked(locked);
        clock->placeAt(QPoint(100, 1));
        clock->refresh();
        QVERIFY(QTest::qWaitForWindowExposed(clock.get()));
        QSignalSpy dragged(clock.get(), &ClockWindow::dragged);
        QSignalSpy pressed(clock.get(), &ClockWindow::pressed);
        const QPoint start = clock->pos();
        QTest::mousePress(clock.get(), Qt::LeftButton, modifiers, QPoint(5, 5));
        QTest::mouseMove(clock.get(), QPoint(45, 25));
        QTest::mouseRelease(clock.get(), Qt::LeftButton, modifiers, QPoint(45, 25));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clock->pos() != start, moves);
        QCOMPARE(dragged.count(), moves ? 1 : 0);
        if (moves)
            QCOMPARE(dragged.first().first().toPoint(), clock->pos());
        QCOMPARE(clock->currentPosition(), clock->pos());
    }

    // The program's own move stands until the window system shows it: a report of the old place
    // that comes in meanwhile is not taken for a move. Then the window system's word counts, but
    // only a drag is the user's.
    void ownMoveIsNotUndone() {
        auto clock = makeWindow();
        clock->placeAt(QPoint(300, 40));
        clock->refresh();
        QVERIFY(QTest::qWaitForWindowExposed(clock.get()));
        m_place.at = QPoint(300, 40);
        reportMove(*clock);
        QSignalSpy dragged(clock.get(), &ClockWindow::dragged);

        clock->placeAt(QPoint(200, 40));
        reportMove(*clock); // still at the old place, as far as the window system has got
        QCOMPARE(clock->currentPosition(), QPoint(200, 40));
        QCOMPARE(clock->screenRect().topLeft(), QPoint(200, 40));
        QVERIFY(dragged.isEmpty());

        m_place.at = QPoint(200, 40); // carried out
        reportMove(*clock);
        QVERIFY(dragged.isEmpty());
        m_place.at = QPoint(250, 60); // the window manager moves it
        reportMove(*clock);
        QVERIFY(dragged.isEmpty()); // the window manager's move is not the user's
        QCOMPARE(clock->currentPosition(), QPoint(250, 60));
        QCOMPARE(clock->pos(), QPoint(250, 60));
        QTest::mouseClick(clock.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dragged.isEmpty()); // nor is a click on the clock where it stands
    }

    void hiddenModeSurvivesRefresh() {
        auto clock = makeWindow();
        clock->refresh();
        clock->setHiddenMode(true);
        QVERIFY(!clock->isVisible());
        m_clock.advance(1000);
        clock->refresh();
        QVERIFY(!clock->isVisible()); // a refresh does not show a hidden clock
        clock->setHiddenMode(false);
        QVERIFY(clock->isVisible());
    }

    void reportsPointerAndClicks() {
        auto clock = makeWindow();
        QSignalSpy entered(clock.get(), &ClockWindow::pointerEntered);
        QSignalSpy left(clock.get(), &ClockWindow::pointerLeft);
        QSignalSpy doubled(clock.get(), &ClockWindow::doubleClicked);
        QSignalSpy menu(clock.get(), &ClockWindow::menuRequested);
        QSignalSpy close(clock.get(), &ClockWindow::closeRequested);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(clock.get(), &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(clock.get(), &leave);
        QTest::mouseDClick(clock.get(), Qt::LeftButton);
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(52, 62));
        QApplication::sendEvent(clock.get(), &context);
        clock->close();
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(doubled.count(), 1);
        // Two presses, their releases taken by a window manager's move loop, are one too.
        QTest::mousePress(clock.get(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mousePress(clock.get(), Qt::LeftButton, {}, QPoint(4, 3));
        QCOMPARE(doubled.count(), 2);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.first().first().toPoint(), QPoint(52, 62));
        QCOMPARE(close.count(), 1);
    }

    void blinkingColon() {
        auto clock = makeWindow();
        clock->refresh();
        clock->setBlinkColon(true);
        QVERIFY(clock->isBlinking());
        const QImage steady = clock->grab().toImage();
        clock->blinkColon();
        QVERIFY(clock->grab().toImage() != steady);
        clock->blinkColon();
        QCOMPARE(clock->grab().toImage(), steady);
        clock->blinkColon();
        clock->setBlinkColon(false); // never left black
        QVERIFY(!clock->isBlinking());
        QCOMPARE(clock->grab().toImage(), steady);
    }

    // Odd looks and formats give a face or, for an empty text, no window: never a crash.
    void oddLooks_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("shadow");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("visible");
        const QString usual = "hh:mm:ss";
        QTest::newRow("style 5") << usual << 5 << 4 << 12 << true;
        QTest::newRow("shadow -10") << usual << 0 << -10 << 12 << true;
        QTest::newRow("shadow 10") << usual << 2 << 10 << 12 << true;
        QTest::newRow("size 1") << usual << 0 << 4 << 1 << true;
        QTest::newRow("size 200") << usual << 0 << 4 << 200 << true;
        QTest::newRow("empty text") << "''" << 0 << 4 << 12 << false;
    }
    void oddLooks() {
        QFETCH(QString, format);
        QFETCH(int, style);
        QFETCH(int, shadow);
        QFETCH(int, points);
        QFETCH(bool, visible);
        FaceLook look = DefaultLook();
        look.style = style;
        look.shadowX = look.shadowY = shadow;
        look.font.setPointSize(points);
        auto clock = makeWindow(format, look);
        clock->refresh();
        QCOMPARE(clock->isVisible(), visible);
        QCOMPARE(clock->size(), clock->face().faceSize());
    }
};

QTEST_MAIN(TestClockWindow)
#include "tst_clockwindow.moc"
