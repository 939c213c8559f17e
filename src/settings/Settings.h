#pragma once

#include "settings/HotkeyWords.h"

#include <QString>
#include <QStringList>
#include <QTime>

// Every setting of the program, named after its stored value, with its default. The clock window
// holds one of these; settings that belong to windows not built yet are simply carried along, so
// that a save writes back what was loaded.
struct Settings {
    // Clock window and face
    int Left = 700;
    int Top = 1;
    int ScreenResolutionX = 1024; // stored as "ScreenResolution.x"
    int ScreenResolutionY = 768;  // stored as "ScreenResolution.y"
    int Anchor = 2;
    bool Locked = false;
    bool ShowTrayIcon = true;
    bool TrayOneClick = true;
    QString TimeandDateFormat = QStringLiteral("hh:mm:ss mm-dd-yyy dddd");
    int Color = 0;
    QString FName = QStringLiteral("Arial");
    int FColor = 16777215;
    int FSize = 12;
    int FCharset = 1;
    int FontStyle = 3;
    int TimerStyle = 0;
    int ShadowX = 4;
    int ShadowY = 4;
    bool BGBitMapChecked = false;
    QString BGBitMapFileName;
    bool BStretch = false;
    bool FGBitMapChecked = false;
    QString FGBitMapFileName;
    bool FStretch = false;
    bool BlinkColon = false;
    bool FastUpdate = true;
    QString theme_id = QStringLiteral("default");
    int TInterval = 1;     // 0 to 5
    int TimerPriority = 3; // 0 to 6

    // Chimes, alarms, timers, hotkeys
    bool HBeepEnabled = true;
    bool PlayHourly = true;
    bool PlayHalfHourly = false;
    QString FileName1;
    QString FileName2;
    bool HBeepTimeProportional = false;
    bool HBeep24HoursFormat = false;
    int HBeepInterval = 0;
    bool AlarmEnabled = true;
    bool FlashAlarm = true;
    bool AskMessage = false;
    bool ShowQuick = false;
    bool TimerVisible = false;
    bool CoolBarVisible = true;
    bool HotKeys = true;
    HotkeyWords HotKeyTable{};
    bool ShowHotkeysHint = true;
    bool StartWithWindows = true;

    // Calendar
    QString CalFName = QStringLiteral("Arial");
    int CalFColor = -2147483640; // the system window-text colour
    int CalFSize = 10;
    int CalFCharset = 1;
    int CalFontStyle = 0;
    bool WeekNumbers1 = false;
    bool EuroFormat1 = false;

    // Internet time
    QString server = QStringLiteral("pool.ntp.org");
    int server_id = 0;
    int port = 37;
    bool use_SNTP = true;
    int inet_timeout = 5000;
    bool inet_enabled = false;
    int inet_when = 0;
    QTime inet_time = QTime(12, 0);
    bool inet_onstart = false;

    // The maker's home page, opened from the Help menu; empty leaves that item disabled.
    QString HomePage;

    // The About box's links. A value that is not an address of its kind reads as the default.
    QString AuthorMail = QStringLiteral("horvel@example.org");
    QString AuthorSite = QStringLiteral("https://horvel.example.org/");
    // Where the update check asks, and as whom; no server leaves that item disabled.
    QString UpdateServer;
    QString UpdateUser;
    QString UpdatePassword;

    // The format designer's list, stored as one binary value.
    QStringList FormatItems;
};
