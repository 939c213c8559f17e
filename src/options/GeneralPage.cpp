/*
 * Builds the General page of the Options dialog and moves its state between the controls and a
 * Settings record. The refresh slider maps positions 0 to 5 onto RefreshIntervals and reports each
 * move through refreshIntervalChanged. Two toggle rules tie Hidden to the tray icon and the
 * quick-reminder box to the hint box. load sets the controlling boxes before the ones they govern
 * and takes the lock, hidden state and priority from the host; store writes every box back except
 * Hidden, which hiddenChecked exposes.
 */
#include "options/GeneralPage.h"

#include "options/OptionsHost.h"
#include "options/SecondsText.h"
#include "settings/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Milliseconds per slider position: position 3 gives 3000 ms, shown as SecondsText(3.0).
constexpr int RefreshIntervals[] = {500, 1000, 2000, 3000, 4000, 5000};

} // namespace

GeneralPage::GeneralPage(OptionsHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    auto* refresh = new QGroupBox(tr(" Refresh && Priority: "), this);
    auto* refreshLayout = new QFormLayout(refresh);
    m_refreshSlider = new QSlider(Qt::Horizontal, refresh);
    m_refreshSlider->setObjectName(QStringLiteral("tbTime"));
    // Six positions, one per RefreshIntervals entry; the position indexes that array directly.
    m_refreshSlider->setRange(0, 5);
    m_refreshSlider->setPageStep(1);
    m_refreshSlider->setTickPosition(QSlider::TicksBelow);
    m_refreshText = new QLabel(refresh);
    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(m_refreshSlider, 1);
    intervalRow->addWidget(m_refreshText);
    auto* intervalLabel = new QLabel(tr("Clockface refresh interval:"), refresh);
    intervalLabel->setBuddy(m_refreshSlider);
    refreshLayout->addRow(intervalLabel, intervalRow);
    m_priorityBox = new QComboBox(refresh);
    m_priorityBox->setObjectName(QStringLiteral("tPriorityCombo"));
    m_priorityBox->addItems({tr("Idle"), tr("Lowest"), tr("Lower"), tr("Normal  (Recommended)"),
                             tr("Higher"), tr("Highest"), tr("TimeCritical")});
    auto* priorityLabel = new QLabel(tr("Program priority:"), refresh);
    priorityLabel->setBuddy(m_priorityBox);
    refreshLayout->addRow(priorityLabel, m_priorityBox);
    connect(m_refreshSlider, &QSlider::valueChanged, this, [this](int position) {
        // The position is clamped to the array's indexes before the lookup.
        const int msecs = RefreshIntervals[qBound(0, position, 5)];
        m_refreshText->setText(SecondsText(msecs / 1000.0));
        emit refreshIntervalChanged(msecs);
    });

    auto* misc = new QGroupBox(tr(" Miscellaneous: "), this);
    m_misc = misc;
    // The layout belongs to misc and is reached again through m_misc->layout() in addCheck, so
    // m_misc and this layout must exist before the first addCheck.
    new QVBoxLayout(misc);
    m_trayIconBox = addCheck(tr("Show Tray icon"), "CheckShowTrayIcon");
    m_trayOneClickBox = addCheck(tr("Options by OneClick in Tray"), "cbTrayOneClick");
    m_flashAlarmBox = addCheck(tr("Flash Tray icon when Alarm"), "cbFlashAlarm");
    m_lockedBox = addCheck(tr("Locked position"), "cbLocked");
    m_hiddenBox = addCheck(tr("Hidden"), "cbHidden");
    m_askMessageBox = addCheck(tr("Ask an Alarm Message for quick reminders"), "cbAskMessage");
    m_fastUpdateBox = addCheck(tr("Fast screen refresh"), "CheckBox4");
    m_fastUpdateBox->setToolTip(
        tr("Recomended for Win98/2000 or installed IE4/5 with Active Desktop upgrade"));
    m_runAtLogonBox = addCheck(tr("Run at Windows Startup"), "StartWithWindowsCheckBox");
    m_hintBox = addCheck(tr("Show Hint with Hotkeys"), "cbShowHints");
    m_quickHintBox = addCheck(tr("Show Hotkeys for quick reminders"), "cbShowHotQuick");
    // A hidden clock needs the tray icon to come back; the quick panel belongs to the hint.
    connect(m_trayIconBox, &QCheckBox::toggled, this, [this](bool on) {
        m_hiddenBox->setEnabled(on);
        if (!on)
            m_hiddenBox->setChecked(false);
    });
    connect(m_hintBox, &QCheckBox::toggled, this, [this](bool on) {
        m_quickHintBox->setEnabled(on);
        if (!on)
            m_quickHintBox->setChecked(false);
    });

    auto* anchors = new QGroupBox(tr(" Desktop anchors: "), this);
    anchors->setObjectName(QStringLiteral("AnchorsGroup"));
    auto* anchorLayout = new QGridLayout(anchors);
    m_anchorButtons = new QButtonGroup(this);
    const QString corners[] = {tr("Left && Top"), tr("Left && Bottom"), tr("Right && Top"),
                               tr("Right && Bottom")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(corners[i], anchors);
        // The button's id is the Settings window.Anchor value, 0 to 3.
        m_anchorButtons->addButton(button, i);
        // i % 2 picks the row and i / 2 the column: Left corners fill column 0, Right corners
        // column 1, Top row 0, Bottom row 1.
        anchorLayout->addWidget(button, i % 2, i / 2);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(refresh);
    layout->addWidget(misc);
    layout->addWidget(anchors);
    layout->addStretch(1);
    // Loaded once; later showings keep what the user left in it.
    m_trayOneClickBox->setChecked(host.settings().general.TrayOneClick);
}

QCheckBox* GeneralPage::addCheck(const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, m_misc);
    box->setObjectName(QString::fromLatin1(name));
    m_misc->layout()->addWidget(box);
    return box;
}

