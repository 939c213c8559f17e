#pragma once

#include "Chimes.h"
#include "ClockFace.h"
#include "ClockMenu.h"
#include "CommandLauncher.h"
#include "FormatLocale.h"
#include "MediaPlayer.h"
#include "Settings.h"

#include <QAction>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>

struct Platform;
class TrayIcon;

// The clock window: a frameless, always-on-top window cut to the shape of the formatted time. It
// holds the settings in memory, loads them when it is created and saves them when it is
// destroyed, and runs the clock's periodic jobs on its timers.
class THorvel : public QWidget {
    Q_OBJECT

public:
    explicit THorvel(Platform& platform, QWidget* parent = nullptr);
    ~THorvel() override;

    const Settings& settings() const { return m_settings; }
    // The clock's place on the screen, as last shown or placed.
    QRect screenRect() const { return QRect(QPoint(m_settings.Left, m_settings.Top), size()); }
    const ClockFace& face() const { return m_face; }
    QString clockText() const { return m_clockText; }
    TrayIcon* tray() const { return m_tray; }
    int appliedPriorityIndex() const { return m_appliedPriority; }

    // Shared flags of the clock window.
    bool SkipSave = false;
    bool DialogBusy = false;
    bool HotkeyDispatching = false;
    bool HintShown = false;
    bool ForceRedraw = false;
    bool RedrawGuard = false;

    QTimer* Timer1 = nullptr;  // refresh the face
    QTimer* Timer2 = nullptr;  // minute tick: chimes
    QTimer* Timer3 = nullptr;  // alarm check
    QTimer* Timer5 = nullptr;  // scheduled synchronisation check
    QTimer* Timer7 = nullptr;  // blink the colon
    QTimer* Timer8 = nullptr;  // show the tray icon once after start
    QTimer* Timer9 = nullptr;  // synchronisation at start, once
    QTimer* Timer13 = nullptr; // hover delay of the hotkey hint

    ClockMenu* PopupMenu1 = nullptr;
    QAction* Lockid1 = nullptr; // "&Lock position", in the menu
    QAction* Hide1 = nullptr;   // "Hidden", in the menu

    // Texts of the hotkeys for the hint popup, one line (ended by CR) per hotkey.
    QString MainHotkeysText;
    QString QuickHotkeysText;
    static constexpr int HotkeyCount = 14;
    static constexpr int FirstHotkeyId = 0xB001;

    void AdjustToResolution(QSize saved, QSize current);
    void ApplyThreadPriority(int index);
    // Runs the font chooser on the clock font; true when the user confirmed.
    bool Font1Click();
    void FontDialog1Apply(const QFont& font, const QColor& color);
    // Tray flashing, switched on and off by an alarm.
    void SetTrayFlashing(bool on);

    void RegisterHotkeys();
    void UnregisterHotkeys();
    void BuildHotkeyHintTexts();
    // A registered hotkey was pressed anywhere on the desktop.
    void HotkeyMessage(int id);

    // Runs a command that opens a dialog from the clock, unless one is up already.
    void Guarded(const std::function<void()>& command);
    void PlayHourChime(const QString& fileName);
    MediaPlayer& player() { return m_player; }
    CommandLauncher& launcher() { return m_launcher; }

signals:
    // The Options command shows its dialog through this signal (connected directly, modal).
    void showOptionsDialog();
    // The pointer rested on the clock long enough for the hotkey hint.
    void hintRequested();
    void hintDismissed();

public slots:
    void Timer1Timer();
    void Timer2Timer();
    void Timer7Timer();
    void Timer8Timer();
    void Timer13Timer();
    void Exit1Click();
    // The window system is ending the session: leave without saving.
    void EndSession();
    void Hide1Click();
    void TimeandDateformat1Click(); // the Options command
    void Velmonthomepage1Click();
    void PopupMenu1Popup();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // the window manager's close is the user's Exit
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FormCreate();
    void CreateMenu();
    ChimeSettings chimeSettings() const;
    void FormDestroy();
    void SaveSettingsNow();
    void RememberPosition();
    void ApplyLoadedSettings();
    void CreateTimers();
    void ResizeFace();
    void ApplyRegion(const QRegion& region);
    void BringToTop();
    void DismissHint();
    void WatchScreen();
    QString formattedNow() const;
    void stopTimers();
    // A picture that turned out to be empty switches its option off, and it is saved that way.
    void KeepPictureOptions();

    Platform& m_platform;
    Settings m_settings;
    FormatLocale m_locale;
    ClockFace m_face;
    TrayIcon* m_tray = nullptr;
    MediaPlayer m_player;
    CommandLauncher m_launcher;
    MinuteTick m_lastChimeMinute;
    QString m_clockText;
    QString m_lastClockText;
    int m_appliedPriority = 65535; // no priority applied yet
    bool m_colonBlack = false;
    int m_blinkPhase = 0;
    bool m_exiting = false;
    bool m_shaped = false; // the first refresh has given the window its region
    QPoint m_dragOffset;   // for a drag without the window manager's move loop
    bool m_manualDrag = false;
};

// Intervals of the refresh timer and priority levels of the main thread, by their settings.
int RefreshInterval(int index);
int PriorityLevel(int index);
