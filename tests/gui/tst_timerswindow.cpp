#include "WhenModal.h"
#include "platform/null/FakeClock.h"
#include "settings/Settings.h"
#include "timers/TimerEditor.h"
#include "timers/TimerIcons.h"
#include "timers/TimersFile.h"
#include "timers/TimersWindow.h"
#include "util/DateTimeValue.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace {

const QDateTime Start(QDate(2024, 3, 1), QTime(12, 0));

double seconds(int s) {
    return s / 86400.0;
}

TimerRec timer(int mode, int running, double value, DateTimeValue startedAt) {
    TimerRec t;
    t.Mode = mode;
    t.Running = running;
    t.Value = t.InitialValue = value;
    t.StartedAt = startedAt;
    t.Caption = QStringLiteral("Tea is ready");
    return t;
}

// Closes every message box that comes up, counting them; `whileUp` runs inside the first one.
struct BoxCloser {
    QTimer poll;
    QStringList titles;
    QStringList texts;
    std::function<void()> whileUp;

    BoxCloser() {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            if (whileUp)
                std::exchange(whileUp, nullptr)();
            box->done(QMessageBox::Ok);
        });
        poll.start();
    }
};

} // namespace

// The timers window: ticks, finishing countdowns, the commands and the quick reminders.
class TestTimersWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Settings m_settings;
    FakeClock m_clock{Start};
    std::unique_ptr<TimersWindow> m_window;

    QString file() const { return m_dir.filePath(QStringLiteral("timers.ini")); }

    TimersWindow& open(const TimerList& stored = {}) {
        if (!stored.empty())
            TimersFile::SaveTimers(file(), stored, QLocale::c());
        FormatLocale format = FormatLocale::english();
        format.longTimeFormat = QStringLiteral("h:mm:ss");
        m_window =
            std::make_unique<TimersWindow>(m_settings, m_clock, format, QLocale::c(), file());
        m_window->setKeyboardModifiers([] { return Qt::NoModifier; });
        return *m_window;
    }
    QTreeWidget* list() const { return m_window->findChild<QTreeWidget*>("ListView1"); }
    QString timeText(int line = 0) const { return list()->topLevelItem(line)->text(0); }
    QImage iconImage(int line = 0) const {
        return list()->topLevelItem(line)->icon(0).pixmap(16, 16).toImage();
    }
    static QImage stateImage(int state) {
        return TimerIcons::state(state).pixmap(16, 16).toImage();
    }
    DateTimeValue now() const { return DateTimeValues::FromQDateTime(m_clock.now()); }
    void select(int line) { list()->setCurrentItem(list()->topLevelItem(line)); }

    // What the editor proposes, then OK or Cancel.
    void inEditor(QString* caption, QTime* time, bool accept) {
        WhenModal<TimerEditor>(this, [=](TimerEditor& editor) {
            *caption = editor.findChild<QLineEdit*>("edCaption")->text();
            *time = editor.findChild<QTimeEdit*>("edTime")->time();
            QVERIFY(editor.findChild<QRadioButton*>("countdownButton")->isChecked());
            QVERIFY(m_window->timers().empty() || m_window->timers().size() == 1);
            accept ? editor.accept() : editor.reject();
        });
    }