void GeneralPage::load(const Settings& s) {
    // A stored TInterval outside 0 to 5 is clamped to the nearer end.
    m_refreshSlider->setValue(qBound(0, s.window.TInterval, 5));
    // Set here because setValue emits valueChanged only when the value differs, and a slider
    // already at this position would leave the text stale.
    m_refreshText->setText(SecondsText(RefreshIntervals[m_refreshSlider->value()] / 1000.0));
    // The priority comes from the host, clamped to the seven items 0 to 6; store writes the index
    // to TimerPriority.
    m_priorityBox->setCurrentIndex(qBound(0, m_host.priorityIndex(), 6));
    // The controlling boxes first: their rules then see the loaded state.
    m_trayIconBox->setChecked(s.general.ShowTrayIcon);
    m_hintBox->setChecked(s.hotkeys.ShowHotkeysHint);
    // Enabled states are set directly, since the toggled rules fire only when a check state
    // actually changes.
    m_hiddenBox->setEnabled(s.general.ShowTrayIcon);
    m_quickHintBox->setEnabled(s.hotkeys.ShowHotkeysHint);
    m_flashAlarmBox->setChecked(s.alarms.FlashAlarm);
    m_lockedBox->setChecked(m_host.isLocked());
    // Combined with the tray flag, so a record without the tray icon never loads a checked but
    // disabled Hidden box.
    m_hiddenBox->setChecked(m_host.isHidden() && s.general.ShowTrayIcon);
    m_askMessageBox->setChecked(s.timers.AskMessage);
    m_fastUpdateBox->setChecked(s.window.FastUpdate);
    m_runAtLogonBox->setChecked(s.general.StartWithWindows);
    // Likewise the quick-reminder box loads checked only while the hint box is on.
    m_quickHintBox->setChecked(s.hotkeys.ShowQuick && s.hotkeys.ShowHotkeysHint);
    // An Anchor with no button (outside 0 to 3) leaves the previous choice checked.
    if (QAbstractButton* anchor = m_anchorButtons->button(s.window.Anchor))
        anchor->setChecked(true);
}

void GeneralPage::store(Settings& s) {
    s.window.TInterval = m_refreshSlider->value();
    s.general.TimerPriority = m_priorityBox->currentIndex();
    s.general.ShowTrayIcon = m_trayIconBox->isChecked();
    s.general.TrayOneClick = m_trayOneClickBox->isChecked();
    s.alarms.FlashAlarm = m_flashAlarmBox->isChecked();
    // Locked goes into the record, although load read it from the host.
    s.window.Locked = m_lockedBox->isChecked();
    s.timers.AskMessage = m_askMessageBox->isChecked();
    s.window.FastUpdate = m_fastUpdateBox->isChecked();
    s.general.StartWithWindows = m_runAtLogonBox->isChecked();
    s.hotkeys.ShowHotkeysHint = m_hintBox->isChecked();
    s.hotkeys.ShowQuick = m_quickHintBox->isChecked();
    // checkedId is -1 while no radio button is checked, which keeps the record's Anchor.
    if (m_anchorButtons->checkedId() >= 0)
        s.window.Anchor = m_anchorButtons->checkedId();
}

bool GeneralPage::hiddenChecked() const {
    return m_hiddenBox->isChecked();
}
