#include "timers/TimersWindow.h"

#include "format/DateTimeFormatter.h"
#include "platform/Clock.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPlacement.h"
#include "timers/TimerEditor.h"
#include "timers/TimerIcons.h"
#include "timers/TimersFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr qint64 MsecsPerDay = 86400000;
constexpr double MinutesPerDay = 1440.0;
constexpr double MaxShownDays = 1e9; // beyond this a stored value is nonsense, shown as a time
const QString PlacementSection = QStringLiteral("Timers");

// A quick reminder's tag 59 stands for one hour.
int reminderMinutes(int tag) {
    return tag == 59 ? 60 : tag;
}

double startValue(int tag) {
    return reminderMinutes(tag) / MinutesPerDay;
}

QString defaultMessage(int tag) {
    return QStringLiteral("Fast alarm message after %1 minutes!").arg(reminderMinutes(tag));
}

// A countdown is over when it shows less than two seconds, or has run past zero while nothing
// looked at it (the program was not running, or the ticks were held up).
bool countdownOver(double rest) {
    if (rest < 0)
        return true;
    return std::llround(rest * MsecsPerDay) % MsecsPerDay < 2000;
}

} // namespace

TimersWindow::TimersWindow(Settings& settings, const Clock& clock, const FormatLocale& format,
                           const QLocale& numbers, const QString& timersFile, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_settings(settings), m_clock(clock), m_format(format), m_numbers(numbers),
      m_file(timersFile), m_modifiers([] { return QGuiApplication::queryKeyboardModifiers(); }) {
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("Timers"));
    // Closing it only hides it: the clock goes on with or without it.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(344, 136);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(QStringLiteral("Timers"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setFrameShape(QFrame::NoFrame);
    // Every line is one icon and one line of text: no line is measured on its own, which a tick
    // that changes every line would otherwise pay for a thousand times.
    ListView1->setUniformRowHeights(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setColumnWidth(0, 70);
    ListView1->header()->setStretchLastSection(true);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { StartPause1Click(); });

    buildMenu();
    buildToolBar();
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ListView1->viewport()->mapToGlobal(at));
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ListView1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // Queued: a finished countdown waits in its message box, and the other timers keep ticking.
    connect(Timer1, &QTimer::timeout, this, &TimersWindow::Timer1Timer, Qt::QueuedConnection);

    m_timers = TimersFile::LoadTimers(m_file, m_numbers);
    for (int line = 0; line < int(m_timers.size()); ++line) {
        new QTreeWidgetItem(ListView1);
        RefreshTimerLine(line, m_timers[size_t(line)]);
    }
    if (!m_timers.empty())
        Timer1->start();

    WindowPlacement::Restore(*SettingsStore::OpenKey(), PlacementSection, *this);
    UpdateTimerCommands();
}

TimersWindow::~TimersWindow() = default;

