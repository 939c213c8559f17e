#include "FakePlatform.h"
#include "ScreenAnchor.h"
#include "SettingsStore.h"
#include "THorvel.h"
#include "TrayIcon.h"

#include <QtTest>

// The clock window on the offscreen platform, driven by a fake clock.
class TestClockWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> m_fakes;
    FakeClock* m_clock = nullptr;
    RecordingThreadPriority* m_priority = nullptr;
    ManualTimeChangeWatcher* m_timeChange = nullptr;
    FakeGlobalHotkeys* m_hotkeys = nullptr;
    RecordingSoundDevice* m_sound = nullptr;

    Platform& makePlatform(const QDateTime& now) {
        m_fakes = std::make_unique<FakePlatform>(now);
        m_clock = m_fakes->clock;
        m_priority = m_fakes->priority;
        m_timeChange = m_fakes->timeChange;
        m_hotkeys = m_fakes->hotkeys;
        m_sound = m_fakes->sound;
        return m_fakes->platform;
    }

    static void store(const QString& name, const QString& value) {
        SettingsStore::OpenKey()->setValue(SettingsStore::OptionsSection + '/' + name, value);
    }

private slots:
    void init() { SettingsStore::OpenKey()->clear(); }

    void adjustToResolution_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("right top, wider")
            << 2 << QPoint(900, 1) << QSize(1024, 768) << QSize(1280, 1024) << QPoint(1156, 1);
        QTest::newRow("left top stays")
            << 0 << QPoint(900, 1) << QSize(1024, 768) << QSize(1280, 1024) << QPoint(900, 1);
        QTest::newRow("right bottom, smaller")
            << 3 << QPoint(1000, 900) << QSize(1280, 1024) << QSize(800, 600) << QPoint(520, 476);
        QTest::newRow("left bottom")
            << 1 << QPoint(10, 700) << QSize(1024, 768) << QSize(1280, 800) << QPoint(10, 732);
        QTest::newRow("unknown anchor stays")
            << 7 << QPoint(5, 5) << QSize(1024, 768) << QSize(1280, 800) << QPoint(5, 5);
    }
    void adjustToResolution() {
        QFETCH(int, anchor);
        QFETCH(QPoint, position);
        QFETCH(QSize, saved);
        QFETCH(QSize, current);
        QFETCH(QPoint, expected);
        QCOMPARE(AdjustedPosition(position, anchor, saved, current), expected);
    }

    void firstStartSitsAtTheDefaultPlace() {
        Platform& platform = makePlatform(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        THorvel clock(platform);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(clock.pos(), QPoint(700 + screen.width() - 1024, 1));
        QVERIFY(!clock.isVisible()); // nothing shows before the first refresh
        clock.Timer1Timer();
        QVERIFY(clock.isVisible());
        QCOMPARE(clock.clockText(), QString("14:00:56 08-01-2000 Tuesday"));
        QCOMPARE(clock.size(), clock.face().faceSize());
    }

    // The face is resized only when the number of characters changes.
    void resizeRule() {
        store("TimeandDateFormat", "h:nn:ss mmm");
        Platform& platform = makePlatform(QDateTime(QDate(2000, 3, 31), QTime(9, 59, 59)));
        THorvel clock(platform);
        clock.Timer1Timer();
        const QSize before = clock.size();
        m_clock->advance(1000); // 10:00:00 Mar: one character longer
        clock.Timer1Timer();
        QVERIFY(clock.size().width() > before.width());
        const QSize longer = clock.size();
        m_clock->set(QDateTime(QDate(2000, 4, 1), QTime(10, 0, 0))); // "Apr": as long, not as wide
        clock.Timer1Timer();
        QCOMPARE(clock.clockText(), QString("10:00:00 Apr"));
        QCOMPARE(clock.size(), longer);
    }

    // An unchanged text draws nothing; a forced refresh, a set system clock or a guard do their
    // part.
    void refreshDrawsOnlyWhatChanged() {
        Platform& platform = makePlatform(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        THorvel clock(platform);
        clock.Timer1Timer();
        qint64 face = clock.face().faceImage().cacheKey();
        clock.Timer1Timer();
        QCOMPARE(clock.face().faceImage().cacheKey(), face);

        clock.ForceRedraw = true;
        clock.Timer1Timer();
        QVERIFY(clock.face().faceImage().cacheKey() != face);
        QVERIFY(!clock.ForceRedraw);

        face = clock.face().faceImage().cacheKey();
        m_timeChange->simulateChange(); // redraws at once, though the text is the same
        QVERIFY(clock.face().faceImage().cacheKey() != face);

        clock.RedrawGuard = true; // a refresh already running: this one is dropped
        m_clock->advance(1000);
        clock.Timer1Timer();
        QCOMPARE(clock.clockText(), QString("14:00:56 08-01-2000 Tuesday"));
        clock.RedrawGuard = false;
        clock.Timer1Timer();
        QCOMPARE(clock.clockText(), QString("14:00:57 08-01-2000 Tuesday"));
    }

    void timersFollowSettings_data() {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("msecs");
        QTest::newRow("0") << "0" << 500;
        QTest::newRow("1") << "1" << 1000;
        QTest::newRow("5") << "5" << 5000;
        QTest::newRow("out of range") << "9" << 1000;
    }
    void timersFollowSettings() {
        QFETCH(QString, interval);
        QFETCH(int, msecs);
        store("TInterval", interval);
        store("HBeepEnabled", "0");
        store("BlinkColon", "1");
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        QCOMPARE(clock.Timer1->interval(), msecs);
        QVERIFY(clock.Timer1->isActive());
        QVERIFY(!clock.Timer2->isActive());
        QVERIFY(clock.Timer3->isActive());
        QVERIFY(!clock.Timer5->isActive());
        QVERIFY(clock.Timer7->isActive());
        QVERIFY(clock.Timer8->isActive());
        QVERIFY(clock.Timer9->isActive());
    }

    void priorityAppliedOnlyWhenItChanges() {
        store("TimerPriority", "1");
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        QCOMPARE(m_priority->levels, QList<int>{-2});
        clock.ApplyThreadPriority(1);
        QCOMPARE(m_priority->levels, QList<int>{-2});
        clock.ApplyThreadPriority(6);
        QCOMPARE(m_priority->levels, (QList<int>{-2, 15}));
        QCOMPARE(clock.appliedPriorityIndex(), 6);
    }

    void trayIconAfterTimer8() {
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        QVERIFY(!clock.tray()->isVisible());
        clock.Timer8Timer();
        QVERIFY(clock.tray()->isVisible());
        clock.SetTrayFlashing(true);
        QVERIFY(clock.tray()->isFlashing());
        clock.SetTrayFlashing(false);
        QVERIFY(!clock.tray()->isFlashing());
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
        store("Locked", locked ? "1" : "0");
        store("Left", "100");
        store("Anchor", "0");
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        clock.Timer1Timer();
        QVERIFY(QTest::qWaitForWindowExposed(&clock));
        const QPoint start = clock.pos();
        QTest::mousePress(&clock, Qt::LeftButton, modifiers, QPoint(5, 5));
        QTest::mouseMove(&clock, QPoint(45, 25));
        QTest::mouseRelease(&clock, Qt::LeftButton, modifiers, QPoint(45, 25));
        QCOMPARE(clock.pos() != start, moves);
    }

    void hiddenToggles() {
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        clock.Timer1Timer();
        QVERIFY(clock.Hide1->isVisible());
        clock.Hide1Click();
        QVERIFY(!clock.isVisible());
        QVERIFY(clock.Hide1->isChecked());
        clock.Timer1Timer();
        QVERIFY(!clock.isVisible()); // a refresh does not show a hidden clock
        clock.Hide1Click();
        QVERIFY(clock.isVisible());
        QVERIFY(!clock.Hide1->isChecked());
    }

    void hintTimerOnHover() {
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        QSignalSpy requested(&clock, &THorvel::hintRequested);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&clock, &enter);
        QVERIFY(clock.Timer13->isActive());
        clock.Timer13Timer();
        QCOMPARE(requested.count(), 1);
        QVERIFY(clock.HintShown);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&clock, &leave);
        QVERIFY(!clock.HintShown);

        clock.DialogBusy = true; // no hint over a dialog opened from the clock
        QApplication::sendEvent(&clock, &enter);
        QVERIFY(!clock.Timer13->isActive());
    }

    // Odd looks and formats give a face or, for an empty text, no window: never a crash.
    void oddLooks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("visible");
        QTest::newRow("style 5") << "TimerStyle"
                                 << "5" << true;
        QTest::newRow("shadow -10") << "ShadowX"
                                    << "-10" << true;
        QTest::newRow("shadow 10") << "ShadowY"
                                   << "10" << true;
        QTest::newRow("unknown font") << "FName"
                                      << "No Such Font Family" << true;
        QTest::newRow("size 1") << "FSize"
                                << "1" << true;
        QTest::newRow("size 200") << "FSize"
                                  << "200" << true;
        QTest::newRow("size 0") << "FSize"
                                << "0" << true;
        QTest::newRow("empty text") << "TimeandDateFormat"
                                    << "''" << false;
        QTest::newRow("missing picture") << "BGBitMapFileName"
                                         << "/nonexistent.bmp" << true;
    }
    void oddLooks() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, visible);
        store(name, value);
        store("BGBitMapChecked", "1");
        Platform& platform = makePlatform(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        THorvel clock(platform);
        clock.Timer1Timer();
        QCOMPARE(clock.isVisible(), visible);
        QVERIFY(!clock.RedrawGuard);
        QCOMPARE(clock.size(), clock.face().faceSize());
    }

    void fontChooserAppliesAtOnce() {
        Platform& platform = makePlatform(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
        THorvel clock(platform);
        clock.Timer1Timer();
        const QSize before = clock.size();
        QFont font("Liberation Serif");
        font.setPointSize(20);
        font.setUnderline(true);
        clock.FontDialog1Apply(font, Qt::red);
        QVERIFY(clock.height() > before.height());
        QCOMPARE(clock.settings().FSize, 20);
        QCOMPARE(clock.settings().FontStyle, 4);
        QCOMPARE(clock.settings().FColor, 0x0000FF);
        QCOMPARE(clock.face().look().fontColor, QColor(Qt::red));
    }

    // A command while a dialog opened from the clock is up is dropped, from the menu or a hotkey.
    void guardDropsCommands() {
        store("HotKey0", "24699");
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        int shown = 0;
        connect(&clock, &THorvel::showOptionsDialog, this, [&] {
            ++shown;
            QVERIFY(clock.DialogBusy);
            QVERIFY(!clock.Timer3->isActive()); // alarm checks pause meanwhile
        });
        clock.TimeandDateformat1Click();
        QCOMPARE(shown, 1);
        QVERIFY(!clock.DialogBusy);
        QVERIFY(clock.Timer3->isActive());

        m_hotkeys->press(THorvel::FirstHotkeyId);
        QTRY_COMPARE(shown, 2);
        clock.DialogBusy = true;
        clock.TimeandDateformat1Click();
        m_hotkeys->press(THorvel::FirstHotkeyId);
        QTest::qWait(50);
        QCOMPARE(shown, 2);
        bool ran = false;
        clock.Guarded([&] { ran = true; });
        QVERIFY(!ran);
    }

    void hotkeysRegisteredWithTheirTexts() {
        store("HotKey0", "24699");
        store("HotKey6", QString::number(0x8000 | 0x41));
        store("HotKey13", QString::number(0x4000 | 0x2E));
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        QCOMPARE(m_hotkeys->hotkeys().keys(), (QList<int>{0xB001, 0xB007, 0xB00E}));
        QCOMPARE(m_hotkeys->combination(0xB001).virtualKey, 0x7B); // F12
        QCOMPARE(m_hotkeys->combination(0xB001).modifiers, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(clock.MainHotkeysText,
                 QString("Shift+Ctrl+F12\r(none)\r(none)\r(none)\r(none)\r(none)\rAlt+A\r"));
        QCOMPARE(clock.QuickHotkeysText, QString("(none)\r").repeated(6) + "Ctrl+Del\r");
        clock.UnregisterHotkeys();
        QVERIFY(m_hotkeys->hotkeys().isEmpty());
    }

    void hotkeysOffRegistersNothing() {
        store("HotKeys", "0");
        store("HotKey0", "24699");
        Platform& platform = makePlatform(QDateTime::currentDateTime());
        THorvel clock(platform);
        QVERIFY(m_hotkeys->hotkeys().isEmpty());
        QVERIFY(clock.MainHotkeysText.isEmpty()); // built only when registering
        QCOMPARE(clock.settings().HotKeyTable[0], 24699);
    }

    // The minute tick runs every second but strikes once, the hour count with its pauses.
    void chimesOncePerMinute() {
        const QString folder = qEnvironmentVariable("HORVEL_TEST_ROOT");
        QFile chime(folder + "/CHIME.WAV");
        QVERIFY(chime.open(QIODevice::WriteOnly));
        chime.close();
        store("FileName1", "CHIME.WAV");
        store("FileName2", "CHIME.WAV");
        store("PlayHalfHourly", "1");
        store("HBeepTimeProportional", "1");
        Platform& platform = makePlatform(QDateTime(QDate(2000, 8, 1), QTime(14, 59, 59)));
        THorvel clock(platform);
        clock.Timer2Timer();
        m_sound->calls.clear();
        for (int second = 0; second < 60; ++second) {
            m_clock->advance(1000);
            clock.Timer2Timer();
        }
        const QString open = "open " + folder + "/CHIME.WAV";
        QCOMPARE(m_sound->calls, (QStringList{"close", open, "play wait", "stop", "play wait",
                                              "stop", "play wait", "stop", "close"}));
        m_sound->calls.clear();
        m_clock->set(QDateTime(QDate(2000, 8, 1), QTime(15, 30, 0)));
        clock.Timer2Timer();
        QCOMPARE(m_sound->calls, (QStringList{"close", open, "play"}));
    }
};

QTEST_MAIN(TestClockWindow)
#include "tst_clockwindow.moc"
