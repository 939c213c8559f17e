#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

// Shows a top-level window's picture and cuts its shape straight through the window system, for
// a window that changes a little every second: no repaint through the toolkit's backing store, no
// shape sent as a list of rectangles, and no expose events to answer, since the window system
// paints uncovered parts from the picture it holds.
class WindowSurface {
public:
    virtual ~WindowSurface() = default;
    // Takes over the picture and the shape of the window `windowId`, `size` pixels large; called
    // again when the window changes size. Until the next setShape() and putPicture() the picture
    // and the shape are undefined. False where this system cannot: the window then paints and
    // shapes itself through the toolkit, and the surface holds nothing.
    virtual bool attach(quintptr windowId, QSize size) = 0;
    // The window's shape: the pixels where `shape` (Format_RGB16, the window's size) is not 0.
    // Only the part inside `changed` differs from the shape given before.
    virtual void setShape(const QImage& shape, const QRect& changed) = 0;
    // Puts `area` of `picture` (Format_RGB32) on the window with its top-left corner at `to`.
    virtual void putPicture(const QImage& picture, const QRect& area, QPoint to) = 0;
    // Sends what was asked to the window system.
    virtual void flush() = 0;
};
