#pragma once

#include "settings/Settings.h"

#include <QDate>
#include <QDialog>

class Clock;
class ClockFontDialog;
class QAction;
class QCalendarWidget;
class QDateEdit;
class QMenu;
class QSpinBox;
class QSplitter;
class QWidget;

// The calendar ("Calendar"): two months side by side, each under a date field, and the number of
// days from the left date to the right one. Typing a number of days moves the right date that far
// from the left. The program makes it once and shows it modally; a double click on a day asks the
// program for a new alarm through addAlarmRequested.
class CalendarWindow : public QDialog {
    Q_OBJECT
public:
    // The week numbers, the European format and the font start as `settings` gives them; each
    // change is reported through settingsChanged.
    CalendarWindow(const CalendarSettings& settings, const Clock& clock, QWidget* parent = nullptr);

    const CalendarSettings& settings() const { return m_settings; }

signals:
    void addAlarmRequested(QDate date);
    void settingsChanged(const CalendarSettings& settings);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildMenu();
    void buildPanels();
    void restoreState();

    void calendarsChanged(); // a new day selected in either calendar
    void rightDateChanged();
    void leftDateChanged();
    void differenceChanged();
    void toggleWeekNumbers();
    void toggleEuropeanFormat();
    void goToday();
    void requestAlarm(const QDate& date);
    void selectFont();
    void previewFont(const QFont& font, const QColor& color);
    void closeWindow();

    void applyWeekNumbers();
    void applyFirstDayOfWeek();
    void showFont(const QFont& font, const QColor& color);
    void showMenu(QWidget* source, const QPoint& pos);

    CalendarSettings m_settings;
    const Clock& m_clock;
    // -1 while the program itself writes the difference, so that it is not taken as typed.
    int m_differenceGuard = 0;

    QWidget* m_leftPanel;
    QWidget* m_rightPanel;
    QWidget* m_bottomPanel;
    QSplitter* m_splitter;
    QDateEdit* m_rightDate; // right
    QDateEdit* m_leftDate;  // left
    QCalendarWidget* m_leftCalendar;
    QCalendarWidget* m_rightCalendar;
    QSpinBox* m_difference;
    QMenu* m_menu;
    QAction* m_weekNumbers;
    QAction* m_europeanFormat;
    QAction* m_goToday;
    QAction* m_addAlarm;
    QAction* m_selectFont;
    QAction* m_close;
    ClockFontDialog* m_fontDialog = nullptr; // made on first use
};
