#pragma once

#include <QIcon>
#include <QObject>
#include <QTimer>

class QSystemTrayIcon;
class QMenu;

// The clock's icon in the notification area: its hint, its clicks, and the flashing that an alarm
// switches on (the two icons in turn every 400 ms).
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QObject* parent = nullptr);

    void setVisible(bool visible);
    bool isVisible() const;
    // Shows the icon or not a few seconds after the start, when the desktop's notification area
    // is more likely to be up than at logon.
    void ShowAfterStart(bool visible);
    bool isShowPending() const { return m_startDelay.isActive(); }
    void setContextMenu(QMenu* menu);
    void setFlashing(bool on);
    bool isFlashing() const { return m_flash.isActive(); }

    static constexpr int FlashInterval = 400;
    static constexpr int StartDelay = 8000;

public slots:
    // The start delay is over.
    void startDelayOver();

signals:
    void clicked(); // any button but the right one, which opens the menu
    void doubleClicked();

private:
    void flashStep();

    QSystemTrayIcon* m_tray;
    QIcon m_icon;
    QIcon m_flashIcon;
    QTimer m_flash;
    QTimer m_startDelay;
    bool m_visibleAfterStart = false;
    bool m_showingFlashIcon = false;
};
