#pragma once

#include <QImage>
#include <QRegion>

// The window region of the clock face, taken from its mask (Format_RGB16, any non-zero pixel is
// ink). Only the part inside 0,0,W,H is kept: the window clips the rest anyway.

// One rectangle per horizontal run of ink; rows whose runs match the row above share a rectangle.
QRegion RegionFromRuns(const QImage& mask);

// The region, in units `scale` times as large as the mask's pixels, of every unit that holds a
// pixel of ink: a window that can be cut only in such units shows all of the ink.
QRegion CoveringRegion(const QImage& mask, qreal scale);

// The region for a face style: Background (1) is the whole mask rectangle; Shadow (2) is the ink
// united with itself moved by (dx, dy); any other style is Outline: the ink grown by `outline`
// pixels left, right, up and down (not diagonally).
QRegion WindowRegion(const QImage& mask, int style, int dx, int dy, int outline = 1);

// Keeps `shape` (Format_RGB16, the mask's size) equal to the ink grown as WindowRegion() grows it
// for the Outline and Shadow styles, after the mask changed inside `changed`: only the pixels such
// a change can reach are grown again, and that part of `shape` is returned. RegionFromRuns(shape)
// is then the window region.
QRect GrowInk(const QImage& mask, QImage& shape, const QRect& changed, int style, int dx, int dy,
              int outline = 1);
// The part of the shape GrowInk() grows again for a change of the mask inside `changed`.
QRect GrowReach(const QRect& changed, QSize size, int style, int dx, int dy, int outline = 1);
