/*
 * Presses keys on the private display and watches a second program to see which presses reached
 * it. press() runs xdotool on the display. focusOtherProgram() starts xev there, waits for its
 * named window and focuses it. pressesSeenByOther() counts KeyPress records in xev's accumulated
 * output, so its count is only meaningful after focusOtherProgram() has succeeded.
 */
#include "HotkeyPresses.h"

#include "ChildOfTest.h"

#include <QRegularExpression>

namespace {

const QString kOtherName = QStringLiteral("other program");

} // namespace

HotkeyPresses::HotkeyPresses(const XDisplay& display) : m_display(display) {}

HotkeyPresses::~HotkeyPresses() {
    // Killed rather than asked to end, then waited for, so that xev does not outlive the object.
    if (m_other.state() != QProcess::NotRunning) {
        m_other.kill();
        m_other.waitForFinished(30000);
    }
}

bool HotkeyPresses::press(const QString& keys) const {
    const XDisplay::Result result =
        m_display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}, kTimeoutMs);
    if (!result.ok())
        qWarning("xdotool key %s failed (%d): %s", qPrintable(keys), result.exitCode,
                 result.err.constData());
    return result.ok();
}

bool HotkeyPresses::focusOtherProgram() {
    m_failure.clear();
    // The display's environment points xev at the private server; its stderr is discarded.
    m_other.setProcessEnvironment(m_display.environment());
    m_other.setStandardErrorFile(QProcess::nullDevice());
    endWithTheTest(m_other);
    m_other.start(QStringLiteral("xev"), {QStringLiteral("-name"), kOtherName,
                                          QStringLiteral("-event"), QStringLiteral("keyboard")});
    if (!m_other.waitForStarted(kTimeoutMs)) {
        m_failure = QStringLiteral("xev did not start: ") + m_other.errorString();
        return false;
    }
    // Its window is called so; it holds a small subwindow without a name.
    const bool shown = XDisplay::waitFor(
        [this] {
            // The pattern is anchored, so only a window with exactly this name matches, not the
            // unnamed subwindow. m_window keeps the last viewable match across polls.
            for (const XDisplay::Window& w :
                 m_display.windowsNamed(QStringLiteral("^%1$").arg(kOtherName))) {
                if (w.viewable)
                    m_window = w.id;
            }
            return m_window != 0;
        },
        kTimeoutMs);
    if (!shown) {
        m_failure = QStringLiteral("xev's window did not appear");
        return false;
    }
    // Without a window manager nobody answers an activation request: set the focus directly.
    const QString how = m_display.hasWindowManager() ? QStringLiteral("windowactivate")
                                                     : QStringLiteral("windowfocus");
    const XDisplay::Result focused =
        m_display.run(QStringLiteral("xdotool"),
                      {how, QStringLiteral("--sync"), QString::number(m_window)}, kTimeoutMs);
    if (!focused.ok()) {
        m_failure =
            QStringLiteral("xdotool %1 failed: %2").arg(how, QString::fromLocal8Bit(focused.err));
        return false;
    }
    return true;
}

int HotkeyPresses::pressesSeenByOther(const QString& key) {
    // Output is appended and never reset, so the count covers every press since xev started, not
    // only those since the last call.
    m_otherOutput += m_other.readAllStandardOutput();
    // e.g. "KeyPress event, serial 28, synthetic NO, window 0x200001,\n    root 0x50d, ...\n
    //       state 0x5, keycode 96 (keysym 0xffc9, F12), same_screen YES,"
    const QRegularExpression pressOfKey(
        QStringLiteral("^KeyPress event,.*\\n.*\\n.*\\(keysym 0x[0-9a-f]+, %1\\)")
            .arg(QRegularExpression::escape(key)),
        QRegularExpression::MultilineOption);
    // MultilineOption lets ^ match at each line start while . still stops at newlines, so one
    // match spans the KeyPress line, the line after it, and the line holding the keysym name. The
    // escaped key makes "F12" match "(keysym 0xffc9, F12)" literally.
    int count = 0;
    for (auto it = pressOfKey.globalMatch(QString::fromLocal8Bit(m_otherOutput)); it.hasNext();
         it.next())
        ++count;
    return count;
}

bool HotkeyPresses::waitUntilOtherSees(const QString& key, int count) {
    return XDisplay::waitFor([&] { return pressesSeenByOther(key) >= count; }, kTimeoutMs);
}