private slots:
    void init() {
        QFile::remove(file());
        m_settings = Settings();
        m_clock.set(Start);
    }
    void cleanup() { m_window.reset(); }

    // A countdown of ten seconds finishes once it shows at most one second: one box, the
    // finished icon, still in the list, and a tick while the box is up does not finish it again.
    void countdownFinishesOnce() {
        TimersWindow& w = open({timer(0, 1, seconds(10), now())});
        QVERIFY(w.tick().isActive());
        QSignalSpy shown(&w, &TimersWindow::visibilityChanged);
        BoxCloser boxes;
        m_clock.advance(5000);
        w.Timer1Timer();
        QCOMPARE(timeText(), QStringLiteral("0:00:05"));
        m_clock.advance(3000);
        w.Timer1Timer();
        QCOMPARE(timeText(), QStringLiteral("0:00:02"));
        QVERIFY(boxes.titles.isEmpty());
        m_clock.advance(1000);
        boxes.whileUp = [&] { w.Timer1Timer(); };
        w.Timer1Timer();
        QCOMPARE(timeText(), QStringLiteral("0:00:01"));
        QCOMPARE(boxes.titles, QStringList{"Timer"});
        QCOMPARE(boxes.texts, QStringList{"Tea is ready"});
        QCOMPARE(iconImage(), stateImage(TimerIcons::Finished));
        QCOMPARE(w.timers().size(), size_t(1));
        QCOMPARE(w.timers()[0].Running, 0);
        QVERIFY(w.isVisible());
        QCOMPARE(shown.count(), 1);
        m_clock.advance(5000);
        w.Timer1Timer();
        QCOMPARE(boxes.titles.size(), 1);
        QCOMPARE(TimersFile::LoadTimers(file(), QLocale::c())[0].Running, 0);
    }

    // A countdown that ran out while the program was not running finishes at the first tick.
    void ranOutWhileStopped() {
        TimersWindow& w = open({timer(0, 1, seconds(600), now() - 1.0 / 24)});
        BoxCloser boxes;
        w.Timer1Timer();
        w.Timer1Timer();
        QCOMPARE(boxes.titles, QStringList{"Timer"});
        QCOMPARE(iconImage(), stateImage(TimerIcons::Finished));
    }

    void stopwatchPauseAndResume() {
        TimersWindow& w = open({timer(1, 1, 0, now())});
        select(0);
        QCOMPARE(iconImage(), stateImage(TimerIcons::RunningStopwatch));
        m_clock.advance(5000);
        w.StartPause1Click();
        QCOMPARE(iconImage(), stateImage(TimerIcons::Paused));
        m_clock.advance(100000);
        w.Timer1Timer();
        QCOMPARE(timeText(), QStringLiteral("0:00:05"));
        w.StartPause1Click();
        m_clock.advance(3000);
        w.Timer1Timer();
        QCOMPARE(timeText(), QStringLiteral("0:00:08"));
        QCOMPARE(w.timers()[0].Running, 1);
        // Past a day it goes on counting, with the days in front.
        m_clock.advance(2 * 86400000 + 60000);
        w.Timer1Timer();
        QCOMPARE(timeText(), QStringLiteral("2d 0:01:08"));
    }

    // Reset puts the start value back and leaves the timer running or stopped as it was.
    void reset_data() {
        QTest::addColumn<int>("running");
        QTest::addColumn<double>("value");
        QTest::newRow("running") << 1 << seconds(600);
        QTest::newRow("finished") << 0 << seconds(1);
    }
    void reset() {
        QFETCH(int, running);
        QFETCH(double, value);
        TimerRec t = timer(0, running, value, now());
        t.InitialValue = seconds(600);
        TimersWindow& w = open({t});
        select(0);
        m_clock.advance(120000);
        w.Reset1Click();
        m_clock.advance(1000);
        w.Timer1Timer();
        QCOMPARE(w.timers()[0].Value, seconds(600));
        QCOMPARE(w.timers()[0].Running, running);
        QCOMPARE(timeText(), running ? QStringLiteral("0:09:59") : QStringLiteral("0:10:00"));
        QCOMPARE(iconImage(),
                 stateImage(running ? TimerIcons::RunningCountdown : TimerIcons::Paused));
    }

    // The editor holds a running timer while it is up; OK takes the message, value and mode,
    // Cancel changes nothing, and the timer runs on as before either way.
    void edit_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void edit() {
        QFETCH(bool, accept);
        TimersWindow& w = open({timer(0, 1, seconds(600), now())});
        select(0);
        int heldRunning = -1;
        WhenModal<TimerEditor>(this, [&](TimerEditor& editor) {
            heldRunning = w.timers()[0].Running;
            QCOMPARE(editor.findChild<QTimeEdit*>("edTime")->time(), QTime(0, 10));
            editor.findChild<QLineEdit*>("edCaption")->setText("Coffee");
            editor.findChild<QTimeEdit*>("edTime")->setTime(QTime(0, 0, 30));
            editor.findChild<QRadioButton*>("stopwatchButton")->setChecked(true);
            accept ? editor.accept() : editor.reject();
        });
        w.findChild<QAction*>("Edit1")->trigger();
        QCOMPARE(heldRunning, 0);
        const TimerRec& t = w.timers()[0];
        QCOMPARE(t.Running, 1);
        QCOMPARE(t.Caption, accept ? QStringLiteral("Coffee") : QStringLiteral("Tea is ready"));
        QCOMPARE(t.Value, accept ? seconds(30) : seconds(600));
        QCOMPARE(t.Mode, accept ? 1 : 0);
        QCOMPARE(t.InitialValue, seconds(600));
        QCOMPARE(TimersFile::LoadTimers(file(), QLocale::c())[0].Caption, t.Caption);
    }

    // With no timer only adding works, and nothing ticks.
    void commandsFollowTheList() {
        TimersWindow& w = open();
        const QStringList commands = {"Edit1", "Delete1", "StartPause1", "Reset1"};
        const QStringList buttons = {"ToolButton2", "ToolButton3", "ToolButton5", "ToolButton6"};
        const auto enabled = [&](bool on) {
            for (const QString& name : commands)
                QCOMPARE(w.findChild<QAction*>(name)->isEnabled(), on);
            for (const QString& name : buttons)
                QCOMPARE(w.findChild<QToolButton*>(name)->isEnabled(), on);
        };
        enabled(false);
        QVERIFY(w.findChild<QAction*>("Ins1")->isEnabled());
        QVERIFY(!w.tick().isActive());
        w.N1hour1Click(5);
        enabled(true);
        QVERIFY(w.tick().isActive());
        w.Delete1Click();
        enabled(false);
        QVERIFY(w.timers().empty());
        QVERIFY(TimersFile::LoadTimers(file(), QLocale::c()).empty());
        QVERIFY(w.tick().isActive());
    }

    void showToolbar() {
        TimersWindow& w = open();
        w.ShowList();
        auto* toolbar = w.findChild<QToolBar*>("ToolBar1");
        auto* item = w.findChild<QAction*>("Showtoolbar1");
        QVERIFY(toolbar->isVisible() && item->isChecked());
        item->trigger();
        QVERIFY(!toolbar->isVisible() && !item->isChecked());
        QVERIFY(!m_settings.CoolBarVisible);
        w.Hide1Click();
        w.ShowList();
        QVERIFY(!toolbar->isVisible() && !item->isChecked());
    }

    // A prefilled hour says 60 minutes and starts at 01:00:00.
    void addWithPrefilledHour() {
        TimersWindow& w = open();
        w.setPrefillMinutes(59);
        QString caption;
        QTime time;
        inEditor(&caption, &time, true);
        w.Ins1Click();
        QCOMPARE(caption, QStringLiteral("Fast alarm message after 60 minutes!"));
        QCOMPARE(time, QTime(1, 0));
        QCOMPARE(w.timers().size(), size_t(1));
        QCOMPARE(w.timers()[0].Value, 1.0 / 24);
        QCOMPARE(w.timers()[0].InitialValue, 1.0 / 24);
        QCOMPARE(w.timers()[0].Running, 1);
        QVERIFY(w.isVisible());
    }

    void quickHour() {
        TimersWindow& w = open();
        QSignalSpy shown(&w, &TimersWindow::visibilityChanged);
        w.findChild<QAction*>("N1hour1")->trigger();
        QCOMPARE(w.timers().size(), size_t(1));
        QCOMPARE(w.timers()[0].Caption, QStringLiteral("Fast alarm message after 60 minutes!"));
        QCOMPARE(timeText(), QStringLiteral("1:00:00"));
        QCOMPARE(list()->currentItem(), list()->topLevelItem(0));
        QVERIFY(w.isVisible());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(TimersFile::LoadTimers(file(), QLocale::c()).size(), size_t(1));
    }

    void askedMessage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "Tea" << false << "Fast alarm message after 10 minutes!";
        QTest::newRow("empty") << "" << true << "Fast alarm message after 10 minutes!";
        QTest::newRow("typed") << "Tea" << true << "Tea";
    }
    void askedMessage() {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(QString, message);
        m_settings.AskMessage = true;
        TimersWindow& w = open();
        QString title;
        WhenModal<QInputDialog>(this, [&](QInputDialog& query) {
            title = query.windowTitle();
            QCOMPARE(query.labelText(), QStringLiteral("Type here Message text for alarm:"));
            QVERIFY(query.textValue().isEmpty());
            query.setTextValue(typed);
            accept ? query.accept() : query.reject();
        });
        w.N1hour1Click(10);
        QCOMPARE(title, QStringLiteral("Query"));
        QCOMPARE(w.timers().size(), size_t(1));
        QCOMPARE(w.timers()[0].Caption, message);
    }

    // With Shift held a quick reminder opens the editor; nothing exists before its OK.
    void shiftOpensTheEditor() {
        TimersWindow& w = open();
        w.setKeyboardModifiers([] { return Qt::ShiftModifier; });
        QString caption;
        QTime time;
        inEditor(&caption, &time, true);
        w.N1hour1Click(15);
        QCOMPARE(caption, QStringLiteral("Fast alarm message after 15 minutes!"));
        QCOMPARE(time, QTime(0, 15));
        QCOMPARE(w.timers().size(), size_t(1));
        QCOMPARE(w.timers()[0].Value, 15 / 1440.0);
    }

    // A cancelled Shift-click leaves its length for "New Timer..."; the window's own
    // "Custom..." starts from nothing.
    void prefillStaysAfterCancel() {
        TimersWindow& w = open();
        w.setKeyboardModifiers([] { return Qt::ShiftModifier; });
        QString caption;
        QTime time;
        inEditor(&caption, &time, false);
        w.N1hour1Click(20);
        QVERIFY(w.timers().empty());
        inEditor(&caption, &time, false);
        w.Ins1Click();
        QCOMPARE(caption, QStringLiteral("Fast alarm message after 20 minutes!"));
        QCOMPARE(time, QTime(0, 20));
        inEditor(&caption, &time, false);
        w.findChild<QAction*>("Custom1")->trigger();
        QCOMPARE(caption, QString());
        QCOMPARE(time, QTime(0, 0));
        QVERIFY(w.timers().empty());
    }

    // A hotkey's own Shift does not open the editor.
    void hotkeyWithShiftStartsAtOnce() {
        TimersWindow& w = open();
        w.setKeyboardModifiers([] { return Qt::ShiftModifier; });
        w.N1hour1Click(10, true);
        QCOMPARE(w.timers().size(), size_t(1));
        QCOMPARE(w.timers()[0].Running, 1);
        QCOMPARE(timeText(), QStringLiteral("0:10:00"));
    }
};

QTEST_MAIN(TestTimersWindow)
#include "tst_timerswindow.moc"
