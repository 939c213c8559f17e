#include "app/ClockSession.h"

#include "alarms/AlarmStore.h"
#include "alarms/AlarmsPage.h"
#include "alarms/SnoozeStore.h"
#include "app/ClockLook.h"
#include "app/HotkeysPage.h"
#include "app/MonitorPlacement.h"
#include "calendar/CalendarWindow.h"
#include "chimes/SoundsPage.h"
#include "nettime/InternetPage.h"
#include "nettime/SyncWindow.h"
#include "nettime/TimeServerList.h"
#include "options/GeneralPage.h"
#include "options/InterfacePage.h"
#include "options/OptionsDialog.h"
#include "options/ThemeControls.h"
#include "platform/Platform.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsStore.h"
#include "timers/CountdownNotices.h"
#include "timers/Timers.h"
#include "timers/TimersWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

int RefreshInterval(int index) {
    static constexpr int intervals[] = {500, 1000, 2000, 3000, 4000, 5000};
    return intervals[qBound(0, index, 5)];
}

int PriorityLevel(int index) {
    static constexpr int levels[] = {-15, -2, -1, 0, 1, 2, 15};
    return levels[qBound(0, index, 6)];
}

namespace {

// Kept to what the stored values take: a place beyond them would read back as the default.
QPoint StorablePosition(QPoint position) {
    static const SettingField* const left = FindOptionField(QStringLiteral("Left"));
    static const SettingField* const top = FindOptionField(QStringLiteral("Top"));
    return QPoint(std::clamp(position.x(), left->min, left->max),
                  std::clamp(position.y(), top->min, top->max));
}

// Whether the clock was ever placed: a first start has no place kept.
bool KeepsPlace(const QSettings& key) {
    const QString options = SettingsStore::OptionsSection + u'/';
    return key.contains(options + QStringLiteral("Left")) ||
           key.contains(options + QStringLiteral("Top"));
}

} // namespace

