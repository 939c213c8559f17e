#pragma once

#include "HotkeyPresses.h"
#include "platform/GlobalHotkeys.h"

#include <QSignalSpy>
#include <QtTest>

// What a hotkey service in the test's own process fired, and when earlier presses are all in.
// Presses reach the application in order, so once a sentinel combination, registered and
// pressed after them, has fired, every earlier press has been delivered: a hotkey that did not
// fire by then never will.
class HotkeyRecorder {
public:
    static constexpr int kSentinelId = 0xB0FF;

    HotkeyRecorder(GlobalHotkeys& hotkeys, const HotkeyPresses& presses)
        : m_hotkeys(hotkeys), m_presses(presses), m_spy(&hotkeys, &GlobalHotkeys::activated) {}

    // How often `id` fired so far; total() counts every id.
    int count(int id) const {
        int n = 0;
        for (const QList<QVariant>& signal : m_spy)
            n += signal.at(0).toInt() == id;
        return n;
    }
    int total() const { return int(m_spy.count()); }

    // Presses the sentinel's combination, Ctrl+F11, and waits for it.
    bool flush() {
        if (!m_hotkeys.registerHotkey(kSentinelId, 0x7A, Qt::ControlModifier) ||
            !m_presses.press(QStringLiteral("ctrl+F11")))
            return false;
        return QTest::qWaitFor([this] { return count(kSentinelId) > 0; },
                               HotkeyPresses::kTimeoutMs);
    }

private:
    GlobalHotkeys& m_hotkeys;
    const HotkeyPresses& m_presses;
    QSignalSpy m_spy;
};