QAction* TimersWindow::addCommand(const char* name, const QString& caption, const QKeySequence& key,
                                  void (TimersWindow::*slot)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void TimersWindow::buildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Quickreminder1 = PopupMenu1->addMenu(QStringLiteral("Quick reminders"));
    Quickreminder1->setObjectName(QStringLiteral("Quickreminder1"));
    const struct {
        const char* name;
        const char* caption;
        int tag;
    } reminders[] = {{"Fiveminutes1", "5 min", 5},   {"N10minutes1", "1&0 min", 10},
                     {"N15minutes1", "&15 min", 15}, {"N251", "20 min", 20},
                     {"N301", "30 min", 30},         {"N451", "45 min", 45},
                     {"N1hour1", "1 &hour", 59}};
    for (const auto& r : reminders) {
        QAction* action = Quickreminder1->addAction(QString::fromLatin1(r.caption));
        action->setObjectName(QString::fromLatin1(r.name));
        const int tag = r.tag;
        connect(action, &QAction::triggered, this, [this, tag] { N1hour1Click(tag); });
    }
    QAction* custom = Quickreminder1->addAction(QStringLiteral("&Custom..."));
    custom->setObjectName(QStringLiteral("Custom1"));
    connect(custom, &QAction::triggered, this, &TimersWindow::Custom1Click);
    PopupMenu1->addSeparator();

    Ins1 = addCommand("Ins1", QStringLiteral("Add..."), QKeySequence(Qt::Key_Insert),
                      &TimersWindow::Ins1Click);
    Edit1 = addCommand("Edit1", QStringLiteral("Edit..."), QKeySequence(Qt::Key_Return),
                       &TimersWindow::Edit1Click);
    Edit1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Delete1 = addCommand("Delete1", QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete),
                         &TimersWindow::Delete1Click);
    StartPause1 =
        addCommand("StartPause1", QStringLiteral("Start/Pause"),
                   QKeySequence(Qt::CTRL | Qt::Key_Return), &TimersWindow::StartPause1Click);
    StartPause1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    Reset1 = addCommand("Reset1", QStringLiteral("Reset"), QKeySequence(Qt::SHIFT | Qt::Key_Return),
                        &TimersWindow::Reset1Click);
    Reset1->setShortcuts(
        {QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});
    Showtoolbar1 = new QAction(QStringLiteral("Show toolbar"), this);
    Showtoolbar1->setObjectName(QStringLiteral("Showtoolbar1"));
    Showtoolbar1->setCheckable(true);
    connect(Showtoolbar1, &QAction::triggered, this, [this](bool on) {
        m_settings.CoolBarVisible = on;
        ToolBar1->setVisible(on);
    });
    Hide1 = addCommand("Hide1", QStringLiteral("Hide"), QKeySequence(Qt::Key_Escape),
                       &TimersWindow::Hide1Click);

    PopupMenu1->addAction(Ins1);
    PopupMenu1->addAction(Edit1);
    PopupMenu1->addAction(Delete1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(StartPause1);
    PopupMenu1->setDefaultAction(StartPause1);
    PopupMenu1->addAction(Reset1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Showtoolbar1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Hide1);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TimersWindow::UpdateTimerCommands);
}

void TimersWindow::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto button = [this](const char* name, const QString& hint, TimerIcons::Tool icon,
                               void (TimersWindow::*slot)()) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setIcon(TimerIcons::tool(icon));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        ToolBar1->addWidget(b);
        return b;
    };
    ToolButton9 = button("ToolButton9", QStringLiteral("New timer / Popup menu"), TimerIcons::New,
                         &TimersWindow::Ins1Click);
    ToolButton9->setMenu(PopupMenu1);
    ToolButton9->setPopupMode(QToolButton::MenuButtonPopup);
    ToolButton2 = button("ToolButton2", QStringLiteral("Edit timer"), TimerIcons::Edit,
                         &TimersWindow::Edit1Click);
    ToolButton3 = button("ToolButton3", QStringLiteral("Delete timer"), TimerIcons::Delete,
                         &TimersWindow::Delete1Click);
    ToolBar1->addSeparator();
    ToolButton5 = button("ToolButton5", QStringLiteral("Start/Pause"), TimerIcons::StartPause,
                         &TimersWindow::StartPause1Click);
    ToolButton6 = button("ToolButton6", QStringLiteral("Reset timer"), TimerIcons::Reset,
                         &TimersWindow::Reset1Click);
    ToolBar1->addSeparator();
    ToolButton8 = button("ToolButton8", QStringLiteral("Hide timers list"), TimerIcons::HideList,
                         &TimersWindow::Hide1Click);
    ToolBar1->setVisible(m_settings.CoolBarVisible);
}

void TimersWindow::setDialogScope(std::function<void(const std::function<void()>&)> scope) {
    m_dialogScope = std::move(scope);
}

void TimersWindow::setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> modifiers) {
    m_modifiers = std::move(modifiers);
}

TimerEditor& TimersWindow::editor() {
    if (!m_editor)
        m_editor = new TimerEditor(this);
    return *m_editor;
}

