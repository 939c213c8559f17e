/*
 * Wraps a system tray icon. Its activation reasons become clicked and doubleClicked, and while
 * flashing a repeating timer swaps two icons. A single-shot start delay can show or hide the icon
 * later. Switching flashing off puts the normal icon back.
 */
#include "app/TrayIcon.h"

#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent), m_tray(new QSystemTrayIcon(this)),
      m_icon(QStringLiteral(":/icons/horvel16.png")),
      m_flashIcon(QStringLiteral(":/icons/horvel16-flash.png")) {
    m_tray->setIcon(m_icon);
    m_tray->setToolTip(tr("Horvel (Double-click to call Options)"));
    m_flash.setInterval(FlashInterval);
    connect(&m_flash, &QTimer::timeout, this, &TrayIcon::flashStep);
    m_startDelay.setInterval(StartDelay);
    m_startDelay.setSingleShot(true);
    connect(&m_startDelay, &QTimer::timeout, this, &TrayIcon::startDelayOver);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Other reasons, such as the context click, emit nothing, because the tray opens
                // the menu itself.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick)
                    emit clicked();
                else if (reason == QSystemTrayIcon::DoubleClick)
                    emit doubleClicked();
            });
}

void TrayIcon::setVisible(bool visible) {
    m_tray->setVisible(visible);
}

bool TrayIcon::isVisible() const {
    return m_tray->isVisible();
}

void TrayIcon::ShowAfterStart(bool visible) {
    m_visibleAfterStart = visible;
    // A false request starts no timer and leaves the icon as it is.
    if (visible)
        m_startDelay.start();
}

void TrayIcon::startDelayOver() {
    m_startDelay.stop();
    setVisible(m_visibleAfterStart);
}

void TrayIcon::setContextMenu(QMenu* menu) {
    m_tray->setContextMenu(menu);
}

void TrayIcon::setFlashing(bool on) {
    // A repeated request is ignored, so flashing that is already on does not restart its phase.
    if (on == m_flash.isActive())
        return;
    if (on) {
        m_flash.start();
    } else {
        m_flash.stop();
        m_showingFlashIcon = false;
        m_tray->setIcon(m_icon);
    }
}

void TrayIcon::flashStep() {
    m_showingFlashIcon = !m_showingFlashIcon;
    m_tray->setIcon(m_showingFlashIcon ? m_flashIcon : m_icon);
}
