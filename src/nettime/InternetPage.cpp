/*
 * Builds the Internet options page, fills it from a settings record and the stored server history,
 * and copies it back in store. The server box's items are the history itself: serverList reads
 * them back, store enters the typed server through TimeServerList and rebuilds the box, and
 * SaveServerList writes the items to the settings key. ApplyEnablingRule ties the schedule
 * controls to the schedule check box, both on every toggle and once after loading.
 */
#include "nettime/InternetPage.h"

#include "nettime/TimeServerList.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

InternetPage::InternetPage(const Settings& settings, QWidget* parent) : QWidget(parent) {
    auto* serverLabel = new QLabel(tr("Time-&server:"), this);
    m_serverBox = new QComboBox(this);
    m_serverBox->setObjectName(QStringLiteral("ComboBox1"));
    m_serverBox->setEditable(true);
    m_serverBox->setInsertPolicy(QComboBox::NoInsert); // the history has rules of its own
    m_serverBox->setMaxVisibleItems(10);
    serverLabel->setBuddy(m_serverBox);

    // The time protocol's port is kept and written back, but the page never shows it.
    auto* portLabel = new QLabel(tr("Port:"), this);
    m_portEdit = new QLineEdit(this);
    m_portEdit->setObjectName(QStringLiteral("Edit5"));
    // The validator allows only 0 to 65535 to be typed; an emptied field still reaches store,
    // where toInt turns it into 0.
    m_portEdit->setValidator(new QIntValidator(0, 65535, m_portEdit));
    m_portEdit->setToolTip(tr("Default value is 37"));
    portLabel->setBuddy(m_portEdit);
    portLabel->hide();
    m_portEdit->hide();

    auto* timeoutLabel = new QLabel(tr("Time&out:"), this);
    m_timeoutBox = new QSpinBox(this);
    m_timeoutBox->setObjectName(QStringLiteral("edTimeOut"));
    // Milliseconds; the arrows move in steps of 500.
    m_timeoutBox->setRange(0, 100000);
    m_timeoutBox->setSingleStep(500);
    m_timeoutBox->setSuffix(tr(" ms"));
    timeoutLabel->setBuddy(m_timeoutBox);

    m_synchronizeButton = new QPushButton(tr("&Synchronize now"), this);
    m_synchronizeButton->setObjectName(QStringLiteral("Button2"));
    m_synchronizeButton->setToolTip(tr("Click to run synchronization right now"));
    // Enabled only through setSynchronizeEnabled.
    m_synchronizeButton->setEnabled(false);

    m_sntpBox = new QCheckBox(tr("Use S&NTP protocol"), this);
    m_sntpBox->setObjectName(QStringLiteral("cbUseSNTP"));
    m_scheduleBox = new QCheckBox(tr("&Enable scheduled synchronization"), this);
    m_scheduleBox->setObjectName(QStringLiteral("CheckBox5"));

    m_whenGroup = new QGroupBox(tr(" When: "), this);
    m_whenGroup->setObjectName(QStringLiteral("RadioGroup1"));
    m_whenButtons = new QButtonGroup(this);
    auto* whenLayout = new QGridLayout(m_whenGroup);
    const QString whenCaptions[] = {tr("Every &hour"), tr("Every &day"),
                                    tr("Every week (on Monday)"), tr("Every month (on 1st day)")};
    // Button ids 0 to 3 are the stored inet_when values; i / 2 and i % 2 put ids 0 and 1 on the
    // first row and 2 and 3 on the second.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(whenCaptions[i], m_whenGroup);
        m_whenButtons->addButton(button, i);
        whenLayout->addWidget(button, i / 2, i % 2); // two columns
    }

    m_atGroup = new QGroupBox(tr(" At: "), this);
    m_timeLabel = new QLabel(tr("Time to run synchronization:"), m_atGroup);
    m_timeEdit = new QTimeEdit(m_atGroup);
    m_timeEdit->setObjectName(QStringLiteral("DateTimePicker1"));
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_timeLabel->setBuddy(m_timeEdit);
    auto* atLayout = new QHBoxLayout(m_atGroup);
    atLayout->addWidget(m_timeLabel);
    atLayout->addWidget(m_timeEdit);
    atLayout->addStretch();

    m_onStartBox = new QCheckBox(tr("Synchronize a&t startup"), this);
    m_onStartBox->setObjectName(QStringLiteral("cbOnStartup"));

    auto* serverRow = new QGridLayout;
    serverRow->addWidget(serverLabel, 0, 0);
    serverRow->addWidget(m_serverBox, 0, 1, 1, 2);
    serverRow->addWidget(portLabel, 1, 0);
    serverRow->addWidget(m_portEdit, 1, 1);
    serverRow->addWidget(timeoutLabel, 2, 0);
    serverRow->addWidget(m_timeoutBox, 2, 1);
    serverRow->addWidget(m_synchronizeButton, 2, 2);
    serverRow->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(serverRow);
    layout->addWidget(m_sntpBox);
    layout->addWidget(m_scheduleBox);
    layout->addWidget(m_whenGroup);
    layout->addWidget(m_atGroup);
    layout->addWidget(m_onStartBox);
    layout->addStretch();

    connect(m_scheduleBox, &QCheckBox::toggled, this, &InternetPage::ApplyEnablingRule);
    connect(m_synchronizeButton, &QPushButton::clicked, this, &InternetPage::synchronizeRequested);
    LoadInternetPage(settings);
}