DateTimeValue TimersWindow::now() const {
    return DateTimeValues::FromQDateTime(m_clock.now());
}

int TimersWindow::currentLine() const {
    QTreeWidgetItem* item = ListView1->currentItem();
    return item ? ListView1->indexOfTopLevelItem(item) : -1;
}

bool TimersWindow::runDialog(QDialog& dialog) {
    bool accepted = false;
    const auto run = [&] { accepted = dialog.exec() == QDialog::Accepted; };
    if (m_dialogScope)
        m_dialogScope(run);
    else
        run();
    return accepted;
}

void TimersWindow::showTime(int line, double value) {
    // A time of day; a stopwatch that has run for days shows them in front ("2d 3:04:05"). A value
    // below zero shows what is left within its day.
    qint64 msecs = std::llround(value * MsecsPerDay) % MsecsPerDay;
    if (msecs < 0)
        msecs += MsecsPerDay;
    QString text = FormatDateTime(m_format.longTimeFormat, double(msecs) / MsecsPerDay, m_format);
    if (value >= 1.0 && value < MaxShownDays)
        text = QStringLiteral("%1d %2").arg(qint64(value)).arg(text);
    ListView1->topLevelItem(line)->setText(0, text);
}

void TimersWindow::RefreshTimerLine(int line, TimerRec& timer) {
    const DateTimeValue moment = now();
    if (!timer.running())
        timer.StartedAt = moment;
    showTime(line, ShownValue(timer, moment));
    QTreeWidgetItem* item = ListView1->topLevelItem(line);
    item->setText(1, timer.Caption);
    item->setIcon(0, TimerIcons::state(timer.running() ? timer.Mode : TimerIcons::Paused));
}

void TimersWindow::UpdateTimerCommands() {
    const bool any = !m_timers.empty();
    for (QAction* a : {Edit1, Delete1, StartPause1, Reset1})
        a->setEnabled(any);
    for (QToolButton* b : {ToolButton2, ToolButton3, ToolButton5, ToolButton6})
        b->setEnabled(any);
}

void TimersWindow::SaveTimers() {
    TimersFile::SaveTimers(m_file, m_timers, m_numbers);
}

void TimersWindow::Timer1Timer() {
    // One reading of the clock for the lines, and a new one after a box was up. The lines change
    // together, so the list is drawn once, after all of them.
    DateTimeValue moment = now();
    ListView1->setUpdatesEnabled(false);
    for (int line = 0; line < int(m_timers.size()); ++line) {
        const TimerRec& timer = m_timers[size_t(line)];
        if (!timer.running())
            continue;
        const double shown = ShownValue(timer, moment);
        showTime(line, shown);
        if (timer.Mode == TimerRec::Stopwatch || !countdownOver(shown))
            continue;
        ListView1->setUpdatesEnabled(true);
        FinishCountdown(line);
        ListView1->setUpdatesEnabled(false);
        moment = now();
    }
    ListView1->setUpdatesEnabled(true);
}

void TimersWindow::FinishCountdown(int line) {
    TimerRec& timer = m_timers[size_t(line)];
    // Stopped before the box: the ticks that come while it is up pass this timer by.
    timer.Running = 0;
    ListView1->topLevelItem(line)->setIcon(0, TimerIcons::state(TimerIcons::Finished));
    SaveTimers();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Timer"), timer.Caption,
                    QMessageBox::Ok, m_messageOwner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    ShowList();
}

void TimersWindow::appendTimer(const TimerRec& timer) {
    m_timers.push_back(timer);
    const int line = int(m_timers.size()) - 1;
    QTreeWidgetItem* item = new QTreeWidgetItem(ListView1);
    RefreshTimerLine(line, m_timers.back());
    ListView1->setCurrentItem(item);
    Timer1->start();
    SaveTimers();
    ShowList();
    ListView1->setFocus();
    UpdateTimerCommands();
}

