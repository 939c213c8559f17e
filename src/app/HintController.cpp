/*
 * Connects hovering over the clock to the hint popup. PointerEntered starts a one-second
 * single-shot delay whose timeout calls showHint, which opens the popup under the clock with the
 * current hotkey texts; Dismiss stops the delay and hides the popup. m_hintShown follows the popup
 * and is cleared when the popup expires by itself, so a later hover can start the delay again.
 */
#include "app/HintController.h"

#include "app/ClockHotkeys.h"
#include "app/ClockWindow.h"
#include "app/CommandTable.h"

namespace {

// The hint captions of the hotkeys from `first` up to `end`, in hotkey order.
QStringList HintCaptions(int first, int end) {
    QStringList captions;
    for (int n = first; n < end; ++n)
        captions << CommandTable::text(CommandTable::hotkeyCommand(n)->hintCaption);
    return captions;
}

} // namespace

HintController::HintController(const ClockWindow& clock, const ClockHotkeys& hotkeys,
                               std::function<bool()> dialogBusy, QObject* parent)
    : QObject(parent), m_clock(clock), m_hotkeys(hotkeys), m_dialogBusy(std::move(dialogBusy)),
      m_popup(HintCaptions(0, CommandTable::MainHotkeyCount),
              HintCaptions(CommandTable::MainHotkeyCount, HotkeyCount)) {
    m_hoverDelay.setInterval(1000);
    m_hoverDelay.setSingleShot(true);
    connect(&m_hoverDelay, &QTimer::timeout, this, &HintController::showHint);
    connect(&m_popup, &HotkeyHintPopup::expired, this, [this] { m_hintShown = false; });
}

void HintController::setOptions(bool showHotkeysHint, bool showQuick) {
    m_showHotkeysHint = showHotkeysHint;
    m_showQuick = showQuick;
}

void HintController::PointerEntered() {
    // No delay starts while a dialog is up, while the option is off, or while the hint is already
    // shown.
    if (!m_dialogBusy() && m_showHotkeysHint && !m_hintShown)
        m_hoverDelay.start();
}

void HintController::Dismiss() {
    m_hoverDelay.stop();
    if (m_hintShown) {
        m_hintShown = false;
        m_popup.hide();
    }
}

void HintController::showHint() {
    m_hoverDelay.stop();
    m_hintShown = true;
    m_popup.ShowUnder(m_clock.screenRect(), m_hotkeys.MainHotkeysText(),
                      m_hotkeys.QuickHotkeysText(), m_showQuick);
}
