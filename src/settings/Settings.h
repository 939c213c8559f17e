#pragma once

#include "settings/ChimeSettings.h"
#include "settings/HotkeyWords.h"
#include "settings/LookSettings.h"

#include <QString>
#include <QStringList>
#include <QTime>
#include <tuple>

// Each slice belongs to one owner and is handed to it alone. Members are named after their stored
// values; `tied()` lists every member once, so that comparing cannot forget one.

// The clock window: where it is, what it shows and how often.
struct WindowSettings {
    int Left = 700;
    int Top = 1;
    int ScreenResolutionX = 1024; // stored as "ScreenResolution.x"
    int ScreenResolutionY = 768;  // stored as "ScreenResolution.y"
    int Anchor = 2;
    // The monitor the clock stood on, by its name; empty in a file from before monitors were kept.
    QString Monitor;
    bool Locked = false;
    QString TimeandDateFormat = QStringLiteral("hh:mm:ss mm-dd-yyy dddd");
    int TInterval = 1; // 0 to 5
    bool BlinkColon = false;
    bool FastUpdate = true;
    // The format designer's list, stored as one binary value.
    QStringList FormatItems;

    auto tied() const {
        return std::tie(Left, Top, ScreenResolutionX, ScreenResolutionY, Anchor, Monitor, Locked,
                        TimeandDateFormat, TInterval, BlinkColon, FastUpdate, FormatItems);
    }
    bool operator==(const WindowSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const WindowSettings& o) const { return !(*this == o); }
};

// The tray, the start with the desktop, the thread's priority and the program's links.
struct GeneralSettings {
    bool ShowTrayIcon = true;
    bool TrayOneClick = true;
    bool StartWithWindows = true;
    int TimerPriority = 3; // 0 to 6
    // The maker's home page, opened from the Help menu; empty leaves that item disabled.
    QString HomePage;
    // The About box's links. A value that is not an address of its kind reads as the default.
    QString AuthorMail = QStringLiteral("horvel@example.org");
    QString AuthorSite = QStringLiteral("https://horvel.example.org/");
    // Where the update check asks, and as whom; no server leaves that item disabled.
    QString UpdateServer;
    QString UpdateUser;
    QString UpdatePassword;

    auto tied() const {
        return std::tie(ShowTrayIcon, TrayOneClick, StartWithWindows, TimerPriority, HomePage,
                        AuthorMail, AuthorSite, UpdateServer, UpdateUser, UpdatePassword);
    }
    bool operator==(const GeneralSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const GeneralSettings& o) const { return !(*this == o); }
};

struct AlarmSettings {
    bool AlarmEnabled = true;
    bool FlashAlarm = true;
    int SnoozeMinutes = 10; // how long the message's Snooze puts an alarm off

    auto tied() const { return std::tie(AlarmEnabled, FlashAlarm, SnoozeMinutes); }
    bool operator==(const AlarmSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const AlarmSettings& o) const { return !(*this == o); }
};

struct TimersSettings {
    bool TimerVisible = false;
    bool CoolBarVisible = true;
    bool AskMessage = false;

    auto tied() const { return std::tie(TimerVisible, CoolBarVisible, AskMessage); }
    bool operator==(const TimersSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const TimersSettings& o) const { return !(*this == o); }
};

struct HotkeySettings {
    bool HotKeys = true;
    HotkeyWords HotKeyTable{};
    bool ShowHotkeysHint = true;
    bool ShowQuick = false;

    auto tied() const { return std::tie(HotKeys, HotKeyTable, ShowHotkeysHint, ShowQuick); }
    bool operator==(const HotkeySettings& o) const { return tied() == o.tied(); }
    bool operator!=(const HotkeySettings& o) const { return !(*this == o); }
};

struct CalendarSettings {
    QString CalFName = QStringLiteral("Arial");
    int CalFColor = -2147483640; // the system window-text colour
    int CalFSize = 10;
    int CalFCharset = 1;
    int CalFontStyle = 0;
    bool WeekNumbers1 = false;
    bool EuroFormat1 = false;

    auto tied() const {
        return std::tie(CalFName, CalFColor, CalFSize, CalFCharset, CalFontStyle, WeekNumbers1,
                        EuroFormat1);
    }
    bool operator==(const CalendarSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const CalendarSettings& o) const { return !(*this == o); }
};

struct InternetSettings {
    QString server = QStringLiteral("pool.ntp.org");
    int server_id = 0;
    int port = 37;
    bool use_SNTP = true;
    int inet_timeout = 5000;
    bool inet_enabled = false;
    int inet_when = 0;
    QTime inet_time = QTime(12, 0);
    bool inet_onstart = false;

    auto tied() const {
        return std::tie(server, server_id, port, use_SNTP, inet_timeout, inet_enabled, inet_when,
                        inet_time, inet_onstart);
    }
    bool operator==(const InternetSettings& o) const { return tied() == o.tied(); }
    bool operator!=(const InternetSettings& o) const { return !(*this == o); }
};

// Every setting of the program, with its default. The session holds one of these; settings that
// belong to windows not built yet are simply carried along, so that a save writes back what was
// loaded.
struct Settings {
    WindowSettings window;
    GeneralSettings general;
    LookSettings look;
    ChimeSettings chimes;
    AlarmSettings alarms;
    TimersSettings timers;
    HotkeySettings hotkeys;
    CalendarSettings calendar;
    InternetSettings internet;
};
