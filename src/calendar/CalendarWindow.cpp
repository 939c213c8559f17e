/*
 * Shows two month calendars side by side, each under a date field, with the number of days between
 * their selected dates in a spin box below. Changing either calendar or its field updates the
 * other of the pair and recalculates the difference. Editing the difference moves the right date
 * to the left date plus that many days. Signal blockers and m_differenceGuard keep these updates
 * from feeding back into each other. Week numbers, first day of week and font change a private
 * copy of CalendarSettings, which is sent out through settingsChanged. Placement and left panel
 * width are read at construction and written when code or closing hides the window.
 */
#include "calendar/CalendarWindow.h"

#include "calendar/CalendarFont.h"
#include "platform/Clock.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsValues.h"
#include "settings/WindowPlacement.h"
#include "widgets/ClockFontDialog.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The section and value under which the window's placement and the left panel's width are stored.
const QString PlacementSection = QStringLiteral("Year1");
const QString PanelWidthValue = QStringLiteral("TForm9/Panel1.Width");
constexpr int DefaultPanelWidth = 243;
constexpr int MinimumPanelWidth = 100;
constexpr int MaximumDifference = 3000000; // days; more than the calendars can show either way

// The minimum width keeps the splitter from squeezing a panel below 100 pixels.
QWidget* whitePanel(const QString& name, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setAutoFillBackground(true);
    panel->setMinimumWidth(MinimumPanelWidth);
    return panel;
}

// Uses the system's short date format. There is no popup, because a calendar sits right below the
// field.
QDateEdit* dateField(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(name);
    field->setAccessibleName(accessibleName);
    field->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
    field->setCalendarPopup(false);
    return field;
}

QCalendarWidget* monthCalendar(const QString& name, const QString& accessibleName,
                               const QDateEdit* field, QWidget* parent) {
    auto* calendar = new QCalendarWidget(parent);
    calendar->setObjectName(name);
    calendar->setAccessibleName(accessibleName);
    calendar->setToolTip(QObject::tr("Double-Click on calendar to add new Alarm!"));
    // The calendar shows what the date field above it can hold, and no more.
    calendar->setDateRange(field->minimumDate(), field->maximumDate());
    // Narrower than its natural size, so that the panel can be dragged down to its minimum.
    calendar->setMinimumWidth(MinimumPanelWidth);
    // A right click on a calendar emits a signal instead of showing Qt's own menu. buildPanels
    // connects that signal to the window's menu.
    calendar->setContextMenuPolicy(Qt::CustomContextMenu);
    return calendar;
}

// The top widget keeps its natural height, and the stretch of 1 gives the calendar all the
// remaining height.
void stack(QWidget* panel, QWidget* top, QWidget* rest) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(rest, 1);
}

} // namespace

CalendarWindow::CalendarWindow(const CalendarSettings& settings, const Clock& clock,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings), m_clock(clock) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(tr("Calendar"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showMenu(this, pos); });
    // The menu comes before the panels, because the Options button takes it. The panels come
    // before restoreState, which sets their dates.
    buildMenu();
    buildPanels();
    restoreState();
}

