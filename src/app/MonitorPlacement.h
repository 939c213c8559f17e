#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// One monitor of the desktop, by the name the window system gives it, in logical pixels.
struct MonitorArea {
    QString name;
    QRect geometry;
};

// Where the clock belongs: its place, the monitor it stood on and that monitor's size then. An
// empty name comes from a settings file that never kept one.
struct ClockHome {
    QPoint position;
    QString monitor;
    QSize monitorSize;
};

struct ClockPlacement {
    QPoint window;  // where the clock goes now
    ClockHome home; // what is kept: still the old home while its monitor is away
};

// The place fully inside `area` nearest to `window`; a window larger than the area keeps to its
// top left corner.
QPoint NearestInside(const QRect& window, const QRect& area);

// The monitor nearest to `window`, the one it overlaps most among those it touches; -1 without
// monitors.
int NearestMonitor(const QRect& window, const QList<MonitorArea>& monitors);

// Where a window that should be seen goes: it stays when it lies fully inside a monitor, else
// moves to the nearest place fully inside the nearest monitor.
QPoint OntoMonitors(const QRect& window, const QList<MonitorArea>& monitors);

// Where the clock goes on the monitors there are now, the primary first. On its own monitor the
// clock keeps its distance to the edges of the anchor; a clock that was inside it and no longer
// is, or that touches no monitor, comes onto the nearest one. While its monitor is away the clock
// stands on the nearest and its home stays, to go back to when the monitor does. Without a kept
// name the anchor works on the primary monitor, as it always did.
ClockPlacement PlaceClock(const ClockHome& home, QSize clockSize, int anchor,
                          const QList<MonitorArea>& monitors);

// The home of a clock never placed before: its default `place`, made for a monitor of `madeFor`
// at the desktop's corner, on the primary monitor wherever that stands.
ClockHome FirstHome(QPoint place, QSize madeFor, const QList<MonitorArea>& monitors);

// The home of a clock the user has put at `position`: the monitor it stands on most.
ClockHome HomeAt(QPoint position, QSize clockSize, const QList<MonitorArea>& monitors);
