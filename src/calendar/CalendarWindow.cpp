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

const QString PlacementSection = QStringLiteral("Year1");
const QString PanelWidthValue = QStringLiteral("TForm9/Panel1.Width");
constexpr int DefaultPanelWidth = 243;
constexpr int MinimumPanelWidth = 100;
constexpr int MaximumDifference = 3000000; // days; more than the calendars can show either way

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
    calendar->setContextMenuPolicy(Qt::CustomContextMenu);
    return calendar;
}

void stack(QWidget* panel, QWidget* top, QWidget* rest) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(rest, 1);
}

} // namespace

CalendarWindow::CalendarWindow(Settings& settings, const Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings), m_clock(clock) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(tr("Calendar"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showMenu(this, pos); });
    buildMenu();
    buildPanels();
    FormCreate();
}

void CalendarWindow::buildMenu() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto item = [this](const QString& name, const QString& caption,
                       void (CalendarWindow::*handler)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Showweeknumbers1 = item(QStringLiteral("Showweeknumbers1"), tr("Show week numbers"),
                            &CalendarWindow::Showweeknumbers1Click);
    Showweeknumbers1->setCheckable(true);
    Europeanformat1 = item(QStringLiteral("Europeanformat1"), tr("European format"),
                           &CalendarWindow::Europeanformat1Click);
    Europeanformat1->setCheckable(true);
    Gotoday1 = item(QStringLiteral("Gotoday1"), tr("Go today"), &CalendarWindow::Gotoday1Click);
    Addalarm1 = new QAction(tr("Add new alarm..."), this);
    Addalarm1->setObjectName(QStringLiteral("Addalarm1"));
    connect(Addalarm1, &QAction::triggered, this,
            [this] { MonthCalendar1DblClick(DateTimePickerA2->date()); });
    SelectFont1 = item(QStringLiteral("SelectFont1"), tr("Select Font..."),
                       &CalendarWindow::SelectFont1Click);
    close2 = item(QStringLiteral("close2"), tr("close"), &CalendarWindow::close2Click);
    close2->setShortcut(Qt::Key_Escape);

    PopupMenu2->addAction(Showweeknumbers1);
    PopupMenu2->addAction(Europeanformat1);
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(Gotoday1);
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(Addalarm1);
    PopupMenu2->addAction(SelectFont1);
    PopupMenu2->setDefaultAction(Addalarm1);
    // "close" is not shown in the menu: it is there for its Esc key, which a hidden menu item
    // would not take, so it belongs to the window.
    addAction(close2);
}

void CalendarWindow::buildPanels() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setToolTip(tr("Drag to resize"));
    Splitter1->setOpaqueResize(true);
    Splitter1->setChildrenCollapsible(false);

    Panel1 = whitePanel(QStringLiteral("Panel1"), Splitter1);
    DateTimePickerA2 = dateField(QStringLiteral("DateTimePickerA2"), tr("Left date"), Panel1);
    MonthCalendar1 = monthCalendar(QStringLiteral("MonthCalendar1"), tr("Left calendar"),
                                   DateTimePickerA2, Panel1);
    stack(Panel1, DateTimePickerA2, MonthCalendar1);

    Panel2 = whitePanel(QStringLiteral("Panel2"), Splitter1);
    DateTimePickerA1 = dateField(QStringLiteral("DateTimePickerA1"), tr("Right date"), Panel2);
    MonthCalendar2 = monthCalendar(QStringLiteral("MonthCalendar2"), tr("Right calendar"),
                                   DateTimePickerA1, Panel2);
    MonthCalendar2->setStyleSheet(
        QStringLiteral("QWidget#qt_calendar_navigationbar { background-color: green; }"));
    stack(Panel2, DateTimePickerA1, MonthCalendar2);

    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(Panel2);
    // The right panel takes what the left one leaves, also when the window is resized.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(38);
    auto* options = new QToolButton(Panel3);
    options->setObjectName(QStringLiteral("RxSpeedButton1"));
    options->setText(tr("Options"));
    options->setToolTip(tr("Click for options menu"));
    options->setMenu(PopupMenu2);
    options->setPopupMode(QToolButton::InstantPopup);
    RxSpinEdit1 = new QSpinBox(Panel3);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(-MaximumDifference, MaximumDifference);
    QFont bold; // only the weight, so that the window's font reaches the rest
    bold.setBold(true);
    RxSpinEdit1->setFont(bold);
    auto* difference = new QLabel(tr("Difference"), Panel3);
    difference->setBuddy(RxSpinEdit1);
    auto* days = new QLabel(tr("days"), Panel3);
    auto* bottom = new QHBoxLayout(Panel3);
    bottom->addWidget(options);
    bottom->addStretch(1);
    bottom->addWidget(difference);
    bottom->addWidget(RxSpinEdit1);
    bottom->addWidget(days);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(Panel3);

    for (QCalendarWidget* calendar : {MonthCalendar1, MonthCalendar2}) {
        connect(calendar, &QCalendarWidget::selectionChanged, this,
                &CalendarWindow::MonthCalendar1Click);
        connect(calendar, &QCalendarWidget::activated, this,
                &CalendarWindow::MonthCalendar1DblClick);
        connect(calendar, &QWidget::customContextMenuRequested, this,
                [this, calendar](const QPoint& pos) { showMenu(calendar, pos); });
    }
    connect(DateTimePickerA1, &QDateEdit::dateChanged, this,
            &CalendarWindow::DateTimePickerA1Change);
    connect(DateTimePickerA2, &QDateEdit::dateChanged, this,
            &CalendarWindow::DateTimePickerA2Change);
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &CalendarWindow::RxSpinEdit1Change);
}