void CalendarWindow::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu2"));
    // Makes a named action connected to a member handler.
    auto item = [this](const QString& name, const QString& caption,
                       void (CalendarWindow::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_weekNumbers = item(QStringLiteral("Showweeknumbers1"), tr("Show week numbers"),
                         &CalendarWindow::toggleWeekNumbers);
    m_weekNumbers->setCheckable(true);
    m_europeanFormat = item(QStringLiteral("Europeanformat1"), tr("European format"),
                            &CalendarWindow::toggleEuropeanFormat);
    m_europeanFormat->setCheckable(true);
    m_goToday = item(QStringLiteral("Gotoday1"), tr("Go today"), &CalendarWindow::goToday);
    // Built without the helper, because it passes the left field's date to requestAlarm.
    m_addAlarm = new QAction(tr("Add new alarm..."), this);
    m_addAlarm->setObjectName(QStringLiteral("Addalarm1"));
    connect(m_addAlarm, &QAction::triggered, this, [this] { requestAlarm(m_leftDate->date()); });
    m_selectFont =
        item(QStringLiteral("SelectFont1"), tr("Select Font..."), &CalendarWindow::selectFont);
    m_close = item(QStringLiteral("close2"), tr("close"), &CalendarWindow::closeWindow);
    m_close->setShortcut(Qt::Key_Escape);

    m_menu->addAction(m_weekNumbers);
    m_menu->addAction(m_europeanFormat);
    m_menu->addSeparator();
    m_menu->addAction(m_goToday);
    m_menu->addSeparator();
    m_menu->addAction(m_addAlarm);
    m_menu->addAction(m_selectFont);
    m_menu->setDefaultAction(m_addAlarm);
    // "close" is not shown in the menu: it is there for its Esc key, which a hidden menu item
    // would not take, so it belongs to the window.
    addAction(m_close);
}

void CalendarWindow::buildPanels() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setToolTip(tr("Drag to resize"));
    m_splitter->setOpaqueResize(true);
    m_splitter->setChildrenCollapsible(false);

    m_leftPanel = whitePanel(QStringLiteral("Panel1"), m_splitter);
    m_leftDate = dateField(QStringLiteral("DateTimePickerA2"), tr("Left date"), m_leftPanel);
    m_leftCalendar = monthCalendar(QStringLiteral("MonthCalendar1"), tr("Left calendar"),
                                   m_leftDate, m_leftPanel);
    stack(m_leftPanel, m_leftDate, m_leftCalendar);

    m_rightPanel = whitePanel(QStringLiteral("Panel2"), m_splitter);
    m_rightDate = dateField(QStringLiteral("DateTimePickerA1"), tr("Right date"), m_rightPanel);
    m_rightCalendar = monthCalendar(QStringLiteral("MonthCalendar2"), tr("Right calendar"),
                                    m_rightDate, m_rightPanel);
    // Colours only the right calendar's navigation bar, selected by Qt's internal object name.
    m_rightCalendar->setStyleSheet(
        QStringLiteral("QWidget#qt_calendar_navigationbar { background-color: green; }"));
    stack(m_rightPanel, m_rightDate, m_rightCalendar);

    m_splitter->addWidget(m_leftPanel);
    m_splitter->addWidget(m_rightPanel);
    // The right panel takes what the left one leaves, also when the window is resized.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    m_bottomPanel = new QWidget(this);
    m_bottomPanel->setObjectName(QStringLiteral("Panel3"));
    m_bottomPanel->setFixedHeight(38);
    auto* options = new QToolButton(m_bottomPanel);
    options->setObjectName(QStringLiteral("RxSpeedButton1"));
    options->setText(tr("Options"));
    options->setToolTip(tr("Click for options menu"));
    options->setMenu(m_menu);
    options->setPopupMode(QToolButton::InstantPopup);
    m_difference = new QSpinBox(m_bottomPanel);
    m_difference->setObjectName(QStringLiteral("RxSpinEdit1"));
    m_difference->setRange(-MaximumDifference, MaximumDifference);
    QFont bold; // only the weight, so that the window's font reaches the rest
    bold.setBold(true);
    m_difference->setFont(bold);
    auto* difference = new QLabel(tr("Difference"), m_bottomPanel);
    difference->setBuddy(m_difference);
    auto* days = new QLabel(tr("days"), m_bottomPanel);
    auto* bottom = new QHBoxLayout(m_bottomPanel);
    bottom->addWidget(options);
    bottom->addStretch(1);
    bottom->addWidget(difference);
    bottom->addWidget(m_difference);
    bottom->addWidget(days);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_bottomPanel);

    // A new selection in either calendar recalculates the difference. Activating a date, by double
    // click or Enter, asks for an alarm on that date.
    for (QCalendarWidget* calendar : {m_leftCalendar, m_rightCalendar}) {
        connect(calendar, &QCalendarWidget::selectionChanged, this,
                &CalendarWindow::calendarsChanged);
        connect(calendar, &QCalendarWidget::activated, this, &CalendarWindow::requestAlarm);
        connect(calendar, &QWidget::customContextMenuRequested, this,
                [this, calendar](const QPoint& pos) { showMenu(calendar, pos); });
    }
    connect(m_rightDate, &QDateEdit::dateChanged, this, &CalendarWindow::rightDateChanged);
    connect(m_leftDate, &QDateEdit::dateChanged, this, &CalendarWindow::leftDateChanged);
    connect(m_difference, &QSpinBox::valueChanged, this, &CalendarWindow::differenceChanged);
}