void InternetPage::LoadInternetPage(const Settings& s) {
    const QStringList servers = TimeServerList::Load(*SettingsStore::OpenKey());
    // An index outside the list becomes -1, so nothing is selected and the text alone carries the
    // server.
    const int id = s.internet.server_id >= 0 && s.internet.server_id < servers.size()
                       ? s.internet.server_id
                       : -1;
    // The text shown comes from ListedServer, which is given the unchecked server_id and the
    // stored server.
    SetServerList(servers, id,
                  TimeServerList::ListedServer(servers, s.internet.server_id, s.internet.server));

    m_portEdit->setText(QString::number(s.internet.port));
    m_scheduleBox->setChecked(s.internet.inet_enabled);
    m_timeEdit->setTime(s.internet.inet_time);
    m_sntpBox->setChecked(s.internet.use_SNTP);
    QAbstractButton* when = m_whenButtons->button(s.internet.inet_when);
    (when ? when : m_whenButtons->button(0))->setChecked(true);
    m_onStartBox->setChecked(s.internet.inet_onstart);
    m_timeoutBox->setValue(s.internet.inet_timeout);
    // Called directly because setChecked emits toggled only when the state changes; a schedule box
    // that stays unchecked would otherwise leave the groups enabled.
    ApplyEnablingRule();
}

void InternetPage::store(Settings& s) {
    // Taken before the list is rebuilt, so it is the position in the box as the user left it.
    s.internet.server_id = SelectedServerIndex();
    const QString text = m_serverBox->currentText();
    if (!text.isEmpty()) {
        s.internet.server = text;
        QStringList servers = serverList();
        // Enter reports whether the history changed; only then is it written out below.
        const bool changed = TimeServerList::Enter(servers, text);
        // The entry that holds the server is selected, so the next store finds it in the list.
        const auto same = [&text](const QString& server) {
            return server.compare(text, Qt::CaseInsensitive) == 0;
        };
        SetServerList(servers,
                      int(std::find_if(servers.begin(), servers.end(), same) - servers.begin()),
                      text);
        if (changed)
            SaveServerList();
    }
    // Empty or invalid text gives 0.
    s.internet.port = m_portEdit->text().toInt();
    s.internet.inet_timeout = m_timeoutBox->value();
    s.internet.inet_enabled = m_scheduleBox->isChecked();
    s.internet.use_SNTP = m_sntpBox->isChecked();
    // checkedId is -1 when no button is checked, which is stored as 0.
    s.internet.inet_when = std::max(0, m_whenButtons->checkedId());
    s.internet.inet_time = m_timeEdit->time();
    s.internet.inet_onstart = m_onStartBox->isChecked();
}

// Reads the items only, so text typed into the box is not part of the list until store has entered
// it.
QStringList InternetPage::serverList() const {
    QStringList servers;
    for (int i = 0; i < m_serverBox->count(); ++i)
        servers << m_serverBox->itemText(i);
    return servers;
}

void InternetPage::SaveServerList() const {
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    TimeServerList::Save(*key, serverList());
    // Flushed at once rather than left for QSettings to write later.
    key->sync();
}

void InternetPage::setSynchronizeEnabled(bool enabled) {
    m_synchronizeButton->setEnabled(enabled);
}

void InternetPage::ApplyEnablingRule() {
    const bool on = m_scheduleBox->isChecked();
    m_whenGroup->setEnabled(on);
    m_atGroup->setEnabled(on);
    m_timeLabel->setEnabled(on);
    m_timeEdit->setEnabled(on);
}

// An editable combo box keeps its index while the user types, so an entry counts as selected
// only while the box shows its text.
int InternetPage::SelectedServerIndex() const {
    const int index = m_serverBox->currentIndex();
    // For example, with "b" selected at index 2 and then "c" typed over it, the index stays 2 but
    // the texts differ, so -1 is returned.
    return index >= 0 && m_serverBox->itemText(index) == m_serverBox->currentText() ? index : -1;
}

void InternetPage::SetServerList(const QStringList& servers, int selected, const QString& text) {
    m_serverBox->clear();
    m_serverBox->addItems(servers);
    // setEditText comes last because selecting an entry puts that entry's text into the edit
    // field, which would hide the given text.
    m_serverBox->setCurrentIndex(selected);
    m_serverBox->setEditText(text);
}