void CalendarWindow::FormCreate() {
    const QDate today = m_clock.now().date();
    for (QDateEdit* field : {DateTimePickerA1, DateTimePickerA2}) {
        const QSignalBlocker blocker(field);
        field->setDate(today);
    }
    for (QCalendarWidget* calendar : {MonthCalendar1, MonthCalendar2}) {
        const QSignalBlocker blocker(calendar);
        calendar->setSelectedDate(today);
    }
    Showweeknumbers1->setChecked(m_settings.WeekNumbers1);
    applyWeekNumbers();
    Europeanformat1->setChecked(m_settings.EuroFormat1);
    applyFirstDayOfWeek();
    showFont(CalendarFont::Font(m_settings), CalendarFont::Color(m_settings));

    resize(516, 285);
    const auto key = SettingsStore::OpenKey();
    WindowPlacement::Restore(*key, PlacementSection, *this);
    const int panelWidth = SettingsValues::ParseInteger(key->value(PanelWidthValue).toString())
                               .value_or(DefaultPanelWidth);
    Splitter1->setSizes({std::max(panelWidth, MinimumPanelWidth), width()});
}

void CalendarWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) // minimised: the window is still where the user left it
        return;
    const auto key = SettingsStore::OpenKey();
    WindowPlacement::Store(*key, PlacementSection, *this);
    key->setValue(PanelWidthValue, SettingsValues::IntegerText(Panel1->width()));
}

void CalendarWindow::MonthCalendar1Click() {
    DifferenceGuard = -1;
    RxSpinEdit1->setValue(
        int(MonthCalendar1->selectedDate().daysTo(MonthCalendar2->selectedDate())));
    DifferenceGuard = 0;
    const QSignalBlocker left(DateTimePickerA2);
    const QSignalBlocker right(DateTimePickerA1);
    DateTimePickerA2->setDate(MonthCalendar1->selectedDate());
    DateTimePickerA1->setDate(MonthCalendar2->selectedDate());
}

void CalendarWindow::DateTimePickerA1Change() {
    {
        const QSignalBlocker blocker(MonthCalendar2);
        MonthCalendar2->setSelectedDate(DateTimePickerA1->date());
    }
    MonthCalendar1Click();
}

void CalendarWindow::DateTimePickerA2Change() {
    {
        const QSignalBlocker blocker(MonthCalendar1);
        MonthCalendar1->setSelectedDate(DateTimePickerA2->date());
    }
    MonthCalendar1Click();
}

void CalendarWindow::RxSpinEdit1Change() {
    if (DifferenceGuard != 0)
        return;
    const QDate right = std::clamp(MonthCalendar1->selectedDate().addDays(RxSpinEdit1->value()),
                                   MonthCalendar2->minimumDate(), MonthCalendar2->maximumDate());
    // The field keeps what was typed, even where the calendar had to stop short of it.
    const QSignalBlocker calendar(MonthCalendar2);
    const QSignalBlocker field(DateTimePickerA1);
    MonthCalendar2->setSelectedDate(right);
    DateTimePickerA1->setDate(right);
}

void CalendarWindow::Showweeknumbers1Click() {
    applyWeekNumbers();
    m_settings.WeekNumbers1 = Showweeknumbers1->isChecked();
}

void CalendarWindow::Europeanformat1Click() {
    applyFirstDayOfWeek();
    m_settings.EuroFormat1 = Europeanformat1->isChecked();
}

void CalendarWindow::Gotoday1Click() {
    {
        const QSignalBlocker blocker(DateTimePickerA2);
        DateTimePickerA2->setDate(m_clock.now().date());
    }
    DateTimePickerA2Change();
}

void CalendarWindow::MonthCalendar1DblClick(const QDate& date) {
    emit addAlarmRequested(date);
}

void CalendarWindow::SelectFont1Click() {
    if (!FontDialog) {
        FontDialog = new ClockFontDialog(this);
        FontDialog->setObjectName(QStringLiteral("FontDialog"));
        connect(FontDialog, &ClockFontDialog::applied, this, &CalendarWindow::FontDialogApply);
    }
    FontDialog->setCurrentFont(font());
    FontDialog->setCurrentColor(palette().color(QPalette::WindowText));
    if (FontDialog->exec() == QDialog::Accepted)
        CalendarFont::Store(m_settings, FontDialog->currentFont(), FontDialog->currentColor());
    // A cancelled choice takes back what Apply showed.
    showFont(CalendarFont::Font(m_settings), CalendarFont::Color(m_settings));
}

void CalendarWindow::FontDialogApply(const QFont& font, const QColor& color) {
    showFont(font, color);
}

void CalendarWindow::close2Click() {
    close();
}

void CalendarWindow::applyWeekNumbers() {
    const auto format = Showweeknumbers1->isChecked() ? QCalendarWidget::ISOWeekNumbers
                                                      : QCalendarWidget::NoVerticalHeader;
    MonthCalendar1->setVerticalHeaderFormat(format);
    MonthCalendar2->setVerticalHeaderFormat(format);
}

void CalendarWindow::applyFirstDayOfWeek() {
    const Qt::DayOfWeek first = Europeanformat1->isChecked() ? Qt::Monday : Qt::Sunday;
    MonthCalendar1->setFirstDayOfWeek(first);
    MonthCalendar2->setFirstDayOfWeek(first);
}

void CalendarWindow::showFont(const QFont& font, const QColor& color) {
    setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    colors.setColor(QPalette::Text, color);
    setPalette(colors);
}

void CalendarWindow::showMenu(QWidget* source, const QPoint& pos) {
    PopupMenu2->popup(source->mapToGlobal(pos));
}
