#include "ScreenAnchor.h"

QPoint AdjustedPosition(QPoint position, int anchor, QSize saved, QSize current) {
    const int dw = current.width() - saved.width();
    const int dh = current.height() - saved.height();
    switch (static_cast<ScreenAnchor>(anchor)) {
    case ScreenAnchor::LeftBottom:
        return position + QPoint(0, dh);
    case ScreenAnchor::RightTop:
        return position + QPoint(dw, 0);
    case ScreenAnchor::RightBottom:
        return position + QPoint(dw, dh);
    case ScreenAnchor::LeftTop:
        break;
    }
    return position;
}
