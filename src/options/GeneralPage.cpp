#include "options/GeneralPage.h"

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

constexpr int RefreshIntervals[] = {500, 1000, 2000, 3000, 4000, 5000};

} // namespace

QString GeneralPage::SecondsText(double seconds) {
    return QString::asprintf("%.1f sec", seconds);
}

GeneralPage::GeneralPage(QWidget* parent) : QWidget(parent) {
    auto* refresh = new QGroupBox(QStringLiteral(" Refresh && Priority: "), this);
    auto* refreshLayout = new QFormLayout(refresh);
    tbTime = new QSlider(Qt::Horizontal, refresh);
    tbTime->setObjectName(QStringLiteral("tbTime"));
    tbTime->setRange(0, 5);
    tbTime->setPageStep(1);
    tbTime->setTickPosition(QSlider::TicksBelow);
    Label5 = new QLabel(refresh);
    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(tbTime, 1);
    intervalRow->addWidget(Label5);
    auto* intervalLabel = new QLabel(QStringLiteral("Clockface refresh interval:"), refresh);
    intervalLabel->setBuddy(tbTime);
    refreshLayout->addRow(intervalLabel, intervalRow);
    tPriorityCombo = new QComboBox(refresh);
    tPriorityCombo->setObjectName(QStringLiteral("tPriorityCombo"));
    tPriorityCombo->addItems({QStringLiteral("Idle"), QStringLiteral("Lowest"),
                              QStringLiteral("Lower"), QStringLiteral("Normal  (Recommended)"),
                              QStringLiteral("Higher"), QStringLiteral("Highest"),
                              QStringLiteral("TimeCritical")});
    auto* priorityLabel = new QLabel(QStringLiteral("Program priority:"), refresh);
    priorityLabel->setBuddy(tPriorityCombo);
    refreshLayout->addRow(priorityLabel, tPriorityCombo);
    connect(tbTime, &QSlider::valueChanged, this, [this](int position) {
        const int msecs = RefreshIntervals[qBound(0, position, 5)];
        Label5->setText(SecondsText(msecs / 1000.0));
        emit refreshIntervalChanged(msecs);
    });

    auto* misc = new QGroupBox(QStringLiteral(" Miscellaneous: "), this);
    m_misc = misc;
    new QVBoxLayout(misc);
    CheckShowTrayIcon = addCheck(QStringLiteral("Show Tray icon"), "CheckShowTrayIcon");
    cbTrayOneClick = addCheck(QStringLiteral("Options by OneClick in Tray"), "cbTrayOneClick");
    cbFlashAlarm = addCheck(QStringLiteral("Flash Tray icon when Alarm"), "cbFlashAlarm");
    cbLocked = addCheck(QStringLiteral("Locked position"), "cbLocked");
    cbHidden = addCheck(QStringLiteral("Hidden"), "cbHidden");
    cbAskMessage =
        addCheck(QStringLiteral("Ask an Alarm Message for quick reminders"), "cbAskMessage");
    CheckBox4 = addCheck(QStringLiteral("Fast screen refresh"), "CheckBox4");
    CheckBox4->setToolTip(
        QStringLiteral("Recomended for Win98/2000 or installed IE4/5 with Active Desktop upgrade"));
    StartWithWindowsCheckBox =
        addCheck(QStringLiteral("Run at Windows Startup"), "StartWithWindowsCheckBox");
    cbShowHints = addCheck(QStringLiteral("Show Hint with Hotkeys"), "cbShowHints");
    cbShowHotQuick = addCheck(QStringLiteral("Show Hotkeys for quick reminders"), "cbShowHotQuick");
    // A hidden clock needs the tray icon to come back; the quick panel belongs to the hint.
    connect(CheckShowTrayIcon, &QCheckBox::toggled, this, [this](bool on) {
        cbHidden->setEnabled(on);
        if (!on)
            cbHidden->setChecked(false);
    });
    connect(cbShowHints, &QCheckBox::toggled, this, [this](bool on) {
        cbShowHotQuick->setEnabled(on);
        if (!on)
            cbShowHotQuick->setChecked(false);
    });

    auto* anchors = new QGroupBox(QStringLiteral(" Desktop anchors: "), this);
    anchors->setObjectName(QStringLiteral("AnchorsGroup"));
    auto* anchorLayout = new QGridLayout(anchors);
    AnchorsGroup = new QButtonGroup(this);
    const QString corners[] = {QStringLiteral("Left && Top"), QStringLiteral("Left && Bottom"),
                               QStringLiteral("Right && Top"), QStringLiteral("Right && Bottom")};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(corners[i], anchors);
        AnchorsGroup->addButton(button, i);
        anchorLayout->addWidget(button, i % 2, i / 2);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(refresh);
    layout->addWidget(misc);
    layout->addWidget(anchors);
    layout->addStretch(1);
}

QCheckBox* GeneralPage::addCheck(const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, m_misc);
    box->setObjectName(QString::fromLatin1(name));
    m_misc->layout()->addWidget(box);
    return box;
}

void GeneralPage::loadOnce(const Settings& s) {
    cbTrayOneClick->setChecked(s.TrayOneClick);
}

void GeneralPage::load(const Settings& s, bool locked, bool hidden, int priority) {
    tbTime->setValue(qBound(0, s.TInterval, 5));
    Label5->setText(SecondsText(RefreshIntervals[tbTime->value()] / 1000.0));
    tPriorityCombo->setCurrentIndex(qBound(0, priority, 6));
    // The controlling boxes first: their rules then see the loaded state.
    CheckShowTrayIcon->setChecked(s.ShowTrayIcon);
    cbShowHints->setChecked(s.ShowHotkeysHint);
    cbHidden->setEnabled(s.ShowTrayIcon);
    cbShowHotQuick->setEnabled(s.ShowHotkeysHint);
    cbFlashAlarm->setChecked(s.FlashAlarm);
    cbLocked->setChecked(locked);
    cbHidden->setChecked(hidden && s.ShowTrayIcon);
    cbAskMessage->setChecked(s.AskMessage);
    CheckBox4->setChecked(s.FastUpdate);
    StartWithWindowsCheckBox->setChecked(s.StartWithWindows);
    cbShowHotQuick->setChecked(s.ShowQuick && s.ShowHotkeysHint);
    if (QAbstractButton* anchor = AnchorsGroup->button(s.Anchor))
        anchor->setChecked(true);
}

void GeneralPage::store(Settings& s) const {
    s.TInterval = tbTime->value();
    s.TimerPriority = tPriorityCombo->currentIndex();
    s.ShowTrayIcon = CheckShowTrayIcon->isChecked();
    s.TrayOneClick = cbTrayOneClick->isChecked();
    s.FlashAlarm = cbFlashAlarm->isChecked();
    s.Locked = cbLocked->isChecked();
    s.AskMessage = cbAskMessage->isChecked();
    s.FastUpdate = CheckBox4->isChecked();
    s.StartWithWindows = StartWithWindowsCheckBox->isChecked();
    s.ShowHotkeysHint = cbShowHints->isChecked();
    s.ShowQuick = cbShowHotQuick->isChecked();
    if (AnchorsGroup->checkedId() >= 0)
        s.Anchor = AnchorsGroup->checkedId();
}

bool GeneralPage::hiddenChecked() const {
    return cbHidden->isChecked();
}
