#pragma once

#include "app/HotkeyHintPopup.h"

#include <QObject>
#include <QTimer>
#include <functional>

class ClockHotkeys;
class ClockWindow;

// The hotkey hint: a second of rest on the clock opens the popup under it, with the hotkeys'
// texts; leaving, pressing or opening the menu closes it.
class HintController : public QObject {
    Q_OBJECT

public:
    // `clock` is where the popup opens under; `dialogBusy` tells whether a dialog opened from the
    // clock is up, when no hint opens.
    HintController(const ClockWindow& clock, const ClockHotkeys& hotkeys,
                   std::function<bool()> dialogBusy, QObject* parent = nullptr);

    // "Show hotkeys hint" and "Show hotkeys for quick reminders".
    void setOptions(bool showHotkeysHint, bool showQuick);

    // The pointer came onto the clock: the hover delay starts.
    void PointerEntered();
    // The pointer left, a button went down or the menu opened: the delay stops, the popup closes.
    void Dismiss();

    bool isHovering() const { return m_hoverDelay.isActive(); }
    bool HintShown() const { return m_hintShown; }
    const HotkeyHintPopup& popup() const { return m_popup; }

public slots:
    // The pointer rested long enough: the popup opens.
    void showHint();

private:
    const ClockWindow& m_clock;
    const ClockHotkeys& m_hotkeys;
    std::function<bool()> m_dialogBusy;
    bool m_showHotkeysHint = true;
    bool m_showQuick = false;
    bool m_hintShown = false;
    QTimer m_hoverDelay;
    HotkeyHintPopup m_popup;
};
