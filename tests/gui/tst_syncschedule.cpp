#include "FakePlatform.h"
#include "StoredOptions.h"
#include "app/ClockSession.h"
#include "nettime/InternetPage.h"
#include "nettime/SyncWindow.h"
#include "options/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "settings/TextLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Counts the synchronisation window's showings and ends each session at once, before it asks
// anything of the network; `during` runs inside the session while the window is up.
struct SyncWindowWatcher : QObject {
    int shown = 0;
    std::function<void()> during;
    explicit SyncWindowWatcher(SyncWindow& window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            auto* window = static_cast<SyncWindow*>(watched);
            QTimer::singleShot(0, window, [this, window] {
                if (during)
                    std::exchange(during, nullptr)();
                window->reject();
            });
        }
        return false;
    }
};

QDateTime At(int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second)); // 2026-12-14 is a Monday
}

} // namespace

// The clock's own synchronisations, with a fake clock driving the schedule's check.
class TestSyncSchedule : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<ClockSession> m_session;
    std::unique_ptr<SyncWindowWatcher> m_watcher;

    void Start(const QDateTime& now) {
        m_fakes = std::make_unique<FakePlatform>(now);
        m_session = std::make_unique<ClockSession>(m_fakes->platform);
        m_watcher = std::make_unique<SyncWindowWatcher>(m_session->syncWindow());
    }
    // One tick of the check at `now`; how many sessions it opened. The tick only opens the
    // window: here it is waited for until it has closed again.
    int CheckAt(const QDateTime& now) {
        m_fakes->clock->set(now);
        const int before = m_watcher->shown;
        m_session->schedule().checkDue();
        const int opened = m_watcher->shown - before;
        if (opened)
            SyncWindowClosed();
        return opened;
    }
    bool SyncWindowClosed() {
        return QTest::qWaitFor([this] { return !m_session->syncWindow().isVisible(); });
    }
    static bool OptionsDialogMade() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<OptionsDialog*>(w); });
    }

