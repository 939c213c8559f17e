/*
 * Builds the Alarms options page over the shared AlarmList model and passes New, Modify and Delete
 * to AlarmEditing. After each of these it refreshes the seven info labels from the current
 * selection. `load` fills the switch and snooze widgets from Settings and takes a copy of the
 * records, and `cancel` assigns that copy back. `store` writes back only the switch and the snooze
 * length. Model signals keep the selection and the Modify button in step with inserts, removals
 * and resets, whoever makes them.
 */
#include "alarms/AlarmsPage.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmInfo.h"
#include "alarms/AlarmList.h"
#include "settings/Settings.h"
#include "widgets/TabLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPushButton* PageButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Without auto-default, a button that has focus does not become the dialog's default button
    // and take Return.
    button->setAutoDefault(false);
    return button;
}

// With Qt::WidgetShortcut, the keys act only while the list has focus. Adding the action to the
// list also makes it an entry of the list's actions context menu.
QAction* ListAction(const QString& caption, QList<QKeySequence> keys, QWidget* list) {
    auto* action = new QAction(caption, list);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    return action;
}

} // namespace

AlarmsPage::AlarmsPage(AlarmList& list, AlarmEditing& editing, QWidget* parent)
    : QWidget(parent), m_list(list), m_editing(editing), m_locale(FormatLocale::fromSystem()) {
    m_enabledBox = new QCheckBox(tr("Enable alarms "), this);
    m_enabledBox->setObjectName(QStringLiteral("AlarmEnabledCheckBox"));
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("ListBox1"));
    m_listView->setAccessibleName(tr("Alarms"));
    m_listView->setModel(&m_list);
    // Single selection guarantees that selectedIndex's first selected row is the only one.
    m_listView->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers, a double click does not start inline editing and goes only to
    // ModifyAlarm.
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* deleteItem = ListAction(tr("Delete Item"), {Qt::Key_Delete}, m_listView);
    QAction* insertItem = ListAction(tr("Insert Item"), {Qt::Key_Insert}, m_listView);
    QAction* modifyItem =
        ListAction(tr("Modify Item"), {Qt::Key_Return, Qt::Key_Enter}, m_listView);

    QPushButton* newButton = PageButton(tr("&New..."), "Button1", this);
    m_modifyButton = PageButton(tr("&Modify..."), "Button8", this);
    QPushButton* deleteButton = PageButton(tr("Delete"), "Button7", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(m_modifyButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);

    auto* snoozeLabel = new QLabel(tr("&Snooze for"), this);
    m_snoozeBox = new QSpinBox(this);
    m_snoozeBox->setObjectName(QStringLiteral("SnoozeMinutesBox"));
    // The snooze length runs from 1 minute up to 1440 minutes, one full day.
    m_snoozeBox->setRange(1, 1440);
    snoozeLabel->setBuddy(m_snoozeBox);
    auto* snooze = new QHBoxLayout;
    snooze->addWidget(snoozeLabel);
    snooze->addWidget(m_snoozeBox);
    snooze->addWidget(new QLabel(tr("minutes"), this));
    snooze->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabledBox);
    layout->addWidget(m_listView, 1);
    layout->addLayout(buttons);
    layout->addLayout(snooze);
    // One object name for each of the seven info labels, matched to them by index.
    static const char* const names[] = {"Info1", "Info2", "info3", "info4",
                                        "info5", "info6", "info7"};
    // The values start after the longest caption.
    const int tabStop = fontMetrics().horizontalAdvance(
                            QCoreApplication::translate("AlarmInfo", "Command line: ")) +
                        fontMetrics().averageCharWidth() * 2;
    for (size_t line = 0; line < m_info.size(); ++line) {
        auto* label = new TabLabel(this);
        label->setObjectName(QString::fromLatin1(names[line]));
        label->setTabStop(tabStop);
        layout->addWidget(label);
        m_info[line] = label;
    }
    // The fifth info line takes the palette's highlight colour as its text colour.
    QPalette highlighted = m_info[4]->palette();
    highlighted.setColor(QPalette::WindowText, highlighted.color(QPalette::Highlight));
    m_info[4]->setPalette(highlighted);

    connect(newButton, &QPushButton::clicked, this, &AlarmsPage::NewAlarm);
    connect(m_modifyButton, &QPushButton::clicked, this, &AlarmsPage::ModifyAlarm);
    connect(deleteButton, &QPushButton::clicked, this, &AlarmsPage::DeleteAlarm);
    connect(insertItem, &QAction::triggered, this, &AlarmsPage::NewAlarm);
    connect(modifyItem, &QAction::triggered, this, &AlarmsPage::ModifyAlarm);
    connect(deleteItem, &QAction::triggered, this, &AlarmsPage::DeleteAlarm);
    connect(m_listView, &QListView::doubleClicked, this, &AlarmsPage::ModifyAlarm);
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AlarmsPage::ShowAlarmInfo);
    // A new alarm from anywhere (this page, the clock's command, the calendar) is selected.
    connect(&m_list, &AlarmList::rowsInserted, this,
            [this](const QModelIndex&, int, int last) { selectRow(last); });
    // Modify stays enabled only while the list has rows. Inserts, removals and resets are the
    // signals that change the row count here.
    connect(&m_list, &AlarmList::rowsInserted, this, &AlarmsPage::updateButtons);
    connect(&m_list, &AlarmList::rowsRemoved, this, &AlarmsPage::updateButtons);
    connect(&m_list, &AlarmList::modelReset, this, &AlarmsPage::updateButtons);
    connect(&m_editing, &AlarmEditing::editorShown, this, [this] { paintListWhite(true); });
    connect(&m_editing, &AlarmEditing::editorClosed, this, [this] { paintListWhite(false); });
    updateButtons();
    ShowAlarmInfo();
}

