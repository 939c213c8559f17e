#pragma once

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
struct Settings;

// The calendar ("Calendar"): two months side by side, each under a date field, and the number of
// days from the left date to the right one. Typing a number of days moves the right date that far
// from the left. The program makes it once and shows it modally; a double click on a day asks the
// program for a new alarm through addAlarmRequested.
class CalendarWindow : public QDialog {
    Q_OBJECT
public:
    // settings: the running program's record; the week numbers, the European format and the font
    // are written back into it as they change.
    CalendarWindow(Settings& settings, const Clock& clock, QWidget* parent = nullptr);

signals:
    void addAlarmRequested(QDate date);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildMenu();
    void buildPanels();
    void FormCreate();

    void MonthCalendar1Click(); // a new day selected in either calendar
    void DateTimePickerA1Change();
    void DateTimePickerA2Change();
    void RxSpinEdit1Change();
    void Showweeknumbers1Click();
    void Europeanformat1Click();
    void Gotoday1Click();
    void MonthCalendar1DblClick(const QDate& date);
    void SelectFont1Click();
    void FontDialogApply(const QFont& font, const QColor& color);
    void close2Click();

    void applyWeekNumbers();
    void applyFirstDayOfWeek();
    void showFont(const QFont& font, const QColor& color);
    void showMenu(QWidget* source, const QPoint& pos);

    Settings& m_settings;
    const Clock& m_clock;
    // -1 while the program itself writes the difference, so that it is not taken as typed.
    int DifferenceGuard = 0;

    QWidget* Panel1;
    QWidget* Panel2;
    QWidget* Panel3;
    QSplitter* Splitter1;
    QDateEdit* DateTimePickerA1; // right
    QDateEdit* DateTimePickerA2; // left
    QCalendarWidget* MonthCalendar1;
    QCalendarWidget* MonthCalendar2;
    QSpinBox* RxSpinEdit1;
    QMenu* PopupMenu2;
    QAction* Showweeknumbers1;
    QAction* Europeanformat1;
    QAction* Gotoday1;
    QAction* Addalarm1;
    QAction* SelectFont1;
    QAction* close2;
    ClockFontDialog* FontDialog = nullptr; // made on first use
};
