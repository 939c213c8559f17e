#include "app/ScreenAnchor.h"

#include <algorithm>
#include <climits>

namespace {

// Worked out wide and brought back into range: the sizes and the position may come from a file.
int Moved(int position, int from, int to) {
    return int(std::clamp<qint64>(qint64(position) + to - from, INT_MIN, INT_MAX));
}

} // namespace

QPoint AdjustedPosition(QPoint position, int anchor, QSize saved, QSize current) {
    const bool right =
        anchor == int(ScreenAnchor::RightTop) || anchor == int(ScreenAnchor::RightBottom);
    const bool bottom =
        anchor == int(ScreenAnchor::LeftBottom) || anchor == int(ScreenAnchor::RightBottom);
    if (right)
        position.setX(Moved(position.x(), saved.width(), current.width()));
    if (bottom)
        position.setY(Moved(position.y(), saved.height(), current.height()));
    return position;
}
