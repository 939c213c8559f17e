#pragma once

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmList.h"
#include "alarms/Alarms.h"
#include "app/ClockHotkeys.h"
#include "app/ClockMenu.h"
#include "app/ClockWindow.h"
#include "app/CommandTable.h"
#include "app/HintController.h"
#include "app/MonitorWatch.h"
#include "app/TrayIcon.h"
#include "chimes/Chimes.h"
#include "info/ProgramInfo.h"
#include "media/CommandLauncher.h"
#include "media/MediaPlayer.h"
#include "nettime/QtHostResolver.h"
#include "nettime/SyncSchedule.h"
#include "options/OptionsHost.h"
#include "settings/Settings.h"

#include <QObject>
#include <functional>
#include <memory>

struct Platform;
class AlarmsPage;
class GeneralPage;
class InterfacePage;
class InternetPage;
class OptionsDialog;
class SyncWindow;
class CountdownNotices;
class Timers;
class TimersWindow;
class CalendarWindow;

// One run of the clock: it loads the settings when it starts and saves them when it ends, owns
// the clock window, the menu with its commands, the hotkeys, the tray icon and the subsystems, and
// hands each of them the slice of settings and the platform services it works with.
class ClockSession : public QObject, public OptionsHost {
    Q_OBJECT

public:
    explicit ClockSession(Platform& platform, QObject* parent = nullptr);
    // Saves the settings, unless the session ended with the system's, and unregisters the hotkeys.
    ~ClockSession() override;

    const Settings& settings() const override { return m_settings; }
    ClockWindow& window() { return m_window; }
    CommandTable& commands() { return m_commands; }
    ClockMenu& menu() { return m_menu; }
    TrayIcon& tray() { return m_tray; }
    const HintController& hint() const { return m_hint; }
    Chimes& chimes() { return m_chimes; }
    const MediaPlayer& player() const { return m_player; }
    Alarms& alarms() { return m_alarms; }
    AlarmList& alarmList() { return m_alarmList; }
    AlarmEditing& alarmEditing() { return m_alarmEditing; }
    int appliedPriorityIndex() const { return m_appliedPriority; }

    // Puts the clock on the monitors there are now: on its own, moved by the change of its size
    // by the anchor; onto the nearest when it is off them or its own is away. What is kept is
    // saved with it.
    void FollowMonitors(const QList<MonitorArea>& monitors);
    // Sets the main thread's priority from the list, unless that index is applied already.
    void ApplyThreadPriority(int index);
    // The font chooser's Apply and OK: the clock font and colour, shown at once.
    void applyClockFont(const QFont& font, const QColor& color) override;
    // Tray flashing, switched on and off by an alarm.
    void SetTrayFlashing(bool on);