void AlarmsPage::load(const Settings& s) {
    m_enabledBox->setChecked(s.alarms.AlarmEnabled);
    m_snoozeBox->setValue(s.alarms.SnoozeMinutes);
    ShowAlarmInfo();
    // The copy is taken after loading, so Cancel restores the list exactly as the dialog first
    // showed it.
    m_shownRecords = m_list.records();
}

void AlarmsPage::store(Settings& s) {
    s.alarms.AlarmEnabled = m_enabledBox->isChecked();
    s.alarms.SnoozeMinutes = m_snoozeBox->value();
}

void AlarmsPage::cancel() {
    m_list.assign(m_shownRecords);
}

void AlarmsPage::NewAlarm() {
    m_editing.NewAlarm(window());
    // Focus goes back to the list only when the page is actually on screen.
    if (isVisible())
        m_listView->setFocus();
}

void AlarmsPage::ModifyAlarm() {
    // -1 means nothing is selected. Modify then does nothing, but the list still gets focus back.
    const int row = selectedIndex();
    if (row >= 0) {
        m_editing.ModifyAlarm(row, window());
        // The edit may have changed the selected alarm, so its lines are rebuilt.
        ShowAlarmInfo();
    }
    m_listView->setFocus();
}

void AlarmsPage::DeleteAlarm() {
    // selectedIndex returns -1 when nothing is selected, and that value is passed to DeleteAlarm
    // as it is.
    m_editing.DeleteAlarm(selectedIndex());
    // Clearing the selection makes ShowAlarmInfo show only the bare captions.
    m_listView->clearSelection();
    m_listView->setFocus();
    ShowAlarmInfo();
}

void AlarmsPage::ShowAlarmInfo() {
    const int row = selectedIndex();
    // A null record, used when there is no selection, yields the bare captions.
    const AlarmInfoLines info = AlarmInfo(row >= 0 ? &m_list.at(row) : nullptr, m_locale);
    for (size_t line = 0; line < m_info.size(); ++line)
        m_info[line]->setText(info.lines[line]);
    // Only the first two lines carry tooltips, with the message hint and the command hint.
    m_info[0]->setToolTip(info.messageHint);
    m_info[1]->setToolTip(info.commandHint);
}

int AlarmsPage::selectedIndex() const {
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void AlarmsPage::selectRow(int row) {
    const QModelIndex index = m_list.index(row);
    // ClearAndSelect makes the row both the current item and the only selected one. scrollTo then
    // brings it into view.
    m_listView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_listView->scrollTo(index);
    ShowAlarmInfo();
}

void AlarmsPage::updateButtons() {
    m_modifyButton->setEnabled(!m_list.isEmpty());
}

void AlarmsPage::paintListWhite(bool white) {
    if (white) {
        // The list's own palette is saved before Base is painted white, so that closing the editor
        // restores it exactly.
        m_listPalette = m_listView->palette();
        QPalette palette = m_listPalette;
        palette.setColor(QPalette::Base, Qt::white);
        m_listView->setPalette(palette);
    } else {
        m_listView->setPalette(m_listPalette);
    }
}
