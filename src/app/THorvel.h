#pragma once

#include "FormatLocale.h"
#include "Settings.h"

#include <QFont>
#include <QTimer>
#include <QWidget>

struct Platform;
class QSettings;

// The clock window: a frameless, always-on-top window that shows the formatted time. It owns the
// settings in memory, loads them when it is created and saves them when it is destroyed.
class THorvel : public QWidget {
    Q_OBJECT

public:
    explicit THorvel(Platform& platform, QWidget* parent = nullptr);
    ~THorvel() override;

    const Settings& settings() const { return m_settings; }
    QString clockText() const { return m_clockText; }

    // Shared flags of the clock window.
    bool SkipSave = false;
    bool DialogBusy = false;
    bool HotkeyDispatching = false;
    bool HintShown = false;
    bool ForceRedraw = false;
    bool RedrawGuard = false;

    QTimer* Timer1 = nullptr; // refresh

public slots:
    void Timer1Timer();
    void Exit1Click();
    // The window system is ending the session: leave without saving.
    void EndSession();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A close request from the window manager is the user's Exit.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void ApplySettings();
    void AdjustToResolution(QSize saved, QSize current);
    QString formattedNow() const;
    void stopTimers();

    Platform& m_platform;
    bool m_exiting = false;
    Settings m_settings;
    FormatLocale m_locale;
    QFont m_clockFont;
    QString m_clockText;
    QString m_lastClockText;
};

// Intervals of the refresh timer, by the setting TInterval.
int RefreshInterval(int index);
