#include "WhenModal.h"
#include "platform/null/FakeClock.h"
#include "settings/Settings.h"
#include "timers/CountdownNotices.h"
#include "timers/TimerEditor.h"
#include "timers/TimerIcons.h"
#include "timers/Timers.h"
#include "timers/TimersFile.h"
#include "timers/TimersWindow.h"
#include "util/DateTimeValue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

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

// The clock menu's quick reminders, as the program hands them to the window.
std::vector<QuickReminderItem> quickReminders() {
    return {{"Fiveminutes1", "5 min", 5},   {"N10minutes1", "1&0 min", 10},
            {"N15minutes1", "&15 min", 15}, {"N251", "20 min", 20},
            {"N301", "30 min", 30, true},   {"N451", "45 min", 45},
            {"N1hour1", "1 &hour", 59},     {"Custom1", "&Custom...", 0}};
}

} // namespace

// The timers window: ticks, finishing countdowns, the commands and the quick reminders.
class TestTimersWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TimersSettings m_settings;
    FakeClock m_clock{Start};
    std::unique_ptr<Timers> m_timers;
    std::unique_ptr<CountdownNotices> m_notices;
    std::unique_ptr<TimersWindow> m_window;

    QString file() const { return m_dir.filePath(QStringLiteral("timers.ini")); }

    // The timers, their boxes and the window over them, wired as the program wires them.
    TimersWindow& open(const TimerList& stored = {}) {
        if (!stored.empty())
            TimersFile::SaveTimers(file(), stored, QLocale::c());
        FormatLocale format = FormatLocale::english();
        format.longTimeFormat = QStringLiteral("h:mm:ss");
        m_timers = std::make_unique<Timers>(m_clock, format, QLocale::c(), file());
        m_window = std::make_unique<TimersWindow>(*m_timers, m_settings, quickReminders());
        m_window->setKeyboardModifiers([] { return Qt::NoModifier; });
        m_notices = std::make_unique<CountdownNotices>(*m_timers, nullptr);
        connect(m_notices.get(), &CountdownNotices::closed, m_window.get(),
                &TimersWindow::showList);
        return *m_window;
    }
    QTreeView* list() const { return m_window->findChild<QTreeView*>("ListView1"); }
    QModelIndex line(int row) const { return list()->model()->index(row, 0); }
    QString timeText(int row = 0) const { return line(row).data().toString(); }
    QImage iconImage(int row = 0) const {
        return qvariant_cast<QIcon>(line(row).data(Qt::DecorationRole)).pixmap(16, 16).toImage();
    }
    static QImage stateImage(int state) {
        return TimerIcons::state(state).pixmap(16, 16).toImage();
    }
    DateTimeValue now() const { return DateTimeValues::FromQDateTime(m_clock.now()); }
    void select(int row) { list()->setCurrentIndex(line(row)); }
    // The "Timer" box up now, checked to be the only one.
    QMessageBox* boxUp() const {
        QMessageBox* box = m_notices->current();
        return box && box->isVisible() && box->windowTitle() == QStringLiteral("Timer") ? box
                                                                                        : nullptr;
    }
    static void closeBox(QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }

    // What the editor proposes, then OK or Cancel.
    void inEditor(QString* caption, QTime* time, bool accept) {
        WhenModal<TimerEditor>(this, [=](TimerEditor& editor) {
            *caption = editor.findChild<QLineEdit*>("edCaption")->text();
            *time = editor.findChild<QTimeEdit*>("edTime")->time();
            QVERIFY(editor.findChild<QRadioButton*>("countdownButton")->isChecked());
            QVERIFY(m_timers->count() <= 1);
            accept ? editor.accept() : editor.reject();
        });
    }