ClockSession::ClockSession(Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_player(*platform.sound, platform.folder),
      m_launcher(m_player, *platform.shell), m_alarms(m_alarmList, *platform.clock, m_launcher),
      m_alarmEditing(m_alarmList, *platform.clock, m_launcher, platform.folder.folder()),
      m_window(*platform.clock, *platform.windowPlace, *platform.windowSurface), m_menu(m_commands),
      m_hotkeys(*platform.hotkeys, m_commands),
      m_hint(m_window, m_hotkeys, [this] { return m_commands.dialogBusy(); }),
      m_chimes(*platform.clock, m_player), m_schedule(m_settings.internet, *platform.clock),
      m_info(m_settings.general, *platform.shell) {
    loadAndStart();
}

ClockSession::~ClockSession() {
    if (m_options)
        m_options->SaveLists();
    m_options.reset();
    SaveAlarms();
    if (!m_skipSave) {
        if (m_timersWindow && m_timersWindow->isVisible())
            m_timersWindow->storePlacement();
        SaveSettingsNow();
    }
    m_hotkeys.UnregisterHotkeys();
}

void ClockSession::loadAndStart() {
    m_tray.setContextMenu(&m_menu);
    ConnectWindow();
    ConnectAlarms();
    InstallHandlers();
    {
        const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
        m_settings = SettingsStore::LoadSettings(*key);
        AlarmStore::LoadAlarmList(*key, m_alarmList);
        SnoozeStore::LoadSnoozes(*key, m_alarms.snoozes());
        if (!KeepsPlace(*key)) {
            const WindowSettings& w = m_settings.window;
            KeepHome(FirstHome(QPoint(w.Left, w.Top),
                               QSize(w.ScreenResolutionX, w.ScreenResolutionY),
                               MonitorWatch::monitors()));
        }
    }
    // Every change reaches the disk at once: a crash or a power cut loses no alarm and no stamp.
    connect(&m_alarmList, &AlarmList::changed, this, &ClockSession::SaveAlarms);
    connect(&m_alarms.snoozes(), &AlarmSnoozes::changed, this, &ClockSession::SaveSnoozes);
    connect(&m_alarms.snoozes(), &AlarmSnoozes::changed, this, &ClockSession::ShowNextSnooze);
    ShowNextSnooze();
    ApplyLoadedSettings();
    InstallInfoHandlers();
    ConnectTimers();
    ConnectSync();
    // The window stays unmapped until the first refresh has given it its region, so there is no
    // flash of an unshaped rectangle at start.
    ApplyLook();
    FollowMonitors(MonitorWatch::monitors());
    connect(&m_monitors, &MonitorWatch::changed, this, &ClockSession::MonitorsChanged);
    m_commands.setHandler(Command::Options, [this] { openOptions(); });
    connect(m_platform.timeChange.get(), &TimeChangeWatcher::timeChanged, &m_window,
            &ClockWindow::redrawNow);
    connect(m_platform.timeChange.get(), &TimeChangeWatcher::timeChanged, &m_alarms,
            &Alarms::realign);
    connect(m_platform.timeChange.get(), &TimeChangeWatcher::timeChanged, &m_chimes,
            &Chimes::realign);
    m_window.start();
}

void ClockSession::ConnectWindow() {
    connect(&m_window, &ClockWindow::dragged, this, &ClockSession::TakePosition);
    connect(&m_window, &ClockWindow::pressed, &m_hint, &HintController::Dismiss);
    connect(&m_window, &ClockWindow::doubleClicked, this, [this] {
        m_hint.Dismiss();
        m_commands.run(Command::Options);
    });
    connect(&m_window, &ClockWindow::menuRequested, this, [this](QPoint at) { m_menu.exec(at); });
    connect(&m_window, &ClockWindow::pointerEntered, &m_hint, &HintController::PointerEntered);
    connect(&m_window, &ClockWindow::pointerLeft, &m_hint, &HintController::Dismiss);
    connect(&m_window, &ClockWindow::closeRequested, this, &ClockSession::exit);
    connect(&m_menu, &QMenu::aboutToShow, this, &ClockSession::prepareMenu);
    connect(&m_commands, &CommandTable::hotkeyDispatch, this, [this] {
        m_window.activateWindow();
        m_window.BringToTop();
    });
    connect(&m_tray, &TrayIcon::clicked, this, [this] {
        if (m_settings.general.TrayOneClick)
            m_commands.run(Command::Options);
    });
    connect(&m_tray, &TrayIcon::doubleClicked, this, [this] {
        if (!m_settings.general.TrayOneClick)
            m_commands.run(Command::Options);
    });
}

// The commands whose work exists; the others stay disabled until their windows arrive.
void ClockSession::InstallHandlers() {
    m_commands.setHandler(Command::LockPosition, [this] {
        m_window.setLocked(m_commands.action(Command::LockPosition)->isChecked());
    });
    m_commands.setHandler(Command::Hidden, [this] { toggleHidden(); });
    m_commands.setHandler(Command::Exit, [this] { exit(); });
    if (QFileInfo(helpIndex()).isFile())
        m_commands.setHandler(Command::HelpIndex, [this] { openHelp(); });
    m_commands.setHandler(Command::NewAlarm, [this] {
        // From its hotkey the command runs unguarded; while its editor is up the guarded
        // commands still wait.
        const CommandTable::BusyScope busy(m_commands);
        m_alarmEditing.NewAlarm(nullptr);
    });
    m_commands.setHandler(Command::Calendar, [this] {
        calendar().exec();
        m_window.BringToTop();
    });
}

// The update check needs a server to ask and the date and time settings an installed program;
// without them their items stay disabled.
void ClockSession::InstallInfoHandlers() {
    m_commands.setHandler(Command::About, [this] {
        m_info.ShowAbout();
        m_window.BringToTop();
    });
    if (m_info.canCheckForNewVersion())
        m_commands.setHandler(Command::CheckForNewVersion, [this] {
            m_info.CheckForNewVersion();
            m_window.BringToTop();
        });
    const DateTimeSettingsTool::Command tool = m_platform.dateTimeSettings->find();
    if (!tool.program.isEmpty())
        m_commands.setHandler(Command::DateTimeSettings, [this, tool] {
            m_platform.shell->startDetached(tool.program, tool.arguments);
        });
}

void ClockSession::ConnectAlarms() {
    AlarmNotifier& notifier = m_alarms.notifier();
    connect(&notifier, &AlarmNotifier::raiseRequested, this, [this] {
        m_window.activateWindow();
        m_window.BringToTop();
    });
    connect(&notifier, &AlarmNotifier::flashingChanged, this, &ClockSession::SetTrayFlashing);
    connect(&notifier, &AlarmNotifier::restoreRequested, &m_window, &ClockWindow::BringToTop);
    m_commands.setHandler(Command::CancelSnooze, [this] { m_alarms.snoozes().cancelNext(); });
}

void ClockSession::ShowNextSnooze() {
    const AlarmSnoozes& snoozes = m_alarms.snoozes();
    QAction* item = m_commands.action(Command::CancelSnooze);
    item->setVisible(!snoozes.isEmpty());
    if (!snoozes.isEmpty())
        item->setText(QStringLiteral("%1 (%2)").arg(
            CommandTable::text(CommandTable::info(Command::CancelSnooze).caption),
            snoozes.next().due.toString(QStringLiteral("hh:mm"))));
}

void ClockSession::ConnectTimers() {
    m_timers =
        std::make_unique<Timers>(*m_platform.clock, FormatLocale::fromSystem(), QLocale::system(),
                                 m_platform.folder.writableFile(QStringLiteral("timers.ini")));
    connect(m_platform.timeChange.get(), &TimeChangeWatcher::timeChanged, m_timers.get(),
            &Timers::clockSet);
    m_countdownNotices = std::make_unique<CountdownNotices>(*m_timers, &m_window);
    connect(m_countdownNotices.get(), &CountdownNotices::closed, this,
            [this] { timersWindow().showList(); });
    for (const CommandInfo& row : CommandTable::rows())
        if (row.minutes != 0)
            m_commands.setHandler(row.id, [this, minutes = row.minutes] {
                timersWindow().addQuickReminder(minutes, m_commands.hotkeyDispatching());
            });
    m_commands.setHandler(Command::CustomTimer, [this] { timersWindow().newTimer(); });
    m_commands.setHandler(Command::NewTimer, [this] { timersWindow().newTimer(); });
    QAction* showList = m_commands.action(Command::ShowTimersList);
    m_commands.setHandler(Command::ShowTimersList, [this, showList] {
        if (showList->isChecked())
            timersWindow().showList();
        else
            timersWindow().hideList();
    });
    if (showList->isChecked())
        timersWindow().showList();
}

TimersWindow& ClockSession::timersWindow() {
    if (m_timersWindow)
        return *m_timersWindow;
    // The window's quick reminders are the clock menu's.
    std::vector<QuickReminderItem> quickReminders;
    for (const CommandInfo& row : CommandTable::rows())
        if (row.submenu == Submenu::QuickReminder)
            quickReminders.push_back({QString::fromLatin1(row.name),
                                      CommandTable::text(row.caption), row.minutes,
                                      row.separatorBefore});
    m_timersWindow = std::make_unique<TimersWindow>(*m_timers, m_settings.timers, quickReminders);
    m_timersWindow->setQueryOwner(&m_window);
    // The timer editor and the message query may come from an unguarded hotkey: the guarded
    // commands wait while they are up, and a dialog that was already up keeps its guard.
    m_timersWindow->setDialogScope([this](const std::function<void()>& run) {
        const CommandTable::BusyScope busy(m_commands);
        run();
    });
    connect(m_timersWindow.get(), &TimersWindow::visibilityChanged,
            m_commands.action(Command::ShowTimersList), &QAction::setChecked);
    connect(m_timersWindow.get(), &TimersWindow::restoreRequested, &m_window,
            &ClockWindow::BringToTop);
    return *m_timersWindow;
}

void ClockSession::ConnectSync() {
    UseListedServer();
    connect(&m_schedule, &SyncSchedule::due, this, [this] { RunScheduledSync(); });
    connect(&m_schedule, &SyncSchedule::startupDue, this, &ClockSession::RunStartupSync);
    m_commands.setHandler(Command::SyncViaInternet, [this] { SynchronizeNow(); });
    m_schedule.Arm();
    m_schedule.startStartupTimer();
}

SyncWindow& ClockSession::syncWindow() {
    if (!m_sync) {
        m_sync = std::make_unique<SyncWindow>(m_settings.internet, *m_platform.clock,
                                              *m_platform.clockSetter, m_resolver);
        // Modal to the whole program, whether it runs its own loop or a tick only shows it.
        m_sync->setWindowModality(Qt::ApplicationModal);
    }
    return *m_sync;
}

void ClockSession::UseListedServer() {
    m_settings.internet.server =
        TimeServerList::ListedServer(TimeServerList::Load(*SettingsStore::OpenKey()),
                                     m_settings.internet.server_id, m_settings.internet.server);
}

void ClockSession::SynchronizeNow() {
    m_schedule.Arm();
    // A scheduled run that is up already is not started again.
    if (!syncWindow().isVisible())
        syncWindow().exec();
    m_window.BringToTop();
}

void ClockSession::SynchronizeFromPage() {
    m_internetPage->store(m_settings);
    m_schedule.Arm();
    syncWindow().exec();
}

bool ClockSession::RunScheduledSync(const std::function<void()>& closed) {
    m_window.activateWindow();
    m_window.BringToTop();
    if (m_sync && m_sync->isVisible())
        return false;
    m_schedule.Arm();
    if (m_settings.internet.inet_when != 0)
        m_schedule.Disarm();
    SyncWindow& window = syncWindow();
    connect(
        &window, &QDialog::finished, this,
        [this, closed] {
            m_window.BringToTop();
            if (closed)
                closed();
        },
        Qt::SingleShotConnection);
    // Without a loop of its own: the tick that asked for it goes on at once.
    window.show();
    return true;
}

void ClockSession::RunStartupSync() {
    // The guard is held until the window closes, after this tick has returned.
    auto busy = std::make_shared<CommandTable::BusyScope>(m_commands);
    RunScheduledSync([busy]() mutable { busy.reset(); });
}

void ClockSession::ApplyAlarmSettings() {
    m_alarms.notifier().setFlashAllowed(m_settings.general.ShowTrayIcon &&
                                        m_settings.alarms.FlashAlarm);
    m_alarms.setSnoozeMinutes(m_settings.alarms.SnoozeMinutes);
    m_alarms.setEnabled(m_settings.alarms.AlarmEnabled);
}

void ClockSession::prepareMenu() {
    m_hint.Dismiss();
    m_window.activateWindow();
    m_window.BringToTop();
}

void ClockSession::ApplyLoadedSettings() {
    m_window.placeAt(QPoint(m_settings.window.Left, m_settings.window.Top));
    m_window.setRefreshInterval(RefreshInterval(m_settings.window.TInterval));
    ApplyThreadPriority(m_settings.general.TimerPriority);
    m_commands.action(Command::LockPosition)->setChecked(m_settings.window.Locked);
    m_window.setLocked(m_settings.window.Locked);
    m_window.setFastUpdate(m_settings.window.FastUpdate);
    m_hint.setOptions(m_settings.hotkeys.ShowHotkeysHint, m_settings.hotkeys.ShowQuick);
    m_commands.action(Command::Hidden)->setVisible(m_settings.general.ShowTrayIcon);
    if (m_settings.hotkeys.HotKeys)
        m_hotkeys.RegisterHotkeys(m_settings.hotkeys.HotKeyTable);
    m_window.setBlinkColon(m_settings.window.BlinkColon);
    m_commands.action(Command::ShowTimersList)->setChecked(m_settings.timers.TimerVisible);
    m_tray.ShowAfterStart(m_settings.general.ShowTrayIcon);
    m_chimes.setSettings(m_settings.chimes);
    ApplyAlarmSettings();
    if (!m_settings.general.HomePage.isEmpty())
        m_commands.setHandler(Command::HomePage, [this] { openHomePage(); });
}

void ClockSession::ApplyLook() {
    m_window.setFormat(m_settings.window.TimeandDateFormat);
    m_window.setLook(FaceLookOf(m_settings.look));
    // A picture that decodes to nothing has been switched off, and is saved that way.
    const FaceLook& applied = m_window.face().look();
    m_settings.look.BGBitMapChecked = applied.backgroundOn;
    m_settings.look.FGBitMapChecked = applied.foregroundOn;
}

void ClockSession::ApplyThreadPriority(int index) {
    if (index == m_appliedPriority)
        return;
    m_appliedPriority = index;
    m_platform.threadPriority->setMainThreadPriority(PriorityLevel(index));
}

void ClockSession::FollowMonitors(const QList<MonitorArea>& monitors) {
    m_knownMonitors = monitors;
    const WindowSettings& w = m_settings.window;
    const ClockHome home{QPoint(w.Left, w.Top), w.Monitor,
                         QSize(w.ScreenResolutionX, w.ScreenResolutionY)};
    const ClockPlacement placed = PlaceClock(home, m_window.size(), w.Anchor, monitors);
    KeepHome(placed.home);
    const QPoint position = StorablePosition(placed.window);
    // A move to where the window is already would wait for a report that never comes.
    if (position != m_window.currentPosition())
        m_window.placeAt(position);
}

void ClockSession::MonitorsChanged() {
    FollowMonitors(MonitorWatch::monitors());
    const QList<MonitorArea> areas = MonitorWatch::workAreas();
    QWidget* const opened[] = {m_calendar.get(), m_timersWindow.get(), m_options.get()};
    for (QWidget* window : opened)
        if (window && window->isVisible())
            window->move(OntoMonitors(window->frameGeometry(), areas)); // with its frame
}

void ClockSession::TakePosition(QPoint position) {
    KeepHome(HomeAt(position, m_window.size(), m_knownMonitors));
}

void ClockSession::KeepHome(const ClockHome& home) {
    WindowSettings& w = m_settings.window;
    const QPoint position = StorablePosition(home.position);
    w.Left = position.x();
    w.Top = position.y();
    w.Monitor = home.monitor;
    if (home.monitorSize.isValid()) {
        w.ScreenResolutionX = home.monitorSize.width();
        w.ScreenResolutionY = home.monitorSize.height();
    }
}

void ClockSession::applyClockFont(const QFont& font, const QColor& color) {
    StoreClockFont(font, color, m_settings.look);
    ApplyLook();
}

void ClockSession::SetTrayFlashing(bool on) {
    m_tray.setFlashing(on);
}

void ClockSession::toggleHidden() {
    const bool hide = m_window.isVisible();
    m_window.setHiddenMode(hide);
    m_commands.action(Command::Hidden)->setChecked(hide);
}

void ClockSession::openHomePage() {
    // Only a web address: the setting is text in a file, not a way to open anything else.
    const QUrl url(m_settings.general.HomePage);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        m_platform.shell->openUrl(url);
}

OptionsDialog& ClockSession::options() {
    if (m_options)
        return *m_options;
    m_generalPage = new GeneralPage(*this);
    m_interfacePage = new InterfacePage(*this);
    auto* sounds = new SoundsPage(m_chimes, m_player, programFolder());
    m_alarmsPage = new AlarmsPage(m_alarmList, m_alarmEditing);
    m_internetPage = new InternetPage(m_settings);
    auto* hotkeys = new HotkeysPage;
    m_options = std::make_unique<OptionsDialog>(
        *this, std::vector<OptionsPage*>{m_generalPage, m_interfacePage, sounds, m_alarmsPage,
                                         m_internetPage, hotkeys});
    OptionsDialog* dialog = m_options.get();
    // The sample follows the refresh interval being edited; a chosen theme is tried at once;
    // Enter in the format box applies instead of closing.
    connect(m_generalPage, &GeneralPage::refreshIntervalChanged, m_interfacePage,
            &InterfacePage::setSampleInterval);
    connect(&m_interfacePage->themes(), &ThemeControls::themeChosen, dialog,
            &OptionsDialog::tryTheme);
    connect(m_interfacePage, &InterfacePage::formatFocusChanged, dialog,
            &OptionsDialog::setApplyByEnter);
    m_internetPage->setSynchronizeEnabled(true);
    connect(m_internetPage, &InternetPage::synchronizeRequested, this,
            &ClockSession::SynchronizeFromPage);
    return *m_options;
}

InterfacePage& ClockSession::interfacePage() {
    options();
    return *m_interfacePage;
}

AlarmsPage& ClockSession::alarmsPage() {
    options();
    return *m_alarmsPage;
}

InternetPage& ClockSession::internetPage() {
    options();
    return *m_internetPage;
}

CalendarWindow& ClockSession::calendar() {
    if (!m_calendar) {
        m_calendar = std::make_unique<CalendarWindow>(m_settings.calendar, *m_platform.clock);
        connect(m_calendar.get(), &CalendarWindow::settingsChanged, this,
                [this](const CalendarSettings& calendar) { m_settings.calendar = calendar; });
        connect(m_calendar.get(), &CalendarWindow::addAlarmRequested, this,
                [this](QDate date) { m_alarmEditing.NewAlarmOn(date, m_calendar.get()); });
    }
    return *m_calendar;
}

void ClockSession::openOptions() {
    // No alarm is checked while its list may be edited.
    m_alarms.pause();
    options().exec();
    m_window.BringToTop();
    m_chimes.setSettings(m_settings.chimes);
    ApplyAlarmSettings();
}

bool ClockSession::isLocked() const {
    return m_commands.action(Command::LockPosition)->isChecked();
}

bool ClockSession::isHidden() const {
    return m_commands.action(Command::Hidden)->isChecked();
}

const Clock& ClockSession::clock() const {
    return *m_platform.clock;
}

QString ClockSession::programFolder() const {
    return m_platform.folder.folder();
}

QString ClockSession::shippedFile(const QString& name) const {
    return m_platform.folder.shippedFile(name);
}

const ProgramFolder& ClockSession::folder() const {
    return m_platform.folder;
}

QString ClockSession::helpIndex() const {
    return m_platform.folder.shippedFile(QStringLiteral("HELP/index.html"));
}

void ClockSession::openHelp() {
    const QString index = helpIndex();
    if (QFileInfo(index).isFile())
        m_platform.shell->openUrl(QUrl::fromLocalFile(index));
}

void ClockSession::ApplyOptions(const Settings& e, bool save) {
    Settings& s = m_settings;
    // Where the clock stands is the window's own: the dialog's copy may be older. The lock is the
    // menu's check, which the record takes when saved.
    WindowSettings window = e.window;
    std::tie(window.Left, window.Top, window.ScreenResolutionX, window.ScreenResolutionY,
             window.Monitor, window.Locked) =
        std::tie(s.window.Left, s.window.Top, s.window.ScreenResolutionX,
                 s.window.ScreenResolutionY, s.window.Monitor, s.window.Locked);
    if (window != s.window) {
        s.window = window;
        m_window.setRefreshInterval(RefreshInterval(s.window.TInterval));
        m_window.setBlinkColon(s.window.BlinkColon);
        m_window.setFastUpdate(s.window.FastUpdate);
    }
    if (e.general != s.general) {
        s.general = e.general;
        ApplyThreadPriority(s.general.TimerPriority);
    }
    // The alarms are switched on or off when the dialog has closed (openOptions).
    s.alarms = e.alarms;
    m_alarms.notifier().setFlashAllowed(s.general.ShowTrayIcon && s.alarms.FlashAlarm);
    m_alarms.setSnoozeMinutes(s.alarms.SnoozeMinutes);
    if (e.timers != s.timers) {
        s.timers = e.timers;
        if (m_timersWindow)
            m_timersWindow->setSettings(s.timers);
    }
    m_commands.action(Command::LockPosition)->setChecked(e.window.Locked);
    m_window.setLocked(e.window.Locked);
    ApplyHiddenRules(m_generalPage->hiddenChecked());
    m_tray.setVisible(s.general.ShowTrayIcon);
    if (save) {
        // Trying a theme leaves the Internet settings alone.
        s.internet = e.internet;
        m_schedule.Arm();
    }
    ChimeSettings chimes = e.chimes;
    if (!save) // nor the chime files
        std::tie(chimes.FileName1, chimes.FileName2, chimes.HBeepTimeProportional,
                 chimes.HBeep24HoursFormat, chimes.HBeepInterval) =
            std::tie(s.chimes.FileName1, s.chimes.FileName2, s.chimes.HBeepTimeProportional,
                     s.chimes.HBeep24HoursFormat, s.chimes.HBeepInterval);
    if (chimes != s.chimes) {
        s.chimes = chimes;
        m_chimes.setSettings(s.chimes);
    }
    s.look = e.look;
    ApplyLook(); // draws the face at once, its pictures read afresh
    // The hotkeys before the save, so that a save never writes the previous ones; they are
    // registered again even when unchanged, as a key another program held may be free now.
    if (e.hotkeys != s.hotkeys) {
        s.hotkeys = e.hotkeys;
        m_hint.setOptions(s.hotkeys.ShowHotkeysHint, s.hotkeys.ShowQuick);
    }
    m_hotkeys.UnregisterHotkeys();
    if (s.hotkeys.HotKeys)
        m_hotkeys.RegisterHotkeys(s.hotkeys.HotKeyTable);
    if (save)
        SaveSettingsNow();
}

void ClockSession::ApplyHiddenRules(bool hiddenChecked) {
    // Without the tray icon a hidden clock could never be reached again.
    const bool hide = hiddenChecked && m_settings.general.ShowTrayIcon;
    QAction* hiddenItem = m_commands.action(Command::Hidden);
    hiddenItem->setVisible(m_settings.general.ShowTrayIcon);
    hiddenItem->setChecked(hide);
    m_window.setHiddenMode(hide);
}

void ClockSession::StopTimers() {
    m_window.stopTimers();
    m_chimes.stop();
    m_alarms.stop();
    m_schedule.stop();
}

void ClockSession::exit() {
    if (std::exchange(m_exiting, true))
        return;
    StopTimers();
    m_window.close();
    LeaveEventLoop();
}

void ClockSession::EndSession() {
    m_skipSave = true;
    m_exiting = true;
    StopTimers();
    LeaveEventLoop();
}

void ClockSession::LeaveEventLoop() {
    // Not quit(): it first asks every window to close, and the timers list only hides when asked,
    // which stopped the other windows from being asked, so the end was refused, and the list was
    // saved as hidden. exit() ends the running loops without asking; with none running (a test
    // drives the session) it would make every later loop end at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void ClockSession::SaveAlarms() {
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    AlarmStore::SaveAlarmList(*key, m_alarmList);
}

void ClockSession::SaveSnoozes() {
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    SnoozeStore::SaveSnoozes(*key, m_alarms.snoozes());
}

void ClockSession::SaveSettingsNow() {
    m_settings.window.Locked = m_commands.action(Command::LockPosition)->isChecked();
    m_settings.timers.TimerVisible = m_commands.action(Command::ShowTimersList)->isChecked();
    m_settings.general.TimerPriority = m_appliedPriority;
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    SettingsStore::SaveSettings(*key, m_settings, *m_platform.runAtLogon,
                                m_platform.folder.executablePath());
}
