#include "calendar/CalendarWindow.h"
#include "platform/null/FakeClock.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "widgets/ClockFontDialog.h"

#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

// The calendar window on the offscreen platform, with a fake clock and the calendar settings it
// reports.
class TestCalendar : public QObject {
    Q_OBJECT

    CalendarSettings m_settings;
    FakeClock m_clock{QDateTime(QDate(2026, 3, 10), QTime(9, 30))};
    std::unique_ptr<CalendarWindow> m_window;

    CalendarWindow& open() {
        m_window = std::make_unique<CalendarWindow>(m_settings, m_clock);
        connect(m_window.get(), &CalendarWindow::settingsChanged, this,
                [this](const CalendarSettings& settings) { m_settings = settings; });
        return *m_window;
    }
    template <typename T> T* find(const char* name) {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no %s", name);
        return child;
    }
    QCalendarWidget* left() { return find<QCalendarWidget>("MonthCalendar1"); }
    QCalendarWidget* right() { return find<QCalendarWidget>("MonthCalendar2"); }
    QDateEdit* leftField() { return find<QDateEdit>("DateTimePickerA2"); }
    QDateEdit* rightField() { return find<QDateEdit>("DateTimePickerA1"); }
    QSpinBox* difference() { return find<QSpinBox>("RxSpinEdit1"); }

    // Runs the font chooser from the menu; `choose` works in it while it is open.
    void chooseFont(const std::function<void(ClockFontDialog&)>& choose) {
        QTimer::singleShot(0, this, [this, choose] {
            ClockFontDialog* dialog = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (dialog = m_window->findChild<ClockFontDialog*>()) && dialog->isVisible(), 20000);
            choose(*dialog);
        });
        find<QAction>("SelectFont1")->trigger();
    }