    // What the Options dialog asks of the running clock.
    bool isLocked() const override;
    bool isHidden() const override;
    int priorityIndex() const override { return m_appliedPriority; }
    QString clockText() const override { return m_window.clockText(); }
    const Clock& clock() const override;
    int refreshInterval() const override { return m_window.refreshInterval(); }
    void ApplyOptions(const Settings& edited, bool save) override;
    QString programFolder() const override;
    QString shippedFile(const QString& name) const override;
    const ProgramFolder& folder() const override;
    void openHelp() override;
    Timers& timers() { return *m_timers; }
    // Made when first needed, with the pages the session registers: a clock that is only looked
    // at, or synchronised, never pays for the dialog.
    OptionsDialog& options();
    InterfacePage& interfacePage();
    AlarmsPage& alarmsPage();
    InternetPage& internetPage();
    CalendarWindow& calendar();
    TimersWindow& timersWindow();
    SyncWindow& syncWindow();
    SyncSchedule& schedule() { return m_schedule; }

public slots:
    // The user's Exit: the settings are saved on the way out.
    void exit();
    // The window system is ending the session: leave without saving.
    void EndSession();

private:
    // Wires the parts together, loads the settings and the alarms and starts the clock.
    void loadAndStart();
    void ConnectWindow();
    void InstallHandlers();
    // The About box, the update check and the desktop's date and time settings.
    void InstallInfoHandlers();
    void ApplyLoadedSettings();
    void ApplyLook();
    // The clock and the windows opened from it onto the monitors, after they changed.
    void MonitorsChanged();
    // The user dragged the clock there: that is its home now, on the monitor it stands on most.
    // Where the program or the window manager puts the clock is never its home.
    void TakePosition(QPoint position);
    void KeepHome(const ClockHome& home);
    // The Hidden command: the clock goes to the tray, or comes back from it.
    void toggleHidden();
    // The Options command: the dialog, then the clock back on top and its checks as set.
    void openOptions();
    void ApplyHiddenRules(bool hiddenChecked);
    // The home page's menu item, when the settings name a web address.
    void openHomePage();
    // The menu opens, from the clock or the tray.
    void prepareMenu();
    void StopTimers();
    // Ends the event loop, the session ending or the program exiting.
    void LeaveEventLoop();
    void SaveSettingsNow();
    void SaveAlarms();
    void SaveSnoozes();
    // "Cancel snooze" with the time of the next snooze, shown while there is one.
    void ShowNextSnooze();
    void ConnectAlarms();
    void ApplyAlarmSettings();
    void ConnectTimers();
    void ConnectSync();
    // The user's manual's first page, where the shipped files are.
    QString helpIndex() const;
    // The server list's entry at server_id, when there is one, is the server: what the Internet
    // page shows and every synchronisation uses.
    void UseListedServer();
    // "Via the Internet..." and its hotkey, with the Internet settings as they are.
    void SynchronizeNow();
    // The Internet page's "Synchronize now": the page becomes the clock's Internet settings; the
    // dialog stays open under the synchronisation window.
    void SynchronizeFromPage();
    // The schedule's and the start-up run: the window is opened, not waited for, and `closed`
    // runs when it has closed. False when a synchronisation is up already.
    bool RunScheduledSync(const std::function<void()>& closed = {});
    // The start-up run holds the guard while its window is up.
    void RunStartupSync();

    Platform& m_platform;
    Settings m_settings;
    MediaPlayer m_player;
    CommandLauncher m_launcher;
    AlarmList m_alarmList;
    Alarms m_alarms;
    AlarmEditing m_alarmEditing;
    CommandTable m_commands;
    ClockWindow m_window;
    ClockMenu m_menu;
    MonitorWatch m_monitors;
    // The monitors the clock was last put on.
    QList<MonitorArea> m_knownMonitors;
    TrayIcon m_tray;
    ClockHotkeys m_hotkeys;
    HintController m_hint;
    Chimes m_chimes;
    QtHostResolver m_resolver;
    SyncSchedule m_schedule;
    std::unique_ptr<SyncWindow> m_sync;
    ProgramInfo m_info;
    std::unique_ptr<OptionsDialog> m_options;
    // The dialog's pages that the session talks to; the dialog owns them.
    GeneralPage* m_generalPage = nullptr;
    InterfacePage* m_interfacePage = nullptr;
    AlarmsPage* m_alarmsPage = nullptr;
    InternetPage* m_internetPage = nullptr;
    std::unique_ptr<CalendarWindow> m_calendar;
    // Made at start: it ticks with or without its window, so that countdowns finish on time.
    std::unique_ptr<Timers> m_timers;
    std::unique_ptr<CountdownNotices> m_countdownNotices;
    std::unique_ptr<TimersWindow> m_timersWindow;
    int m_appliedPriority = 65535; // no priority applied yet
    bool m_exiting = false;
    bool m_skipSave = false;
};

// Intervals of the refresh timer and priority levels of the main thread, by their settings.
int RefreshInterval(int index);
int PriorityLevel(int index);
