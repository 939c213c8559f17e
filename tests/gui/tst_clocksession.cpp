#include "FakePlatform.h"
#include "StoredOptions.h"
#include "alarms/AlarmEditor.h"
#include "alarms/AlarmStore.h"
#include "app/ClockSession.h"
#include "calendar/CalendarWindow.h"
#include "options/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "timers/Timers.h"
#include "timers/TimersFile.h"
#include "timers/TimersWindow.h"
#include "util/DateTimeValue.h"

#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

// One run of the clock with the fake platform: what it loads, applies, dispatches and saves.
class TestClockSession : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> m_fakes;

    Platform& makePlatform(const QDateTime& now = QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56))) {
        m_fakes = std::make_unique<FakePlatform>(now);
        return m_fakes->platform;
    }

private slots:
    void init() { SettingsStore::OpenKey()->clear(); }

    // A first start sits at the default place, moved from the 1024-pixel screen the defaults
    // were made for, anchored right; Exit saves where the user dragged it, not where the program
    // put it since.
    void firstStartAndExit() {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        {
            ClockSession session(makePlatform());
            QCOMPARE(session.window().currentPosition(), QPoint(700 + screen.width() - 1024, 1));
            QCOMPARE(session.settings().window.ScreenResolutionX, screen.width());
            QVERIFY(!session.window().isVisible()); // nothing shows before the first refresh
            QTRY_VERIFY(session.window().isVisible());
            QCOMPARE(session.window().clockText(), QString("14:00:56 08-01-2000 Tuesday"));
            const QPoint grip(5, 5);
            const QPoint dragged = session.window().currentPosition() + QPoint(-300, 40);
            QTest::mousePress(&session.window(), Qt::LeftButton, {}, grip);
            QTest::mouseMove(&session.window(), grip + QPoint(-300, 40));
            QTest::mouseRelease(&session.window(), Qt::LeftButton, {}, grip);
            QCOMPARE(session.window().currentPosition(), dragged);
            QCOMPARE(session.settings().window.Left, dragged.x());
            session.window().placeAt(QPoint(321, 45));
            session.exit();
        }
        QCOMPARE(StoredOption("Left"), QString::number(700 + screen.width() - 1024 - 300));
        QCOMPARE(StoredOption("Top"), QString("41"));
    }

    // The end of the session saves nothing.
    void sessionEndDoesNotSave() {
        {
            ClockSession session(makePlatform());
            session.EndSession();
        }
        QVERIFY(StoredOption("Left").isEmpty());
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
        StoreOption("TInterval", interval);
        StoreOption("HBeepEnabled", "0");
        StoreOption("BlinkColon", "1");
        ClockSession session(makePlatform());
        QCOMPARE(session.window().refreshInterval(), msecs);
        QVERIFY(session.window().isRefreshing());
        QVERIFY(session.window().isBlinking());
        QVERIFY(!session.chimes().isTicking());
        QVERIFY(session.tray().isShowPending());
        QVERIFY(!session.tray().isVisible());
        session.tray().startDelayOver();
        QVERIFY(session.tray().isVisible());
        session.SetTrayFlashing(true);
        QVERIFY(session.tray().isFlashing());
        session.SetTrayFlashing(false);
        QVERIFY(!session.tray().isFlashing());
    }

    void priorityAppliedOnlyWhenItChanges() {
        StoreOption("TimerPriority", "1");
        ClockSession session(makePlatform());
        QCOMPARE(m_fakes->priority->levels, QList<int>{-2});
        session.ApplyThreadPriority(1);
        QCOMPARE(m_fakes->priority->levels, QList<int>{-2});
        session.ApplyThreadPriority(6);
        QCOMPARE(m_fakes->priority->levels, (QList<int>{-2, 15}));
        QCOMPARE(session.appliedPriorityIndex(), 6);
    }

    // The menu's check items follow the settings at load, and are saved from their checks.
    void checkItemsLoadAndSave() {
        StoreOption("Locked", "1");
        StoreOption("TimerVisible", "1");
        StoreOption("ShowTrayIcon", "0");
        {
            ClockSession session(makePlatform());
            CommandTable& commands = session.commands();
            QVERIFY(commands.action(Command::LockPosition)->isChecked());
            QVERIFY(commands.action(Command::ShowTimersList)->isChecked());
            QVERIFY(!commands.action(Command::Hidden)->isVisible()); // no tray, no hiding
            QVERIFY(!session.tray().isShowPending());
            commands.action(Command::LockPosition)->trigger();
            session.exit();
        }
        QCOMPARE(StoredOption("Locked"), QString("0"));
        QCOMPARE(StoredOption("TimerVisible"), QString("1"));
    }

    void hiddenToggles() {
        ClockSession session(makePlatform());
        QTRY_VERIFY(session.window().isVisible());
        QAction* hidden = session.commands().action(Command::Hidden);
        QVERIFY(hidden->isVisible());
        hidden->trigger();
        QVERIFY(!session.window().isVisible());
        QVERIFY(hidden->isChecked());
        hidden->trigger();
        QVERIFY(session.window().isVisible());
        QVERIFY(!hidden->isChecked());
    }

    // A set system clock redraws at once, though the text is the same.
    void setSystemClockRedraws() {
        ClockSession session(makePlatform());
        QTRY_VERIFY(session.window().isVisible());
        const qint64 face = session.window().face().faceImage().cacheKey();
        m_fakes->timeChange->simulateChange();
        QVERIFY(session.window().face().faceImage().cacheKey() != face);
    }

    // A new size of the clock's monitor moves it by its anchor, and the new size is saved with it.
    void screenSizeMovesByAnchor() {
        StoreOption("Anchor", "3");
        StoreOption("Left", "100");
        StoreOption("Top", "500");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        StoreOption("ScreenResolution.x", QString::number(screen.width()));
        StoreOption("ScreenResolution.y", QString::number(screen.height()));
        ClockSession session(makePlatform());
        QCOMPARE(session.window().currentPosition(), QPoint(100, 500));
        const QString monitor = "DP-1";
        session.FollowMonitors({{monitor, QRect(0, 0, 1280, 1024)}});
        QCOMPARE(session.settings().window.Monitor, monitor);
        const QPoint before = session.window().currentPosition();
        session.FollowMonitors({{monitor, QRect(0, 0, 800, 600)}});
        const QPoint after = before - QPoint(480, 424);
        QCOMPARE(session.window().currentPosition(), after);
        QCOMPARE(QPoint(session.settings().window.Left, session.settings().window.Top), after);
        QCOMPARE(session.settings().window.ScreenResolutionX, 800);
        QCOMPARE(session.settings().window.ScreenResolutionY, 600);
    }

    // A monitor past what the stored position takes: the place stops at its edge, so that it is
    // saved as it is.
    void screenSizeKeepsThePositionStorable() {
        ClockSession session(makePlatform());
        session.FollowMonitors({{"DP-1", QRect(33000, -34000, 2000, 1000)}});
        QCOMPARE(session.settings().window.Left, 32767);
        QCOMPARE(session.settings().window.Top, -32768);
    }

    // Its monitor gone, the clock stands on another and keeps its place to go back to; Exit
    // saves that place and monitor.
    void monitorAwayAndBack() {
        const QString monitor = "DP-2";
        {
            ClockSession session(makePlatform());
            const QRect second(1280, 0, 1280, 1024);
            session.FollowMonitors({{"DP-1", QRect(0, 0, 1280, 1024)}, {monitor, second}});
            // Dragged there, as the window system reports it.
            session.window().placeAt(QPoint(1640, 100));
            emit session.window().dragged(QPoint(1640, 100));
            QCOMPARE(session.settings().window.Left, 1640);
            session.FollowMonitors({{"DP-1", QRect(0, 0, 1280, 1024)}});
            const int right = 1280 - session.window().width();
            QCOMPARE(session.window().currentPosition(), QPoint(right, 100));
            QCOMPARE(session.settings().window.Left, 1640);
            session.FollowMonitors({{"DP-1", QRect(0, 0, 1280, 1024)}, {monitor, second}});
            QCOMPARE(session.window().currentPosition(), QPoint(1640, 100));
            session.FollowMonitors({{"DP-1", QRect(0, 0, 1280, 1024)}});
            session.exit();
        }
        QCOMPARE(StoredOption("Left"), QString("1640"));
        QCOMPARE(StoredOption("Monitor"), monitor);
    }

    // A command while a dialog opened from the clock is up is dropped, whether from the menu, a
    // double click, the tray or a hotkey; the new-alarm and new-timer hotkeys run regardless.
    void guardDropsCommands() {
        StoreOption("HotKey0", "24699");
        StoreOption("HotKey1", QString::number(0x4000 | 0x41));
        ClockSession session(makePlatform());
        QTRY_VERIFY(session.window().isVisible());
        CommandTable& commands = session.commands();
        int options = 0, calendar = 0, alarm = 0;
        commands.setHandler(Command::Calendar, [&] { ++calendar; });
        commands.setHandler(Command::NewAlarm, [&] {
            ++alarm;
            QVERIFY(commands.hotkeyDispatching());
        });
        commands.setHandler(Command::Options, [&] {
            ++options;
            QVERIFY(commands.dialogBusy());
            QVERIFY(!commands.hotkeyDispatching());
            // A modal dialog's loop would let these in: all dropped, but the direct hotkey.
            commands.run(Command::Calendar);
            commands.action(Command::Options)->trigger();
            QTest::mouseDClick(&session.window(), Qt::LeftButton);
            m_fakes->hotkeys->press(ClockHotkeys::FirstHotkeyId);
            m_fakes->hotkeys->press(ClockHotkeys::FirstHotkeyId + 1);
        });
        QTest::mouseDClick(&session.window(), Qt::LeftButton);
        QCOMPARE(options, 1);
        QCOMPARE(calendar, 0);
        QCOMPARE(alarm, 0); // hotkeys are ignored while a dialog is up
        QVERIFY(!commands.dialogBusy());
        m_fakes->hotkeys->press(ClockHotkeys::FirstHotkeyId + 1);
        QCOMPARE(alarm, 1);
        QVERIFY(!commands.dialogBusy());
        QVERIFY(!commands.hotkeyDispatching());
        commands.run(Command::Calendar);
        QCOMPARE(calendar, 1);
    }

    // The tray opens the options on one click or a double click, as the setting says.
    void trayClicks_data() {
        QTest::addColumn<QString>("oneClick");
        QTest::addColumn<int>("byClick");
        QTest::addColumn<int>("byDoubleClick");
        QTest::newRow("one click") << "1" << 1 << 0;
        QTest::newRow("double click") << "0" << 0 << 1;
    }
    void trayClicks() {
        QFETCH(QString, oneClick);
        QFETCH(int, byClick);
        QFETCH(int, byDoubleClick);
        StoreOption("TrayOneClick", oneClick);
        ClockSession session(makePlatform());
        int options = 0;
        session.commands().setHandler(Command::Options, [&] { ++options; });
        emit session.tray().clicked();
        QCOMPARE(options, byClick);
        emit session.tray().doubleClicked();
        QCOMPARE(options, byClick + byDoubleClick);
    }

    void hotkeysRegisteredWithTheirTexts() {
        StoreOption("HotKey0", "24699");
        StoreOption("HotKey6", QString::number(0x8000 | 0x41));
        StoreOption("HotKey13", QString::number(0x4000 | 0x2E));
        ClockSession session(makePlatform());
        FakeGlobalHotkeys& hotkeys = *m_fakes->hotkeys;
        QCOMPARE(hotkeys.hotkeys().keys(), (QList<int>{0xB001, 0xB007, 0xB00E}));
        const FakeGlobalHotkeys::Combination options{0x7B, Qt::ShiftModifier | Qt::ControlModifier};
        QVERIFY(hotkeys.combination(0xB001) == options);
        // The hint shows them, a line each, the Exit hotkey's with its caption too.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&session.window(), &enter);
        QVERIFY(session.hint().isHovering());
        QTRY_VERIFY_WITH_TIMEOUT(session.hint().HintShown(), 20000);
        const QStringList main = session.hint().popup().mainLines();
        QCOMPARE(main, (QStringList{"Options:|Shift+Ctrl+F12", "New Alarm:|(none)",
                                    "New Timer:|(none)", "Calendar:|(none)", "Synchronize:|(none)",
                                    "DateTime:|(none)", "Exit:|Alt+A"}));
        QCOMPARE(session.hint().popup().quickLines().last(), QString("1 hour:|Ctrl+Del"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&session.window(), &leave);
        QVERIFY(!session.hint().HintShown());
        QVERIFY(!session.hint().popup().isVisible());

        session.exit(); // pressed while exiting: harmless
        hotkeys.press(0xB007);
    }

    void hotkeysOffRegistersNothing() {
        StoreOption("HotKeys", "0");
        StoreOption("HotKey0", "24699");
        ClockSession session(makePlatform());
        QVERIFY(m_fakes->hotkeys->hotkeys().isEmpty());
        QCOMPARE(session.settings().hotkeys.HotKeyTable[0], 24699);
    }

    // No hint over a dialog opened from the clock, nor with the hint switched off.
    void hintOnlyWhenAllowed() {
        StoreOption("ShowHotkeysHint", "0");
        ClockSession session(makePlatform());
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&session.window(), &enter);
        QVERIFY(!session.hint().isHovering());
    }
    void noHintOverADialog() {
        ClockSession session(makePlatform());
        bool hovering = true;
        session.commands().setHandler(Command::Calendar, [&] {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(&session.window(), &enter);
            hovering = session.hint().isHovering();
        });
        session.commands().run(Command::Calendar);
        QVERIFY(!hovering);
    }

    void fontChooserAppliesAtOnce() {
        ClockSession session(makePlatform());
        QTRY_VERIFY(session.window().isVisible());
        const QSize before = session.window().size();
        QFont font("Liberation Serif");
        font.setPointSize(20);
        font.setUnderline(true);
        session.applyClockFont(font, Qt::red);
        QVERIFY(session.window().height() > before.height());
        QCOMPARE(session.settings().look.FSize, 20);
        QCOMPARE(session.settings().look.FontStyle, 4);
        QCOMPARE(session.settings().look.FColor, 0x0000FF);
        QCOMPARE(session.window().face().look().fontColor, QColor(Qt::red));
    }

    // A picture that decodes to nothing switches its option off once, when the look is applied,
    // and it is saved that way; one that is merely missing keeps its option.
    void unusablePictureReportedOnce() {
        const QString root = qEnvironmentVariable("HORVEL_TEST_ROOT");
        QFile empty(root + "/empty.svg");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.write("<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'/>");
        empty.close();
        if (!QImageReader::supportedImageFormats().contains("svg"))
            QSKIP("no SVG image plugin");
        StoreOption("BGBitMapChecked", "1");
        StoreOption("BGBitMapFileName", empty.fileName());
        StoreOption("FGBitMapChecked", "1");
        StoreOption("FGBitMapFileName", root + "/missing.png");
        {
            ClockSession session(makePlatform());
            QCOMPARE(session.settings().look.BGBitMapChecked, false);
            QCOMPARE(session.settings().look.FGBitMapChecked, true);
            session.exit();
        }
        QCOMPARE(StoredOption("BGBitMapChecked"), QString("0"));
        QCOMPARE(StoredOption("FGBitMapChecked"), QString("1"));
    }

    // A chime of twelve strikes plays on while the face goes on showing the seconds.
    void longChimeKeepsTheClockRunning() {
        const QString root = qEnvironmentVariable("HORVEL_TEST_ROOT");
        QFile chime(root + "/CHIME.WAV");
        QVERIFY(chime.open(QIODevice::WriteOnly));
        chime.close();
        StoreOption("FileName1", "CHIME.WAV");
        StoreOption("HBeepTimeProportional", "1");
        StoreOption("HBeepInterval", "10");
        ClockSession session(makePlatform(QDateTime(QDate(2000, 8, 1), QTime(11, 59, 59))));
        QTRY_VERIFY(session.window().isVisible());
        session.chimes().chimeIfDue();
        m_fakes->clock->advance(1000);
        session.chimes().chimeIfDue(); // 12:00: twelve strikes, a second after each
        QCOMPARE(m_fakes->sound->calls.count("play"), 1);
        m_fakes->clock->advance(1000);
        session.window().refresh();
        QCOMPARE(session.window().clockText(), QString("12:00:01 08-01-2000 Tuesday"));
    }

    // The alarm list is read at start and written whenever it changes, stamps included, so a
    // crash loses nothing; without alarms the value is gone.
    void alarmsStoredAsTheyChange() {
        AlarmRec stored;
        stored.setMessage("from disk");
        SettingsStore::OpenKey()->setValue(AlarmStore::AlarmValue, stored.bytes());
        ClockSession session(makePlatform());
        QCOMPARE(session.alarmList().count(), 1);
        QCOMPARE(session.alarmList().at(0).bytes(), stored.bytes());
        AlarmRec added;
        added.setMessage("added");
        session.alarmList().append(added);
        QCOMPARE(SettingsStore::OpenKey()->value(AlarmStore::AlarmValue).toByteArray().size(), 832);
        session.alarmList().stampAndRemove({2000, 8, 1, 14, 0}, {0}, {});
        const QByteArray value =
            SettingsStore::OpenKey()->value(AlarmStore::AlarmValue).toByteArray();
        QCOMPARE(AlarmStore::Parse(value).front().lastTrigger(),
                 AlarmRec::Stamp({2000, 8, 1, 14, 0}));
        session.alarmList().assign({});
        QVERIFY(!SettingsStore::OpenKey()->contains(AlarmStore::AlarmValue));
    }

    // No alarm is checked while the Options dialog is open; afterwards the switch decides.
    void alarmChecksPauseForTheOptions_data() {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("alarms on") << true;
        QTest::newRow("alarms off") << false;
    }
    void alarmChecksPauseForTheOptions() {
        QFETCH(bool, enabled);
        StoreOption("AlarmEnabled", enabled ? "1" : "0");
        ClockSession session(makePlatform());
        QCOMPARE(session.alarms().isChecking(), enabled);
        bool checkingWhileOpen = true;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 20000);
            checkingWhileOpen = session.alarms().isChecking();
            session.options().reject();
        });
        session.commands().run(Command::Options);
        QVERIFY(!checkingWhileOpen);
        QCOMPARE(session.alarms().isChecking(), enabled);
    }

    // A due alarm brings the clock up and flashes the tray while its message is open.
    void firingFlashesTheTray() {
        ClockSession session(makePlatform(QDateTime(QDate(2000, 8, 1), QTime(13, 59, 59))));
        AlarmRec r;
        r.setMessage("tea");
        r.setUseTime(true);
        r.setAlarmTime(DateTimeValues::EncodeTime(14, 0));
        session.alarmList().append(r);
        session.alarms().checker().Execute();
        m_fakes->clock->set(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 1)));
        session.alarms().checker().Execute();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), 20000);
        QVERIFY(session.tray().isFlashing());
        QApplication::activeModalWidget()->close();
        QVERIFY(!session.tray().isFlashing());
    }

    // A day chosen in the calendar becomes a "Just once" alarm on that day through the editor.
    void calendarAddsAnAlarm() {
        ClockSession session(makePlatform());
        QVERIFY(session.commands().action(Command::Calendar)->isEnabled());
        CalendarWindow& calendar = session.calendar();
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<AlarmEditor*>(QApplication::activeModalWidget()),
                                     20000);
            QApplication::activeModalWidget()->findChild<QPushButton*>("Button1")->click();
        });
        emit calendar.addAlarmRequested(QDate(2000, 12, 24));
        QCOMPARE(session.alarmList().count(), 1);
        const AlarmRec& added = session.alarmList().at(0);
        QVERIFY(added.useDate());
        QCOMPARE(added.recurrence(), AlarmRec::JustOnce);
        QCOMPARE(DateTimeValues::Decode(added.alarmDate()).day, 24);
    }

    // New Alarm from the menu or its hotkey, or today picked in the calendar, and OK without a
    // change: the alarm is for the current minute and rings in it, though the next minute's check
    // is nearly a minute away; deleted after execution, it leaves the list as it rings.
    void newAlarmRingsInItsMinute_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("menu") << "menu";
        QTest::newRow("hotkey") << "hotkey";
        QTest::newRow("calendar, today") << "calendar";
    }
    void newAlarmRingsInItsMinute() {
        QFETCH(QString, from);
        StoreOption("HotKey1", QString::number(0x4000 | 0x41));
        ClockSession session(makePlatform(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 1))));
        // The minute's check has run: the next one is 59 s away on the test's clock.
        QTRY_VERIFY_WITH_TIMEOUT(session.alarms().checker().lastMinute().isValid(), 20000);
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<AlarmEditor*>(QApplication::activeModalWidget()),
                                     20000);
            QApplication::activeModalWidget()->findChild<QPushButton*>("Button1")->click();
        });
        if (from == "menu")
            session.commands().run(Command::NewAlarm);
        else if (from == "hotkey")
            m_fakes->hotkeys->press(ClockHotkeys::FirstHotkeyId + 1);
        else
            emit session.calendar().addAlarmRequested(QDate(2000, 8, 1));
        const auto message = [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box ? box->text() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(message(), QString("<Alarm Message!>"), 20000);
        QVERIFY(session.alarmList().isEmpty());
        QApplication::activeModalWidget()->close();
    }

    // The timer commands work, "Show Timers List" shows and hides the window and follows it,
    // and a quick reminder lands in timers.ini in the program folder.
    void timerCommands() {
        ClockSession session(makePlatform());
        CommandTable& commands = session.commands();
        for (Command c : {Command::Quick5, Command::Quick10, Command::Quick15, Command::Quick20,
                          Command::Quick30, Command::Quick45, Command::Quick60,
                          Command::CustomTimer, Command::NewTimer, Command::ShowTimersList})
            QVERIFY(commands.action(c)->isEnabled());
        TimersWindow& timers = session.timersWindow();
        QAction* showList = commands.action(Command::ShowTimersList);
        QVERIFY(!timers.isVisible());
        showList->trigger();
        QVERIFY(showList->isChecked());
        QVERIFY(timers.isVisible());
        showList->trigger();
        QVERIFY(!timers.isVisible());
        timers.setKeyboardModifiers([] { return Qt::NoModifier; });
        commands.action(Command::Quick5)->trigger();
        QVERIFY(timers.isVisible());
        QVERIFY(showList->isChecked());
        timers.hideList();
        QVERIFY(!showList->isChecked());
        const QString file = m_fakes->platform.folder.writableFile("timers.ini");
        QVERIFY(file.startsWith(qEnvironmentVariable("HORVEL_TEST_ROOT")));
        const TimerList stored = TimersFile::LoadTimers(file, QLocale::system());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored[0].Caption, QStringLiteral("Fast alarm message after 5 minutes!"));
        QFile::remove(file);
    }

    // A countdown finishes while the timers window has never been made: the "Timer" box owned by
    // the clock, then the window, made now and shown with its check. Its quick reminders are the
    // clock menu's.
    void countdownFinishesWithoutTheWindow() {
        Platform& platform = makePlatform();
        const QString file = platform.folder.writableFile("timers.ini");
        TimerRec tea;
        tea.Running = 1;
        tea.Value = tea.InitialValue = 10 / 86400.0;
        tea.StartedAt = DateTimeValues::FromQDateTime(m_fakes->clock->now());
        tea.Caption = QStringLiteral("Tea is ready");
        QVERIFY(TimersFile::SaveTimers(file, {tea}, QLocale::system()));
        ClockSession session(platform);
        const auto windowMade = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
                return w->objectName() == QStringLiteral("TForm8");
            });
        };
        QVERIFY(!windowMade());
        m_fakes->clock->advance(9000);
        session.timers().onTick();
        auto* box = session.window().findChild<QMessageBox*>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Timer"));
        QCOMPARE(box->text(), tea.Caption);
        QVERIFY(!windowMade());
        box->button(QMessageBox::Ok)->click();
        QVERIFY(session.timersWindow().isVisible());
        QVERIFY(session.commands().action(Command::ShowTimersList)->isChecked());
        for (const CommandInfo& row : CommandTable::rows()) {
            if (row.submenu != Submenu::QuickReminder)
                continue;
            auto* item = session.timersWindow().findChild<QAction*>(row.name);
            QVERIFY(item);
            QCOMPARE(item->text(), QString::fromUtf8(row.caption));
        }
        QFile::remove(file);
    }

    // The platform's notice of a set clock reaches the timers: a running stopwatch shows the
    // same after the clock went back an hour, and the file holds its start on the new clock.
    void setClockReachesTheTimers() {
        Platform& platform = makePlatform();
        const QString file = platform.folder.writableFile("timers.ini");
        TimerRec walk;
        walk.Mode = TimerRec::Stopwatch;
        walk.Running = 1;
        walk.StartedAt = DateTimeValues::FromQDateTime(m_fakes->clock->now().addSecs(-60));
        walk.Caption = QStringLiteral("Walk");
        QVERIFY(TimersFile::SaveTimers(file, {walk}, QLocale::system()));
        {
            ClockSession session(platform);
            const QModelIndex line = session.timers().model().index(0, 0);
            const QString before = line.data().toString();
            m_fakes->clock->set(m_fakes->clock->now().addSecs(-3600));
            m_fakes->timeChange->simulateChange();
            session.timers().onTick();
            QCOMPARE(line.data().toString(), before);
        }
        const TimerList stored = TimersFile::LoadTimers(file, QLocale::system());
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(
            qRound64(stored[0].StartedAt * 86400),
            qRound64(DateTimeValues::FromQDateTime(m_fakes->clock->now().addSecs(-60)) * 86400));
        QFile::remove(file);
    }
};

QTEST_MAIN(TestClockSession)
#include "tst_clocksession.moc"