private slots:
    void init() {
        SettingsStore::OpenKey()->clear();
        m_settings = CalendarSettings{};
        m_clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    }
    void cleanup() { m_window.reset(); }

    // A first opening: today on both sides, the default size and panels, the menu in its order.
    void firstOpening() {
        CalendarWindow& window = open();
        QCOMPARE(window.windowTitle(), QString("Calendar"));
        for (QCalendarWidget* calendar : {left(), right()})
            QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 10));
        QCOMPARE(leftField()->date(), QDate(2026, 3, 10));
        QCOMPARE(rightField()->date(), QDate(2026, 3, 10));
        QCOMPARE(difference()->value(), 0);
        QVERIFY(!(window.windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(516, 285));
        QCOMPARE(find<QWidget>("Panel1")->width(), 243);
        QCOMPARE(find<QWidget>("Panel3")->height(), 38);

        const QMenu* menu = find<QMenu>("PopupMenu2");
        QStringList captions;
        for (const QAction* action : menu->actions())
            captions << action->text();
        QCOMPARE(captions, QStringList({"Show week numbers", "European format", "", "Go today", "",
                                        "Add new alarm...", "Select Font..."}));
        QCOMPARE(menu->defaultAction(), find<QAction>("Addalarm1"));

        // Every field can be reached from the keyboard and is named for a screen reader.
        for (const char* name : {"DateTimePickerA2", "MonthCalendar1", "DateTimePickerA1",
                                 "MonthCalendar2", "RxSpeedButton1", "RxSpinEdit1"}) {
            QWidget* field = find<QWidget>(name);
            QVERIFY2(field->focusPolicy() & Qt::TabFocus, name);
            QVERIFY2(
                !QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name).isEmpty(),
                name);
        }
    }

    // A new day in either calendar gives the days from the left date to the right one, and the
    // date fields follow.
    void differenceFollowsTheCalendars_data() {
        QTest::addColumn<QDate>("leftDate");
        QTest::addColumn<QDate>("rightDate");
        QTest::addColumn<int>("days");
        QTest::newRow("right later") << QDate(2026, 3, 10) << QDate(2026, 12, 24) << 289;
        QTest::newRow("right earlier") << QDate(2026, 3, 10) << QDate(2026, 2, 28) << -10;
        QTest::newRow("across a leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << 2;
    }
    void differenceFollowsTheCalendars() {
        QFETCH(QDate, leftDate);
        QFETCH(QDate, rightDate);
        QFETCH(int, days);
        open();
        left()->setSelectedDate(leftDate);
        right()->setSelectedDate(rightDate);
        QCOMPARE(difference()->value(), days);
        QCOMPARE(leftField()->date(), leftDate);
        QCOMPARE(rightField()->date(), rightDate);
    }

    // Typed days move the right date from the left one, as far as the calendar goes; the field
    // keeps what was typed.
    void typedDaysMoveTheRightDate_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QDate>("rightDate");
        QTest::newRow("a week back") << -7 << QDate(2026, 3, 3);
        QTest::newRow("a year on") << 365 << QDate(2027, 3, 10);
        QTest::newRow("most") << 3000000 << QDate();
        QTest::newRow("least") << -3000000 << QDate();
    }
    void typedDaysMoveTheRightDate() {
        QFETCH(int, typed);
        QFETCH(QDate, rightDate);
        open();
        if (!rightDate.isValid())
            rightDate = typed > 0 ? right()->maximumDate() : right()->minimumDate();
        difference()->setValue(typed);
        QCOMPARE(right()->selectedDate(), rightDate);
        QCOMPARE(rightField()->date(), rightDate);
        QCOMPARE(left()->selectedDate(), QDate(2026, 3, 10));
        QCOMPARE(difference()->value(), typed);
    }

    // A new left date keeps the right one and gives the new difference.
    void leftDateKeepsTheRightOne() {
        open();
        right()->setSelectedDate(QDate(2026, 4, 1));
        leftField()->setDate(QDate(2026, 3, 25));
        QCOMPARE(left()->selectedDate(), QDate(2026, 3, 25));
        QCOMPARE(right()->selectedDate(), QDate(2026, 4, 1));
        QCOMPARE(difference()->value(), 7);
        rightField()->setDate(QDate(2026, 3, 20));
        QCOMPARE(right()->selectedDate(), QDate(2026, 3, 20));
        QCOMPARE(difference()->value(), -5);
    }

    // "Go today" takes the clock's today for the left side only.
    void goToday() {
        open();
        leftField()->setDate(QDate(2025, 1, 1));
        right()->setSelectedDate(QDate(2026, 3, 20));
        m_clock.set(QDateTime(QDate(2026, 3, 12), QTime(23, 59)));
        find<QAction>("Gotoday1")->trigger();
        QCOMPARE(leftField()->date(), QDate(2026, 3, 12));
        QCOMPARE(left()->selectedDate(), QDate(2026, 3, 12));
        QCOMPARE(right()->selectedDate(), QDate(2026, 3, 20));
        QCOMPARE(difference()->value(), 8);
    }

    // Each check applies to both calendars, goes into the record, and a window made from that
    // record has it; a second click takes it back.
    void checksAreRemembered_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("european");
        QTest::addColumn<bool>("weekNumbers");
        QTest::newRow("European format") << "Europeanformat1" << true << false;
        QTest::newRow("week numbers") << "Showweeknumbers1" << false << true;
    }
    void checksAreRemembered() {
        QFETCH(QString, item);
        QFETCH(bool, european);
        QFETCH(bool, weekNumbers);
        const auto shows = [this](bool euro, bool weeks) {
            QCOMPARE(find<QAction>("Europeanformat1")->isChecked(), euro);
            QCOMPARE(find<QAction>("Showweeknumbers1")->isChecked(), weeks);
            for (QCalendarWidget* calendar : {left(), right()}) {
                QCOMPARE(calendar->firstDayOfWeek(), euro ? Qt::Monday : Qt::Sunday);
                QCOMPARE(calendar->verticalHeaderFormat(), weeks
                                                               ? QCalendarWidget::ISOWeekNumbers
                                                               : QCalendarWidget::NoVerticalHeader);
            }
        };
        open();
        shows(false, false);
        m_window->findChild<QAction*>(item)->trigger();
        shows(european, weekNumbers);
        QCOMPARE(m_settings.EuroFormat1, european);
        QCOMPARE(m_settings.WeekNumbers1, weekNumbers);
        open();
        shows(european, weekNumbers);
        m_window->findChild<QAction*>(item)->trigger();
        shows(false, false);
        QCOMPARE(m_settings.EuroFormat1, false);
        QCOMPARE(m_settings.WeekNumbers1, false);
    }

    // A double click on a day asks for an alarm on that day; the menu item asks for the left date.
    void alarmRequests() {
        CalendarWindow& window = open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(&window, &CalendarWindow::addAlarmRequested);
        right()->setCurrentPage(2026, 12);
        auto* view = right()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(view);
        QModelIndex christmasEve; // the last 24 shown: a 24 of November would come first
        for (int row = 0; row < view->model()->rowCount(); ++row)
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QModelIndex index = view->model()->index(row, column);
                if (index.data().toString() == QLatin1String("24"))
                    christmasEve = index;
            }
        QVERIFY(christmasEve.isValid());
        // Through the window, as the window system delivers it: press, release, press, double
        // click.
        const QPoint day =
            view->viewport()->mapTo(&window, view->visualRect(christmasEve).center());
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, day);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).toDate(), QDate(2026, 12, 24));
        QCOMPARE(difference()->value(), 289);

        leftField()->setDate(QDate(2026, 5, 1));
        find<QAction>("Addalarm1")->trigger();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).toDate(), QDate(2026, 5, 1));
    }

    // Apply shows the chosen font at once; OK keeps it in the record, Cancel takes it back.
    void fontChooser_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel after Apply") << false;
    }
    void fontChooser() {
        QFETCH(bool, accept);
        m_settings.CalFSize = 11;
        CalendarWindow& window = open();
        QCOMPARE(window.font().pointSize(), 11);
        QVERIFY(!window.font().bold());
        chooseFont([&](ClockFontDialog& dialog) {
            QCOMPARE(dialog.currentFont().pointSize(), 11);
            QFont chosen = dialog.currentFont();
            chosen.setPointSize(20);
            chosen.setBold(true);
            dialog.setCurrentFont(chosen);
            dialog.setCurrentColor(Qt::red);
            dialog.findChild<QPushButton*>(QStringLiteral("applyButton"))->click();
            QCOMPARE(window.font().pointSize(), 20);
            QCOMPARE(window.palette().color(QPalette::WindowText), QColor(Qt::red));
            dialog
                .findChild<QPushButton*>(accept ? QStringLiteral("okButton")
                                                : QStringLiteral("cancelButton"))
                ->click();
        });
        QCOMPARE(window.font().pointSize(), accept ? 20 : 11);
        QCOMPARE(window.font().bold(), accept);
        QCOMPARE(window.palette().color(QPalette::WindowText),
                 accept ? QColor(Qt::red) : QPalette().color(QPalette::WindowText));
        QCOMPARE(m_settings.CalFSize, accept ? 20 : 11);
        QCOMPARE(m_settings.CalFontStyle, accept ? 1 : 0);
        QCOMPARE(m_settings.CalFColor, accept ? 0x0000FF : CalendarSettings{}.CalFColor);
    }

    // Where the window was left and how wide the left panel was come back in a new window.
    void placementSurvives() {
        {
            CalendarWindow& window = open();
            window.resize(620, 330);
            window.move(40, 50);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* splitter = find<QSplitter>("Splitter1");
            splitter->setSizes({180, splitter->width() - 180});
            QTRY_COMPARE(find<QWidget>("Panel1")->width(), 180);
            window.hide();
        }
        CalendarWindow& window = open();
        QCOMPARE(window.pos(), QPoint(40, 50));
        QCOMPARE(window.size(), QSize(620, 330));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(find<QWidget>("Panel1")->width(), 180);
    }

    // Esc closes the window, also from a field.
    void escapeCloses() {
        CalendarWindow& window = open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        difference()->setFocus();
        QTest::keyClick(difference(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