private slots:
    void init() {
        SettingsStore::OpenKey()->clear();
        StoreOption("inet_enabled", "1");
        StoreOption("inet_time", "12:00");
        StoreOption("HBeepEnabled", "0"); // the daily arming must not need the chimes
    }
    void cleanup() {
        m_watcher.reset();
        m_session.reset();
    }

    void due_data() {
        QTest::addColumn<int>("when");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("lastSyncHour");
        QTest::addColumn<bool>("due");
        QTest::newRow("hourly at minute 0") << 0 << At(16, 11, 0, 3) << 10 << true;
        QTest::newRow("hourly, hour had its run") << 0 << At(16, 11, 0, 3) << 11 << false;
        QTest::newRow("hourly at minute 1") << 0 << At(16, 11, 1) << 10 << false;
        QTest::newRow("daily at the time") << 1 << At(16, 12, 0, 59) << 0 << true;
        QTest::newRow("daily a minute late") << 1 << At(16, 12, 1) << 0 << false;
        QTest::newRow("weekly on Monday") << 2 << At(14, 12, 0) << 0 << true;
        QTest::newRow("weekly on Tuesday") << 2 << At(15, 12, 0) << 0 << false;
        QTest::newRow("monthly on the 1st") << 3 << At(1, 12, 0) << 0 << true;
        QTest::newRow("monthly on the 2nd") << 3 << At(2, 12, 0) << 0 << false;
        QTest::newRow("unknown kind") << 4 << At(1, 12, 0) << 0 << false;
    }
    void due() {
        QFETCH(int, when);
        QFETCH(QDateTime, now);
        QFETCH(int, lastSyncHour);
        QFETCH(bool, due);
        QCOMPARE(SyncDue(when, now, QTime(12, 0), lastSyncHour), due);
    }

    // Daily at 12:00: one run in that minute, none later that day, and the next day's run
    // comes because the check is armed again at midnight, with the chimes off.
    void dailyRunsOnceADay() {
        StoreOption("inet_when", "1");
        Start(At(16, 11, 59));
        QVERIFY(m_session->schedule().isChecking());
        QCOMPARE(CheckAt(At(16, 11, 59, 58)), 0);
        QCOMPARE(CheckAt(At(16, 12, 0, 3)), 1);
        QVERIFY(!m_session->schedule().isArmed());
        QCOMPARE(CheckAt(At(16, 12, 0, 8)), 0);
        QCOMPARE(CheckAt(At(16, 23, 59, 58)), 0);
        QCOMPARE(CheckAt(At(17, 0, 0, 3)), 0);
        QVERIFY(m_session->schedule().isArmed());
        QCOMPARE(CheckAt(At(17, 12, 0, 1)), 1);
    }

    // Hourly from 10:20: one run at each full hour; none at 00:00 of a fresh start, since the
    // last run's hour starts as 0. A run due while a manual session is up is skipped, and the
    // hour still counts as done.
    void hourly() {
        StoreOption("inet_when", "0");
        Start(At(16, 10, 20));
        QCOMPARE(CheckAt(At(16, 10, 20, 5)), 0);
        QCOMPARE(CheckAt(At(16, 11, 0, 2)), 1);
        QCOMPARE(CheckAt(At(16, 11, 0, 7)), 0);
        QVERIFY(m_session->schedule().isArmed());
        QCOMPARE(CheckAt(At(16, 12, 0, 2)), 1);

        int skipped = -1;
        m_watcher->during = [&] { skipped = CheckAt(At(16, 13, 0, 1)); };
        m_session->commands().run(Command::SyncViaInternet);
        QCOMPARE(skipped, 0);
        QCOMPARE(m_session->schedule().lastSyncHour(), 13);
        QCOMPARE(CheckAt(At(16, 13, 0, 6)), 0);

        cleanup();
        Start(At(17, 0, 0));
        QCOMPARE(CheckAt(At(17, 0, 0, 3)), 0);
        QCOMPARE(CheckAt(At(17, 1, 0, 3)), 1);
    }

    // Unchecking the schedule and applying stops the check at once.
    void applyingOffStopsTheCheck() {
        StoreOption("inet_when", "0");
        Start(At(16, 10, 20));
        QVERIFY(m_session->schedule().isChecking());
        m_session->internetPage().findChild<QCheckBox*>("CheckBox5")->setChecked(false);
        m_session->options().apply();
        QVERIFY(!m_session->schedule().isChecking());
        QCOMPARE(CheckAt(At(16, 11, 0, 2)), 0);
    }

    // The start-up run comes with the schedule off, holds the guard while it is up, and leaves
    // the guard as it was.
    void startupRun() {
        StoreOption("inet_enabled", "0");
        StoreOption("inet_onstart", "1");
        Start(At(16, 10, 20));
        bool busyDuring = false;
        m_watcher->during = [&] { busyDuring = m_session->commands().dialogBusy(); };
        m_session->schedule().startupDelayOver();
        QCOMPARE(m_watcher->shown, 1);
        // The tick has gone on while the window is up; it holds the guard until it closes.
        QVERIFY(m_session->syncWindow().isVisible());
        QVERIFY(SyncWindowClosed());
        QVERIFY(busyDuring);
        QVERIFY(!m_session->commands().dialogBusy());
        QVERIFY(!m_session->schedule().isChecking());
        QVERIFY(!OptionsDialogMade());
    }

    // The menu command and its hotkey synchronise with the clock's Internet settings, the
    // server being the list's entry at server_id, and never make the Options dialog.
    void commandUsesTheSettings() {
        StoreOption("HotKey4", QString::number(0x4000 | 0x53));
        StoreOption("server", "mine.example");
        StoreOption("server_id", "1");
        SettingsStore::OpenKey()->setValue("Servers", TextLines::Join({"a.example", "b.example"}));
        Start(At(16, 10, 20));
        QString server;
        m_watcher->during = [&] { server = m_session->settings().internet.server; };
        m_session->commands().run(Command::SyncViaInternet);
        QCOMPARE(server, QString("b.example"));
        m_fakes->hotkeys->press(ClockHotkeys::FirstHotkeyId + 4);
        QCOMPARE(m_watcher->shown, 2);
        QVERIFY(!OptionsDialogMade());
    }

    // "Synchronize now" on the Internet page makes the page the clock's Internet settings
    // before the window shows, applied or not.
    void synchronizeNowFromThePage() {
        Start(At(16, 10, 20));
        InternetPage& page = m_session->internetPage();
        page.findChild<QComboBox*>("ComboBox1")->setEditText("typed.example");
        page.findChild<QSpinBox*>("edTimeOut")->setValue(1500);
        QString server;
        int timeout = 0;
        m_watcher->during = [&] {
            server = m_session->settings().internet.server;
            timeout = m_session->settings().internet.inet_timeout;
        };
        page.findChild<QPushButton*>("Button2")->click();
        QCOMPARE(m_watcher->shown, 1);
        QCOMPARE(server, QString("typed.example"));
        QCOMPARE(timeout, 1500);
    }
};

QTEST_MAIN(TestSyncSchedule)
#include "tst_syncschedule.moc"