void CalendarWindow::restoreState() {
    // Both fields and both calendars are set to today with their signals blocked, so no handler
    // runs, and the spin box's initial 0 already matches.
    const QDate today = m_clock.now().date();
    for (QDateEdit* field : {m_rightDate, m_leftDate}) {
        const QSignalBlocker blocker(field);
        field->setDate(today);
    }
    for (QCalendarWidget* calendar : {m_leftCalendar, m_rightCalendar}) {
        const QSignalBlocker blocker(calendar);
        calendar->setSelectedDate(today);
    }
    m_weekNumbers->setChecked(m_settings.WeekNumbers1);
    applyWeekNumbers();
    m_europeanFormat->setChecked(m_settings.EuroFormat1);
    applyFirstDayOfWeek();
    showFont(CalendarFont::Font(m_settings), CalendarFont::Color(m_settings));

    // The default size applies only until the stored placement overrides it. A missing or
    // unparsable width gives 243, and a stored 50 is raised to 100. width() for the right panel is
    // only a surplus, since the splitter gives it whatever the left one leaves.
    resize(516, 285);
    const auto key = SettingsStore::OpenKey();
    WindowPlacement::Restore(*key, PlacementSection, *this);
    const int panelWidth = SettingsValues::ParseInteger(key->value(PanelWidthValue).toString())
                               .value_or(DefaultPanelWidth);
    m_splitter->setSizes({std::max(panelWidth, MinimumPanelWidth), width()});
}

void CalendarWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) // minimised: the window is still where the user left it
        return;
    const auto key = SettingsStore::OpenKey();
    WindowPlacement::Store(*key, PlacementSection, *this);
    // Only the left width is stored, because the right panel follows from the window's width.
    key->setValue(PanelWidthValue, SettingsValues::IntegerText(m_leftPanel->width()));
}

void CalendarWindow::calendarsChanged() {
    // A guard of -1 makes differenceChanged ignore the value set here. A left date of 1 March and
    // a right date of 31 March give 30.
    m_differenceGuard = -1;
    m_difference->setValue(
        int(m_leftCalendar->selectedDate().daysTo(m_rightCalendar->selectedDate())));
    m_differenceGuard = 0;
    // The fields are synced with their signals blocked, so the dateChanged handlers do not run
    // calendarsChanged again.
    const QSignalBlocker left(m_leftDate);
    const QSignalBlocker right(m_rightDate);
    m_leftDate->setDate(m_leftCalendar->selectedDate());
    m_rightDate->setDate(m_rightCalendar->selectedDate());
}

void CalendarWindow::rightDateChanged() {
    {
        // The calendar is blocked so its selectionChanged does not fire. calendarsChanged is then
        // called once, explicitly.
        const QSignalBlocker blocker(m_rightCalendar);
        m_rightCalendar->setSelectedDate(m_rightDate->date());
    }
    calendarsChanged();
}

void CalendarWindow::leftDateChanged() {
    {
        const QSignalBlocker blocker(m_leftCalendar);
        m_leftCalendar->setSelectedDate(m_leftDate->date());
    }
    calendarsChanged();
}

