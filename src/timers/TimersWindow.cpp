/*
 * A tool window that lists the timers of a Timers object through its model and offers add, edit,
 * delete, start/pause, reset and hide through a context menu, a toolbar and keyboard shortcuts.
 * New timers come from the editor dialog, from the quick reminder entries of the menu or from
 * addCountdown; each is added through Timers and then selected and shown. Dialogs run through
 * runDialog, which an optional scope can wrap. Closing only hides the window, and its placement is
 * restored on construction and stored under the "Timers" section whenever it is hidden by the
 * program.
 */
#include "timers/TimersWindow.h"

#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPlacement.h"
#include "timers/TimeColumnWidth.h"
#include "timers/TimerEditor.h"
#include "timers/TimerIcons.h"
#include "timers/Timers.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

constexpr double MinutesPerDay = 1440.0;
// The settings section both Restore and storePlacement use, so a stored placement is found again.
const QString PlacementSection = QStringLiteral("Timers");

// A quick reminder's tag 59 stands for one hour.
int reminderMinutes(int tag) {
    return tag == 59 ? 60 : tag;
}

double startValue(int tag) {
    // Minutes to days: 60 gives 60 / 1440, about 0.0417 of a day; a tag of 0 gives 0.
    return reminderMinutes(tag) / MinutesPerDay;
}

QString messageAfter(int minutes) {
    // The %n form is chosen by `minutes`, so the translation can be plural-aware.
    return QCoreApplication::translate("TimersWindow", "Fast alarm message after %n minutes!",
                                       nullptr, minutes);
}

QString defaultMessage(int tag) {
    return messageAfter(reminderMinutes(tag));
}

} // namespace

