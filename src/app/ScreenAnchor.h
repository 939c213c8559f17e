#pragma once

#include <QPoint>
#include <QSize>

// Which screen corner the clock keeps its distance to when the screen size changes.
enum class ScreenAnchor { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };

// The window position after the screen changed from `saved` to `current`: moved by the change of
// width when anchored right and by the change of height when anchored at the bottom. An anchor
// outside 0 to 3 keeps the position.
QPoint AdjustedPosition(QPoint position, int anchor, QSize saved, QSize current);
