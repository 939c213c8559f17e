/*
 * Runs the program on a private X server and finds its clock window there. The constructor builds
 * the display first and points the program, on the xcb platform, at that display's name. start()
 * checks the display, waits for the program's marker and then polls for the window. clockWindow()
 * is the one lookup that clockAt() and waitForClock() share, and describeClock() turns what the
 * display shows into failure text.
 */
#include "ClockOnDisplay.h"

#include <QImage>
#include <QStringList>

const QString ClockOnDisplay::kTitle = QStringLiteral("Horvel");

// m_program reads m_display->name(), so it relies on m_display being initialized first, which its
// earlier declaration ensures.
ClockOnDisplay::ClockOnDisplay(const XDisplay::Options& options)
    : m_display(std::make_unique<XDisplay>(options)),
      m_program(std::make_unique<ProgramProcess>(QStringLiteral("xcb"), m_display->name())) {}

bool ClockOnDisplay::start(std::optional<QPoint> place) {
    // Cleared first so that failure() never reports an earlier start's problem after this start
    // succeeds.
    m_failure.clear();
    if (!m_display->isReady()) {
        m_failure = QStringLiteral("the display did not come up: ") + m_display->error();
        return false;
    }
    if (!m_program->startAndWaitForMarker()) {
        m_failure = m_program->failure();
        const QString health = m_display->health();
        if (!health.isEmpty())
            m_failure += u'\n' + health;
        return false;
    }
    // The window stays unmapped until its first refresh, and a window manager may place it a
    // little later still; a sanitized build gets there several times slower.
    if (waitForClock(place, ProgramProcess::kStartTimeout))
        return true;
    m_failure =
        QStringLiteral("no clock window within %1 ms; ").arg(ProgramProcess::kStartTimeout) +
        (m_program->process().state() == QProcess::Running
             ? QStringLiteral("the program runs; ")
             : QStringLiteral("the program ended (%1); ").arg(m_program->process().exitCode())) +
        describeClock(place);
    return false;
}

std::optional<XDisplay::Window> ClockOnDisplay::clockWindow() const {
    const QList<XDisplay::Window> windows = m_display->visibleTopLevels(kTitle);
    // No window and two windows are treated alike, so a second clock gives nothing rather than one
    // of them.
    if (windows.size() != 1)
        return std::nullopt;
    return windows.first();
}

// Scans row by row, top to bottom and left to right, including bottom() and right(): a 5x5 rect at
// (10,20) covers x 10 to 14 and y 20 to 24. A gray level above 230 counts as glyph.
QPoint ClockOnDisplay::GlyphPixel(const QImage& shot, const QRect& clock) {
    for (int y = clock.top(); y <= clock.bottom(); ++y)
        for (int x = clock.left(); x <= clock.right(); ++x)
            if (qGray(shot.pixel(x, y)) > 230)
                return QPoint(x, y);
    return {};
}

bool ClockOnDisplay::clockAt(QPoint topLeft) const {
    const std::optional<XDisplay::Window> clock = clockWindow();
    return clock && clock->geometry.topLeft() == topLeft;
}

std::optional<XDisplay::Window> ClockOnDisplay::waitForClock(std::optional<QPoint> place,
                                                             int timeoutMs) const {
    std::optional<XDisplay::Window> clock;
    // waitFor's result is not used: the last window the predicate saw is checked again below, so
    // after a timeout the result rests on the final poll.
    XDisplay::waitFor(
        [&] {
            clock = clockWindow();
            return clock && (!place || clock->geometry.topLeft() == *place);
        },
        timeoutMs);
    if (clock && (!place || clock->geometry.topLeft() == *place))
        return clock;
    return std::nullopt;
}

QString ClockOnDisplay::describeClock(std::optional<QPoint> expected) const {
    QStringList seen;
    // Each window is written as width x height + x + y, e.g. 120x40+10+20.
    for (const XDisplay::Window& w : m_display->visibleTopLevels(kTitle))
        seen << QStringLiteral("%1x%2+%3+%4")
                    .arg(w.geometry.width())
                    .arg(w.geometry.height())
                    .arg(w.geometry.x())
                    .arg(w.geometry.y());
    const QString where =
        expected ? QStringLiteral("expected at %1,%2; ").arg(expected->x()).arg(expected->y())
                 : QString();
    const QString health = m_display->health();
    return where + (health.isEmpty() ? QString() : health + QStringLiteral("\n")) +
           QStringLiteral("visible clock windows: [%1]").arg(seen.join(QStringLiteral(", ")));
}