TimersWindow::TimersWindow(Timers& timers, const TimersSettings& settings,
                           const std::vector<QuickReminderItem>& quickReminders, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_timers(timers), m_settings(settings),
      m_modifiers([] { return QGuiApplication::queryKeyboardModifiers(); }) {
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(tr("Timers"));
    // Closing it only hides it: the clock goes on with or without it.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Only a starting size; the Restore below may replace it.
    resize(344, 136);

    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setAccessibleName(tr("Timers"));
    // The view shares the model Timers owns, so every tick and change reaches it directly.
    m_list->setModel(&m_timers.model());
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setFrameShape(QFrame::NoFrame);
    // Every line is one icon and one line of text: no line is measured on its own, which a tick
    // that changes every line would otherwise pay for a thousand times.
    m_list->setUniformRowHeights(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The time column gets a fixed width, and the stretched last section gives the message the
    // rest.
    fitTimeColumn();
    m_list->header()->setStretchLastSection(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The double-click makes its row current first, so the command acts on the row clicked.
    connect(m_list, &QTreeView::doubleClicked, this, [this] { startPauseTimer(); });

    buildMenu(quickReminders);
    buildToolBar();
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_list->viewport()->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_list);

    const TimersModel& model = m_timers.model();
    // Commands need at least one timer, and the count only changes through these three signals.
    connect(&model, &QAbstractItemModel::rowsInserted, this, &TimersWindow::updateCommands);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &TimersWindow::updateCommands);
    connect(&model, &QAbstractItemModel::modelReset, this, &TimersWindow::updateCommands);

    // Restored after all children exist, so the placement applies to the finished window.
    WindowPlacement::Restore(*SettingsStore::OpenKey(), PlacementSection, *this);
    updateCommands();
}

TimersWindow::~TimersWindow() = default;

// Only an action with a key is added to the window; its shortcut context limits the key to while
// the window or one of its children has focus.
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

void TimersWindow::buildMenu(const std::vector<QuickReminderItem>& quickReminders) {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_quickReminders = m_menu->addMenu(tr("Quick reminders"));
    m_quickReminders->setObjectName(QStringLiteral("Quickreminder1"));
    for (const QuickReminderItem& item : quickReminders) {
        if (item.separatorBefore)
            m_quickReminders->addSeparator();
        QAction* action = m_quickReminders->addAction(item.caption);
        action->setObjectName(item.name);
        // An entry of 0 minutes opens the editor blank; any other adds its reminder at once
        // through addQuickReminder.
        if (item.minutes == 0)
            connect(action, &QAction::triggered, this, &TimersWindow::newCustomTimer);
        else
            connect(action, &QAction::triggered, this,
                    [this, minutes = item.minutes] { addQuickReminder(minutes); });
    }
    m_menu->addSeparator();

    m_addAction =
        addCommand("Ins1", tr("Add..."), QKeySequence(Qt::Key_Insert), &TimersWindow::newTimer);
    m_editAction =
        addCommand("Edit1", tr("Edit..."), QKeySequence(Qt::Key_Return), &TimersWindow::editTimer);
    // The list replaces the single shortcut, so the keypad's Enter works as Return does; the same
    // holds for the two below.
    m_editAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_deleteAction = addCommand("Delete1", tr("Delete"), QKeySequence(Qt::Key_Delete),
                                &TimersWindow::deleteTimer);
    m_startPauseAction =
        addCommand("StartPause1", tr("Start/Pause"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                   &TimersWindow::startPauseTimer);
    m_startPauseAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    m_resetAction = addCommand("Reset1", tr("Reset"), QKeySequence(Qt::SHIFT | Qt::Key_Return),
                               &TimersWindow::resetTimer);
    m_resetAction->setShortcuts(
        {QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});
    // Made by hand: it has no key and is checkable, its check following the toolbar's visibility.
    m_showToolBarAction = new QAction(tr("Show toolbar"), this);
    m_showToolBarAction->setObjectName(QStringLiteral("Showtoolbar1"));
    m_showToolBarAction->setCheckable(true);
    // For this showing only: the next one follows the setting again.
    connect(m_showToolBarAction, &QAction::triggered, this,
            [this](bool on) { m_toolBar->setVisible(on); });
    m_hideAction =
        addCommand("Hide1", tr("Hide"), QKeySequence(Qt::Key_Escape), &TimersWindow::hideList);

    m_menu->addAction(m_addAction);
    m_menu->addAction(m_editAction);
    m_menu->addAction(m_deleteAction);
    m_menu->addSeparator();
    m_menu->addAction(m_startPauseAction);
    m_menu->setDefaultAction(m_startPauseAction);
    m_menu->addAction(m_resetAction);
    m_menu->addSeparator();
    m_menu->addAction(m_showToolBarAction);
    m_menu->addSeparator();
    m_menu->addAction(m_hideAction);
    // The enabled state is brought up to date each time the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &TimersWindow::updateCommands);
}

void TimersWindow::buildToolBar() {
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Builds an icon-only toolbar button with tooltip and accessible name, wired to `slot`.
    const auto button = [this](const char* name, const QString& hint, TimerIcons::Tool icon,
                               void (TimersWindow::*slot)()) {
        auto* b = new QToolButton(m_toolBar);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setIcon(TimerIcons::tool(icon));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        m_toolBar->addWidget(b);
        return b;
    };
    m_newButton = button("ToolButton9", tr("New timer / Popup menu"), TimerIcons::New,
                         &TimersWindow::newTimer);
    m_newButton->setMenu(m_menu);
    // The button's main part runs newTimer, and its arrow opens the same menu as the list.
    m_newButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_editButton =
        button("ToolButton2", tr("Edit timer"), TimerIcons::Edit, &TimersWindow::editTimer);
    m_deleteButton =
        button("ToolButton3", tr("Delete timer"), TimerIcons::Delete, &TimersWindow::deleteTimer);
    m_toolBar->addSeparator();
    m_startPauseButton = button("ToolButton5", tr("Start/Pause"), TimerIcons::StartPause,
                                &TimersWindow::startPauseTimer);
    m_resetButton =
        button("ToolButton6", tr("Reset timer"), TimerIcons::Reset, &TimersWindow::resetTimer);
    m_toolBar->addSeparator();
    // The hide button is not kept: updateCommands never disables it.
    button("ToolButton8", tr("Hide timers list"), TimerIcons::HideList, &TimersWindow::hideList);
    m_toolBar->setVisible(m_settings.CoolBarVisible);
}

void TimersWindow::setDialogScope(std::function<void(const std::function<void()>&)> scope) {
    // runDialog hands the dialog's exec to this scope when one is set.
    m_dialogScope = std::move(scope);
}

void TimersWindow::setKeyboardModifiers(std::function<Qt::KeyboardModifiers()> modifiers) {
    m_modifiers = std::move(modifiers);
}

TimerEditor& TimersWindow::editor() {
    // Made once, on first use, and reused; each use fills it anew through setTimer.
    if (!m_editor)
        m_editor = new TimerEditor(this);
    return *m_editor;
}

int TimersWindow::currentRow() const {
    const QModelIndex current = m_list->currentIndex();
    // -1 when the list has no current row; every command that acts on a row checks for it.
    return current.isValid() ? current.row() : -1;
}

bool TimersWindow::runDialog(QDialog& dialog) {
    bool accepted = false;
    // The result is written by reference, so `accepted` stays false if a scope never calls `run`.
    const auto run = [&] { accepted = dialog.exec() == QDialog::Accepted; };
    if (m_dialogScope)
        m_dialogScope(run);
    else
        run();
    return accepted;
}

void TimersWindow::updateCommands() {
    const bool any = m_timers.count() > 0;
    // Add and Hide stay enabled, since they need no timer.
    for (QAction* a : {m_editAction, m_deleteAction, m_startPauseAction, m_resetAction})
        a->setEnabled(any);
    for (QToolButton* b : {m_editButton, m_deleteButton, m_startPauseButton, m_resetButton})
        b->setEnabled(any);
}

void TimersWindow::showAdded(int row) {
    // Selects the new row and gives the list focus, so the next key acts on that timer.
    m_list->setCurrentIndex(m_timers.model().index(row, TimersModel::TimeColumn));
    showList();
    m_list->setFocus();
}

void TimersWindow::newTimer() {
    // With no prefill the editor starts with an empty message and a zero value; otherwise with the
    // reminder's message and minutes.
    editor().setTimer(m_prefillMinutes != 0 ? defaultMessage(m_prefillMinutes) : QString(),
                      startValue(m_prefillMinutes), TimerRec::Countdown);
    if (!runDialog(editor()))
        return;
    showAdded(m_timers.add(editor().mode(), editor().value(), editor().caption()));
}

void TimersWindow::newCustomTimer() {
    // Cleared first, so a custom timer never carries a reminder's prefill.
    m_prefillMinutes = 0;
    newTimer();
}

void TimersWindow::addQuickReminder(int minutes, bool fromHotkey) {
    // A hotkey's own combination may hold Shift; only the menu reads it.
    if (!fromHotkey && (m_modifiers() & Qt::ShiftModifier)) {
        // Shift from the menu opens the editor with this reminder's values instead of adding it at
        // once.
        m_prefillMinutes = minutes;
        newTimer();
        return;
    }
    QString caption = defaultMessage(minutes);
    // When asked, an answer that is cancelled or empty keeps the default message.
    if (m_settings.AskMessage) {
        QInputDialog query(m_queryOwner);
        query.setWindowTitle(tr("Query"));
        query.setLabelText(tr("Type here Message text for alarm:"));
        if (runDialog(query) && !query.textValue().isEmpty())
            caption = query.textValue();
    }
    showAdded(m_timers.add(TimerRec::Countdown, startValue(minutes), caption));
}

void TimersWindow::addCountdown(int seconds, const QString& caption) {
    // Rounded to the nearest minute and at least one: 90 s gives 2 minutes, 20 s gives 1; the
    // value itself is exact, 90 / 86400 of a day.
    const int minutes = std::max(1, (seconds + 30) / 60);
    showAdded(m_timers.add(TimerRec::Countdown, seconds / (MinutesPerDay * 60),
                           caption.isEmpty() ? messageAfter(minutes) : caption));
}

void TimersWindow::editTimer() {
    const int row = currentRow();
    if (row < 0)
        return;
    // Read before the hold, so `running` is the state to put back afterwards.
    const TimerRec& timer = m_timers.at(row);
    editor().setTimer(timer.Caption, timer.Value, timer.Mode);
    // Held while the editor is up, so that it does not finish under it.
    const int running = timer.Running;
    m_timers.setRunning(row, 0);
    // The dialog runs an event loop in which rows can be removed; the persistent index follows
    // this row, and becomes invalid if the row itself goes, in which case nothing is put back or
    // changed.
    const QPersistentModelIndex line = m_timers.model().index(row, TimersModel::TimeColumn);
    const bool accepted = runDialog(editor());
    if (!line.isValid())
        return;
    // Put back before change, which copies the record from its row, so the timer keeps its running
    // state across the edit.
    m_timers.setRunning(line.row(), running);
    if (accepted)
        m_timers.change(line.row(), editor().caption(), editor().value(), editor().mode());
}

void TimersWindow::deleteTimer() {
    const int row = currentRow();
    if (row >= 0)
        m_timers.remove(row);
}

void TimersWindow::startPauseTimer() {
    const int row = currentRow();
    if (row >= 0)
        m_timers.startPause(row);
}

void TimersWindow::resetTimer() {
    const int row = currentRow();
    if (row >= 0)
        m_timers.reset(row);
}

void TimersWindow::showList() {
    show();
    raise();
    // Emitted after show and raise, so listeners see the window already up; hideList emits false
    // after hiding.
    emit visibilityChanged(true);
}

void TimersWindow::hideList() {
    hide();
    emit visibilityChanged(false);
    emit restoreRequested();
}

void TimersWindow::storePlacement() {
    WindowPlacement::Store(*SettingsStore::OpenKey(), PlacementSection, *this);
}

void TimersWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit restoreRequested();
    // The setting is put back on every showing, undoing a toggle made through the menu's Show
    // toolbar last time.
    m_toolBar->setVisible(m_settings.CoolBarVisible);
    m_showToolBarAction->setChecked(m_settings.CoolBarVisible);
    updateCommands();
}

void TimersWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only a hide the program makes stores the placement.
    if (!event->spontaneous()) // minimised: the window is still where the user left it
        storePlacement();
}

void TimersWindow::closeEvent(QCloseEvent* event) {
    // Ignored, so the window is not closed; hideList hides it and sends its signals instead.
    event->ignore();
    hideList();
}

void TimersWindow::fitTimeColumn() {
    // 70 pixels unless the font needs more: a time must be readable whole.
    m_list->setColumnWidth(TimersModel::TimeColumn,
                           TimeColumnWidth(*m_list, m_timers.model().sampleTimeTexts(), 70));
}

void TimersWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font or style can change how wide a time is drawn, so the column is measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitTimeColumn();
    // Emitted when the window loses activation as well, alongside its showing and hiding.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit restoreRequested();
}
