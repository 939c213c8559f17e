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
    void setContextMenu(QMenu* menu);
    void setFlashing(bool on);
    bool isFlashing() const { return m_flash.isActive(); }

    static constexpr int FlashInterval = 400;

signals:
    void clicked(); // any button but the right one, which opens the menu
    void doubleClicked();

private:
    void flashStep();

    QSystemTrayIcon* m_tray;
    QIcon m_icon;
    QIcon m_flashIcon;
    QTimer m_flash;
    bool m_showingFlashIcon = false;
};
