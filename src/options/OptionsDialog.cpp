#include "options/OptionsDialog.h"

#include "alarms/AlarmList.h"
#include "format/FormatHistory.h"
#include "options/AlarmsPage.h"
#include "options/GeneralPage.h"
#include "options/HotkeysPage.h"
#include "options/InterfacePage.h"
#include "options/InternetPage.h"
#include "options/OptionsHost.h"
#include "options/SoundsPage.h"
#include "options/ThemeControls.h"
#include "settings/SettingsStore.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct PageButton {
    const char* caption;
    const char* hint;
    const char* title; // over the page
    const char* icon;
};

constexpr PageButton PageButtons[] = {
    {"general", "General settings", "General", "general"},
    {"interface", "Interface settings", "Interface", "interface"},
    {"sounds", "Sound options", "Sounds", "sounds"},
    {"alarms", "Alarms and remainders", "Alarms", "alarms"},
    {"internet", "Adjust time via Internet", "Internet", "internet"},
    {"hotkeys", "System hotkeys", "", "hotkeys"},
};

// A page under its title.
QWidget* Titled(const char* title, QWidget* page) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    if (*title) {
        auto* label = new QLabel(QString::fromLatin1(title), frame);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        layout->addWidget(label);
    }
    layout->addWidget(page, 1);
    return frame;
}

} // namespace

OptionsDialog::OptionsDialog(OptionsHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_key(SettingsStore::OpenKey()),
      m_history(std::make_unique<FormatHistory>(*m_key)), m_internetSettings(host.settings()),
      m_general(new GeneralPage), m_interface(new InterfacePage(host, *m_history)),
      m_sounds(new SoundsPage(host)),
      m_alarms(new AlarmsPage(host.alarmList(), host.alarmEditing())),
      m_internet(new InternetPage(m_internetSettings)), m_hotkeys(new HotkeysPage) {
    setWindowTitle(QStringLiteral("Options"));
    m_stack = new QStackedWidget(this);
    m_stack->addWidget(Titled(PageButtons[General].title, m_general));
    m_stack->addWidget(Titled(PageButtons[Interface].title, m_interface));
    m_stack->addWidget(Titled(PageButtons[Sounds].title, m_sounds));
    m_stack->addWidget(Titled(PageButtons[Alarms].title, m_alarms));
    m_stack->addWidget(Titled(PageButtons[Internet].title, m_internet));
    m_stack->addWidget(Titled(PageButtons[Hotkeys].title, m_hotkeys));

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    m_apply = buttons->addButton(QStringLiteral("&Apply"), QDialogButtonBox::ApplyRole);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        ApplyButtonClick();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::CancelBtnClick);
    connect(help, &QPushButton::clicked, this, [this] { m_host.openHelp(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { ApplyButtonClick(); });
    connect(&m_interface->themes(), &ThemeControls::themeChosen, this,
            [this] { ApplyButtonClick(true); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { m_host.openHelp(); });
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, &OptionsDialog::nexttab1Click);
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, &OptionsDialog::prevtab1Click);

    // Enter in the format box applies instead of closing.
    connect(m_interface, &InterfacePage::formatFocusChanged, this, [this](bool focused) {
        m_apply->setDefault(focused);
        m_ok->setDefault(!focused);
    });
    connect(m_general, &GeneralPage::refreshIntervalChanged, m_interface,
            &InterfacePage::setSampleInterval);

    auto* top = new QHBoxLayout;
    top->addWidget(makePageBar());
    top->addWidget(m_stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    m_general->loadOnce(host.settings());
    m_internet->LoadInternetPage();
    showPage(General);
}

OptionsDialog::~OptionsDialog() = default;

QWidget* OptionsDialog::makePageBar() {
    auto* bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(bar);
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setUnderline(true);
    for (int page = 0; page < PageCount; ++page) {
        const PageButton& info = PageButtons[page];
        auto* button = new QToolButton(bar);
        button->setText(QString::fromLatin1(info.caption));
        button->setToolTip(QString::fromLatin1(info.hint));
        button->setAccessibleName(QString::fromLatin1(info.hint));
        button->setIcon(QIcon(QStringLiteral(":/icons/options/%1.png").arg(info.icon)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedSize(53, 53);
        button->setFont(font);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        m_pageButtons->addButton(button, page);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &OptionsDialog::showPage);
    return bar;
}

void OptionsDialog::showPage(int page) {
    if (page < 0 || page >= m_stack->count())
        return;
    m_page = page;
    m_pageButtons->button(page)->setChecked(true);
    m_stack->setCurrentIndex(page);
    // The keyboard goes on into the page: its first field takes the focus.
    const QList<QWidget*> fields = m_stack->currentWidget()->findChildren<QWidget*>();
    for (QWidget* field : fields) {
        if ((field->focusPolicy() & Qt::TabFocus) && field->isEnabled()) {
            field->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void OptionsDialog::nexttab1Click() {
    showPage((m_page + 1) % m_stack->count());
}

void OptionsDialog::prevtab1Click() {
    showPage((m_page + m_stack->count() - 1) % m_stack->count());
}

void OptionsDialog::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void OptionsDialog::hideEvent(QHideEvent* event) {
    m_interface->stopSample();
    QDialog::hideEvent(event);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OptionsDialog::CancelBtnClick() {
    m_host.alarmList().assign(AlarmSnapshot);
    reject();
}

void OptionsDialog::FormActivate() {
    const Settings& s = m_host.settings();
    m_sounds->load(s);
    m_general->load(s, m_host.isLocked(), m_host.isHidden(), m_host.priorityIndex());
    m_interface->load(s, m_host.refreshInterval());
    m_alarms->load(s);
    m_alarms->ShowAlarmInfo();
    AlarmSnapshot = m_host.alarmList().records();
    m_hotkeys->LoadHotkeysPage(s);
}

void OptionsDialog::SaveLists() {
    m_internet->SaveServerList();
    m_history->save();
}

void OptionsDialog::StoreInternetSettings(Settings& into) {
    m_internet->StoreInternetSettings();
    const Settings& page = m_internetSettings;
    into.server = page.server;
    into.server_id = page.server_id;
    into.port = page.port;
    into.use_SNTP = page.use_SNTP;
    into.inet_timeout = page.inet_timeout;
    into.inet_enabled = page.inet_enabled;
    into.inet_when = page.inet_when;
    into.inet_time = page.inet_time;
    into.inet_onstart = page.inet_onstart;
}

void OptionsDialog::ApplyButtonClick(bool themeSelection) {
    Settings edited = m_host.settings();
    const QString previousFormat = edited.TimeandDateFormat;
    m_general->store(edited);
    m_interface->store(edited);
    m_sounds->storeSwitches(edited);
    m_alarms->store(edited);
    if (edited.TimeandDateFormat != previousFormat)
        m_interface->rememberFormat(edited.TimeandDateFormat);
    edited.HotKeys = m_hotkeys->hotkeysEnabled();
    const HotkeysPage::HotkeyWords words = m_hotkeys->hotkeyWords();
    std::copy(words.begin(), words.end(), edited.HotKeyTable.begin());
    if (!themeSelection) {
        m_sounds->storeFiles(edited);
        StoreInternetSettings(edited);
    }
    m_host.ApplyOptions(edited, m_general->hiddenChecked(), !themeSelection);
}
