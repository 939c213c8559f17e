#pragma once

#include "ProgramProcess.h"
#include "XDisplay.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QImage;

// The real program on a private X server: the display started with the wanted options, the
// program on it, and a look at the one clock window it shows. The program ends before the
// display does.
class ClockOnDisplay {
public:
    // For the window to follow a change; the first window gets the program's start ceiling.
    static constexpr int kWindowTimeout = 30000;
    static const QString kTitle;

    explicit ClockOnDisplay(const XDisplay::Options& options);

    XDisplay& display() { return *m_display; }
    const XDisplay& display() const { return *m_display; }
    ProgramProcess& program() { return *m_program; }

    // Starts the program, waits for it to take the single-instance marker and then for its
    // clock window to be shown, at `place` when given. False when the display did not come up
    // or any of these did not happen in time; failure() then says what was seen.
    bool start(std::optional<QPoint> place = std::nullopt);
    QString failure() const { return m_failure; }

    // The one visible clock window, if there is exactly one.
    std::optional<XDisplay::Window> clockWindow() const;
    bool clockAt(QPoint topLeft) const;
    // The first pixel of a glyph inside `clock` on `shot` (the clock's region is cut to its
    // text, so only such a pixel takes the pointer); null when none is seen.
    static QPoint GlyphPixel(const QImage& shot, const QRect& clock);
    // Waits for the clock window to be shown, at `place` when given.
    std::optional<XDisplay::Window> waitForClock(std::optional<QPoint> place = std::nullopt,
                                                 int timeoutMs = kWindowTimeout) const;
    // What a failure report needs: where the clock was expected, the clock windows seen, and
    // whatever ended on the display.
    QString describeClock(std::optional<QPoint> expected = std::nullopt) const;

private:
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<ProgramProcess> m_program; // after the display: ends before it
    QString m_failure;
};