void TimersWindow::Ins1Click() {
    editor().setTimer(PrefillMinutes != 0 ? defaultMessage(PrefillMinutes) : QString(),
                      startValue(PrefillMinutes), TimerRec::Countdown);
    if (!runDialog(editor()))
        return;
    TimerRec timer;
    timer.Value = timer.InitialValue = editor().value();
    timer.StartedAt = now();
    timer.Caption = editor().caption();
    timer.Mode = editor().mode();
    timer.Running = 1;
    appendTimer(timer);
}

void TimersWindow::Custom1Click() {
    PrefillMinutes = 0;
    Ins1Click();
}

void TimersWindow::N1hour1Click(int minutes, bool fromHotkey) {
    // A hotkey's own combination may hold Shift; only the menu reads it.
    if (!fromHotkey && (m_modifiers() & Qt::ShiftModifier)) {
        PrefillMinutes = minutes;
        Ins1Click();
        return;
    }
    TimerRec timer;
    timer.Mode = TimerRec::Countdown;
    timer.Value = timer.InitialValue = startValue(minutes);
    timer.StartedAt = now();
    timer.Running = 1;
    timer.Caption = defaultMessage(minutes);
    if (m_settings.AskMessage) {
        QInputDialog query(m_messageOwner);
        query.setWindowTitle(QStringLiteral("Query"));
        query.setLabelText(QStringLiteral("Type here Message text for alarm:"));
        if (runDialog(query) && !query.textValue().isEmpty())
            timer.Caption = query.textValue();
    }
    appendTimer(timer);
}

void TimersWindow::Edit1Click() {
    const int line = currentLine();
    if (line < 0)
        return;
    TimerRec& timer = m_timers[size_t(line)];
    editor().setTimer(timer.Caption, timer.Value, timer.Mode);
    // Held while the editor is up, so that it does not finish under it.
    const int running = std::exchange(timer.Running, 0);
    const bool accepted = runDialog(editor());
    // Timers are only appended while the editor is up, so the line is still this timer.
    TimerRec& edited = m_timers[size_t(line)];
    edited.Running = running;
    if (!accepted)
        return;
    edited.Caption = editor().caption();
    edited.Value = editor().value();
    edited.Mode = editor().mode();
    SaveTimers();
    RefreshTimerLine(line, edited);
}

void TimersWindow::Delete1Click() {
    const int line = currentLine();
    if (line < 0)
        return;
    m_timers.erase(m_timers.begin() + line);
    delete ListView1->takeTopLevelItem(line);
    SaveTimers();
    UpdateTimerCommands();
}

void TimersWindow::StartPause1Click() {
    const int line = currentLine();
    if (line < 0)
        return;
    TimerRec& timer = m_timers[size_t(line)];
    const DateTimeValue moment = now();
    if (timer.running())
        timer.Value = ShownValue(timer, moment);
    timer.StartedAt = moment;
    timer.Running = timer.running() ? 0 : 1;
    SaveTimers();
    RefreshTimerLine(line, timer);
}

void TimersWindow::Reset1Click() {
    const int line = currentLine();
    if (line < 0)
        return;
    TimerRec& timer = m_timers[size_t(line)];
    timer.Value = timer.InitialValue;
    timer.StartedAt = now();
    SaveTimers();
    RefreshTimerLine(line, timer);
}

void TimersWindow::ShowList() {
    show();
    raise();
    emit visibilityChanged(true);
}

void TimersWindow::Hide1Click() {
    hide();
    emit visibilityChanged(false);
    emit restoreRequested();
}

void TimersWindow::StorePlacement() {
    WindowPlacement::Store(*SettingsStore::OpenKey(), PlacementSection, *this);
}

void TimersWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit restoreRequested();
    ToolBar1->setVisible(m_settings.CoolBarVisible);
    Showtoolbar1->setChecked(m_settings.CoolBarVisible);
    UpdateTimerCommands();
}

void TimersWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) // minimised: the window is still where the user left it
        StorePlacement();
}

void TimersWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Hide1Click();
}

void TimersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit restoreRequested();
}