private slots:
    void init() {
        QFile::remove(file());
        m_settings = TimersSettings();
        m_clock.set(Start);
    }
    void cleanup() {
        m_notices.reset();
        m_window.reset();
        m_timers.reset();
    }

    // A countdown of ten seconds finishes once it shows at most one second: one box, the
    // finished icon, still in the list, and a tick while the box is up does not finish it again.
    // The box waits without holding up the tick; the list shows once it is closed.
    void countdownFinishesOnce() {
        TimersWindow& w = open({timer(0, 1, seconds(10), now())});
        QVERIFY(m_timers->tick().isActive());
        QSignalSpy shown(&w, &TimersWindow::visibilityChanged);
        m_clock.advance(5000);
        m_timers->onTick();
        QCOMPARE(timeText(), QStringLiteral("0:00:05"));
        m_clock.advance(3000);
        m_timers->onTick();
        QCOMPARE(timeText(), QStringLiteral("0:00:02"));
        QVERIFY(!m_notices->current());
        m_clock.advance(1000);
        m_timers->onTick();
        QCOMPARE(timeText(), QStringLiteral("0:00:01"));
        QMessageBox* box = boxUp();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Tea is ready"));
        QCOMPARE(iconImage(), stateImage(TimerIcons::Finished));
        QCOMPARE(m_timers->count(), 1);
        QCOMPARE(m_timers->at(0).Running, 0);
        m_timers->onTick();
        QCOMPARE(m_notices->current(), box);
        QCOMPARE(m_notices->waiting(), 0);
        closeBox(box);
        QVERIFY(w.isVisible());
        QCOMPARE(shown.count(), 1);
        m_clock.advance(5000);
        m_timers->onTick();
        QVERIFY(!m_notices->current());
        QCOMPARE(TimersFile::LoadTimers(file(), QLocale::c())[0].Running, 0);
    }

    // A countdown that ran out while the program was not running finishes at the first tick,
    // and shows its end rather than what is left of the day before it.
    void ranOutWhileStopped() {
        open({timer(0, 1, seconds(600), now() - 1.0 / 24)});
        m_timers->onTick();
        m_timers->onTick();
        QMessageBox* box = boxUp();
        QVERIFY(box);
        QCOMPARE(m_notices->waiting(), 0);
        QCOMPARE(iconImage(), stateImage(TimerIcons::Finished));
        QCOMPARE(timeText(), QStringLiteral("0:00:00"));
        closeBox(box);
        m_clock.advance(5000);
        m_timers->onTick();
        QCOMPARE(timeText(), QStringLiteral("0:00:00"));
    }

    // Each line's state icon and time fit the first column whole, with the default font and a
    // large one.
    void timeFitsItsColumn_data() {
        QTest::addColumn<int>("pointSize"); // 0: the default font
        QTest::newRow("default font") << 0;
        QTest::newRow("large font") << 24;
    }
    void timeFitsItsColumn() {
        QFETCH(int, pointSize);
        TimersWindow& w = open({timer(0, 1, seconds(23 * 3600 + 58 * 60 + 58), now()),
                                timer(0, 0, 0, now()), timer(1, 1, seconds(10 * 3600), now()),
                                timer(1, 0, seconds(20 * 3600 + 44 * 60 + 44), now())});
        if (pointSize > 0) {
            QFont font = w.font();
            font.setPointSize(pointSize);
            w.setFont(font);
        }
        w.showList();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int column = list()->columnWidth(0);
        QVERIFY(column >= 70);
        for (int row = 0; row < m_timers->count(); ++row) {
            const QModelIndex index = line(row);
            QVERIFY2(list()->sizeHintForIndex(index).width() <= column,
                     qPrintable(QStringLiteral("%1 needs %2 of %3")
                                    .arg(index.data().toString())
                                    .arg(list()->sizeHintForIndex(index).width())
                                    .arg(column)));
        }
    }

    // Two countdowns over at the same tick: their boxes come one after the other, in the order
    // of the list, the second only once the first is closed, and the tick has returned before
    // either is closed.
    void boxesComeOneAfterTheOther() {
        TimerRec tea = timer(0, 1, seconds(5), now());
        TimerRec eggs = timer(0, 1, seconds(6), now());
        eggs.Caption = QStringLiteral("Eggs are boiled");
        TimersWindow& w = open({tea, eggs});
        m_clock.advance(5000);
        m_timers->onTick();
        QMessageBox* first = boxUp();
        QVERIFY(first);
        QCOMPARE(first->text(), QStringLiteral("Tea is ready"));
        QCOMPARE(m_notices->waiting(), 1);
        QCOMPARE(m_timers->at(1).Running, 0);
        QCOMPARE(iconImage(1), stateImage(TimerIcons::Finished));
        QVERIFY(!w.isVisible());
        const QPointer<QMessageBox> closedBox = first;
        closeBox(first);
        QVERIFY(w.isVisible());
        QMessageBox* second = boxUp();
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->text(), QStringLiteral("Eggs are boiled"));
        QCOMPARE(m_notices->waiting(), 0);
        closeBox(second);
        QVERIFY(!m_notices->current());
        QTRY_VERIFY(!closedBox);
    }

    void stopwatchPauseAndResume() {
        TimersWindow& w = open({timer(1, 1, 0, now())});
        select(0);
        QCOMPARE(iconImage(), stateImage(TimerIcons::RunningStopwatch));
        m_clock.advance(5000);
        w.startPauseTimer();
        QCOMPARE(iconImage(), stateImage(TimerIcons::Paused));
        m_clock.advance(100000);
        m_timers->onTick();
        QCOMPARE(timeText(), QStringLiteral("0:00:05"));
        w.startPauseTimer();
        m_clock.advance(3000);
        m_timers->onTick();
        QCOMPARE(timeText(), QStringLiteral("0:00:08"));
        QCOMPARE(m_timers->at(0).Running, 1);
        // Past a day it goes on counting, with the days in front.
        m_clock.advance(2 * 86400000 + 60000);
        m_timers->onTick();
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
        w.resetTimer();
        m_clock.advance(1000);
        m_timers->onTick();
        QCOMPARE(m_timers->at(0).Value, seconds(600));
        QCOMPARE(m_timers->at(0).Running, running);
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
            heldRunning = m_timers->at(0).Running;
            QCOMPARE(editor.findChild<QTimeEdit*>("edTime")->time(), QTime(0, 10));
            editor.findChild<QLineEdit*>("edCaption")->setText("Coffee");
            editor.findChild<QTimeEdit*>("edTime")->setTime(QTime(0, 0, 30));
            editor.findChild<QRadioButton*>("stopwatchButton")->setChecked(true);
            accept ? editor.accept() : editor.reject();
        });
        w.findChild<QAction*>("Edit1")->trigger();
        QCOMPARE(heldRunning, 0);
        const TimerRec& t = m_timers->at(0);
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
        QVERIFY(!m_timers->tick().isActive());
        w.addQuickReminder(5);
        enabled(true);
        QVERIFY(m_timers->tick().isActive());
        w.deleteTimer();
        enabled(false);
        QCOMPARE(m_timers->count(), 0);
        QVERIFY(TimersFile::LoadTimers(file(), QLocale::c()).empty());
        QVERIFY(m_timers->tick().isActive());
    }

    // "Show toolbar" switches the toolbar for this showing only: the next showing follows the
    // setting again, which the item never changes.
    void showToolbar_data() {
        QTest::addColumn<bool>("setting");
        QTest::newRow("toolbar on") << true;
        QTest::newRow("toolbar off") << false;
    }
    void showToolbar() {
        QFETCH(bool, setting);
        m_settings.CoolBarVisible = setting;
        TimersWindow& w = open();
        w.showList();
        auto* toolbar = w.findChild<QToolBar*>("ToolBar1");
        auto* item = w.findChild<QAction*>("Showtoolbar1");
        QCOMPARE(toolbar->isVisible(), setting);
        QCOMPARE(item->isChecked(), setting);
        item->trigger();
        QCOMPARE(toolbar->isVisible(), !setting);
        QCOMPARE(item->isChecked(), !setting);
        QCOMPARE(w.settings().CoolBarVisible, setting);
        w.hideList();
        w.showList();
        QCOMPARE(toolbar->isVisible(), setting);
        QCOMPARE(item->isChecked(), setting);
        QCOMPARE(w.settings().CoolBarVisible, setting);
    }

    // A prefilled hour says 60 minutes and starts at 01:00:00.
    void addWithPrefilledHour() {
        TimersWindow& w = open();
        w.setPrefillMinutes(59);
        QString caption;
        QTime time;
        inEditor(&caption, &time, true);
        w.newTimer();
        QCOMPARE(caption, QStringLiteral("Fast alarm message after 60 minutes!"));
        QCOMPARE(time, QTime(1, 0));
        QCOMPARE(m_timers->count(), 1);
        QCOMPARE(m_timers->at(0).Value, 1.0 / 24);
        QCOMPARE(m_timers->at(0).InitialValue, 1.0 / 24);
        QCOMPARE(m_timers->at(0).Running, 1);
        QVERIFY(w.isVisible());
    }

    // The quick reminders in one column, a separator where the second would start.
    void quickReminderItems() {
        TimersWindow& w = open();
        QStringList items;
        for (QAction* a : w.findChild<QMenu*>("Quickreminder1")->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items, (QStringList{"5 min", "1&0 min", "&15 min", "20 min", "-", "30 min",
                                     "45 min", "1 &hour", "&Custom..."}));
    }

    void quickHour() {
        TimersWindow& w = open();
        QSignalSpy shown(&w, &TimersWindow::visibilityChanged);
        w.findChild<QAction*>("N1hour1")->trigger();
        QCOMPARE(m_timers->count(), 1);
        QCOMPARE(m_timers->at(0).Caption, QStringLiteral("Fast alarm message after 60 minutes!"));
        QCOMPARE(timeText(), QStringLiteral("1:00:00"));
        QCOMPARE(list()->currentIndex().row(), 0);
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
        w.addQuickReminder(10);
        QCOMPARE(title, QStringLiteral("Query"));
        QCOMPARE(m_timers->count(), 1);
        QCOMPARE(m_timers->at(0).Caption, message);
    }

    // With Shift held a quick reminder opens the editor; nothing exists before its OK.
    void shiftOpensTheEditor() {
        TimersWindow& w = open();
        w.setKeyboardModifiers([] { return Qt::ShiftModifier; });
        QString caption;
        QTime time;
        inEditor(&caption, &time, true);
        w.addQuickReminder(15);
        QCOMPARE(caption, QStringLiteral("Fast alarm message after 15 minutes!"));
        QCOMPARE(time, QTime(0, 15));
        QCOMPARE(m_timers->count(), 1);
        QCOMPARE(m_timers->at(0).Value, 15 / 1440.0);
    }

    // A cancelled Shift-click leaves its length for "New Timer..."; the window's own
    // "Custom..." starts from nothing.
    void prefillStaysAfterCancel() {
        TimersWindow& w = open();
        w.setKeyboardModifiers([] { return Qt::ShiftModifier; });
        QString caption;
        QTime time;
        inEditor(&caption, &time, false);
        w.addQuickReminder(20);
        QCOMPARE(m_timers->count(), 0);
        inEditor(&caption, &time, false);
        w.newTimer();
        QCOMPARE(caption, QStringLiteral("Fast alarm message after 20 minutes!"));
        QCOMPARE(time, QTime(0, 20));
        inEditor(&caption, &time, false);
        w.findChild<QAction*>("Custom1")->trigger();
        QCOMPARE(caption, QString());
        QCOMPARE(time, QTime(0, 0));
        QCOMPARE(m_timers->count(), 0);
    }

    // A hotkey's own Shift does not open the editor.
    void hotkeyWithShiftStartsAtOnce() {
        TimersWindow& w = open();
        w.setKeyboardModifiers([] { return Qt::ShiftModifier; });
        w.addQuickReminder(10, true);
        QCOMPARE(m_timers->count(), 1);
        QCOMPARE(m_timers->at(0).Running, 1);
        QCOMPARE(timeText(), QStringLiteral("0:10:00"));
    }
};

QTEST_MAIN(TestTimersWindow)
#include "tst_timerswindow.moc"