void CalendarWindow::differenceChanged() {
    if (m_differenceGuard != 0)
        return;
    // The right date is the left date plus the value, clamped to the calendar's range. In 2024, 1
    // January plus 60 is 1 March.
    const QDate right = std::clamp(m_leftCalendar->selectedDate().addDays(m_difference->value()),
                                   m_rightCalendar->minimumDate(), m_rightCalendar->maximumDate());
    // The field keeps what was typed, even where the calendar had to stop short of it.
    const QSignalBlocker calendar(m_rightCalendar);
    const QSignalBlocker field(m_rightDate);
    m_rightCalendar->setSelectedDate(right);
    m_rightDate->setDate(right);
}

void CalendarWindow::toggleWeekNumbers() {
    applyWeekNumbers();
    // A triggered checkable action has already toggled, so isChecked is the new state.
    m_settings.WeekNumbers1 = m_weekNumbers->isChecked();
    emit settingsChanged(m_settings);
}

void CalendarWindow::toggleEuropeanFormat() {
    applyFirstDayOfWeek();
    m_settings.EuroFormat1 = m_europeanFormat->isChecked();
    emit settingsChanged(m_settings);
}

void CalendarWindow::goToday() {
    {
        const QSignalBlocker blocker(m_leftDate);
        // The left field gets today's date, and then the change is handled as if it were an edit.
        // The right date stays, so the difference becomes the days from today to it.
        m_leftDate->setDate(m_clock.now().date());
    }
    leftDateChanged();
}

void CalendarWindow::requestAlarm(const QDate& date) {
    emit addAlarmRequested(date);
}

void CalendarWindow::selectFont() {
    // The dialog is made once and reused. Its Apply previews the font on the window.
    if (!m_fontDialog) {
        m_fontDialog = new ClockFontDialog(this);
        m_fontDialog->setObjectName(QStringLiteral("FontDialog"));
        connect(m_fontDialog, &ClockFontDialog::applied, this, &CalendarWindow::previewFont);
    }
    m_fontDialog->setCurrentFont(font());
    m_fontDialog->setCurrentColor(palette().color(QPalette::WindowText));
    if (m_fontDialog->exec() == QDialog::Accepted) {
        CalendarFont::Store(m_settings, m_fontDialog->currentFont(), m_fontDialog->currentColor());
        emit settingsChanged(m_settings);
    }
    // A cancelled choice takes back what Apply showed.
    showFont(CalendarFont::Font(m_settings), CalendarFont::Color(m_settings));
}

void CalendarWindow::previewFont(const QFont& font, const QColor& color) {
    showFont(font, color);
}

void CalendarWindow::closeWindow() {
    close();
}

void CalendarWindow::applyWeekNumbers() {
    // Either ISO week numbers or no week column at all, for both calendars.
    const auto format = m_weekNumbers->isChecked() ? QCalendarWidget::ISOWeekNumbers
                                                   : QCalendarWidget::NoVerticalHeader;
    m_leftCalendar->setVerticalHeaderFormat(format);
    m_rightCalendar->setVerticalHeaderFormat(format);
}

void CalendarWindow::applyFirstDayOfWeek() {
    const Qt::DayOfWeek first = m_europeanFormat->isChecked() ? Qt::Monday : Qt::Sunday;
    m_leftCalendar->setFirstDayOfWeek(first);
    m_rightCalendar->setFirstDayOfWeek(first);
}

void CalendarWindow::showFont(const QFont& font, const QColor& color) {
    setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    // Setting both roles colours the labels and the calendars' text alike.
    colors.setColor(QPalette::Text, color);
    setPalette(colors);
}

void CalendarWindow::showMenu(QWidget* source, const QPoint& pos) {
    // pos is relative to the widget that asked for the menu, so it is mapped from that widget.
    m_menu->popup(source->mapToGlobal(pos));
}
