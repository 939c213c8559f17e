/*
 * Works out where the clock window goes among the monitors that exist now, and which monitor and
 * monitor size to keep as its home. PlaceClock finds the home's monitor by name, shifts the
 * position with AdjustedPosition for that monitor's new size, and falls back to OntoMonitors when
 * the clock would end up off the monitors. NearestMonitor, the distance and overlap helpers and
 * Fit serve that fallback and HomeAt. Each function takes the monitor list primary first and
 * handles an empty list.
 */
#include "app/MonitorPlacement.h"

#include "app/ScreenAnchor.h"

#include <algorithm>
#include <climits>

namespace {

// How far apart two rectangles are, 0 when they touch or overlap; squared, in 64 bits, as the
// places may come from a file.
qint64 Distance(const QRect& a, const QRect& b) {
    // The gap on each axis is the larger of the two one-sided gaps, or 0 when the spans overlap.
    const qint64 dx =
        std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy =
        std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Clamps start into the range areaStart to areaStart + areaLength - length. For an area starting
// at 0 that is 1920 wide, a length of 200 and a start of 1800, last is 1720, so the result is
// 1720. When length exceeds the area, last falls below areaStart and the max gives areaStart.
int Fit(int start, int length, int areaStart, int areaLength) {
    const qint64 last = qint64(areaStart) + areaLength - length;
    return int(std::max<qint64>(areaStart, std::min<qint64>(start, last)));
}

bool InsideSome(const QRect& window, const QList<MonitorArea>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const MonitorArea& m) { return m.geometry.contains(window); });
}

const MonitorArea* Named(const QString& name, const QList<MonitorArea>& monitors) {
    const auto found = std::find_if(monitors.begin(), monitors.end(),
                                    [&](const MonitorArea& m) { return m.name == name; });
    return found == monitors.end() ? nullptr : &*found;
}

} // namespace

QPoint NearestInside(const QRect& window, const QRect& area) {
    return QPoint(Fit(window.x(), window.width(), area.x(), area.width()),
                  Fit(window.y(), window.height(), area.y(), area.height()));
}

int NearestMonitor(const QRect& window, const QList<MonitorArea>& monitors) {
    int best = -1;
    for (int i = 0; i < monitors.size(); ++i) {
        // The first monitor seeds best and compares equal to itself. A later monitor wins with a
        // smaller distance or, at equal distance, a larger overlap, so a full tie keeps the
        // earlier one and the primary comes first.
        if (best < 0)
            best = i;
        const QRect& area = monitors[i].geometry;
        const QRect& bestArea = monitors[best].geometry;
        const qint64 distance = Distance(window, area);
        const qint64 bestDistance = Distance(window, bestArea);
        if (distance < bestDistance ||
            (distance == bestDistance && Overlap(window, area) > Overlap(window, bestArea)))
            best = i;
    }
    return best;
}

QPoint OntoMonitors(const QRect& window, const QList<MonitorArea>& monitors) {
    if (monitors.isEmpty() || InsideSome(window, monitors))
        return window.topLeft();
    return NearestInside(window, monitors[NearestMonitor(window, monitors)].geometry);
}

ClockHome FirstHome(QPoint place, QSize madeFor, const QList<MonitorArea>& monitors) {
    if (monitors.isEmpty())
        return {place, QString(), madeFor};
    const MonitorArea& primary = monitors.first();
    return {primary.geometry.topLeft() + place, primary.name, madeFor};
}

ClockHome HomeAt(QPoint position, QSize clockSize, const QList<MonitorArea>& monitors) {
    const int nearest = NearestMonitor(QRect(position, clockSize), monitors);
    if (nearest < 0)
        return {position, QString(), QSize()};
    return {position, monitors[nearest].name, monitors[nearest].geometry.size()};
}

ClockPlacement PlaceClock(const ClockHome& home, QSize clockSize, int anchor,
                          const QList<MonitorArea>& monitors) {
    if (monitors.isEmpty())
        return {home.position, home};
    // An empty name stands for the primary monitor; a kept name that is no longer present gives
    // null.
    const MonitorArea* own =
        home.monitor.isEmpty() ? &monitors.first() : Named(home.monitor, monitors);
    if (!own) {
        const QPoint away = OntoMonitors(QRect(home.position, clockSize), monitors);
        // The home is returned unchanged, so it can be used again when its monitor comes back.
        return {away, home};
    }
    const QRect area = own->geometry;
    // Where the monitor stood when the place was kept: its corner has not moved, its size may.
    const bool wasInside =
        QRect(area.topLeft(), home.monitorSize).contains(QRect(home.position, clockSize));
    // Anchored RightTop, a home at x 1700 kept for a monitor 1920 wide lands at 1700 + 1280 - 1920
    // = 1060 once the monitor is 1280 wide.
    QPoint position = AdjustedPosition(home.position, anchor, home.monitorSize, area.size());
    const QRect window(position, clockSize);
    const bool touchesNone =
        std::none_of(monitors.begin(), monitors.end(),
                     [&](const MonitorArea& m) { return m.geometry.intersects(window); });
    if ((wasInside && !InsideSome(window, monitors)) || touchesNone)
        position = OntoMonitors(window, monitors);
    // The home is worked out again from where the clock now stands.
    return {position, HomeAt(position, clockSize, monitors)};
}
