/*
 * Turns a 16-bit face mask into a window region, where every non-zero pixel is ink. RunCollector
 * gathers the ink into horizontal runs and merges matching rows into bands. WindowRegion() grows
 * the ink for the style into a second image through GrowInk() and collects that image's runs.
 * GrowInk() and GrowReach() also let a caller regrow only the part that a mask change can reach,
 * keeping a shape image current between calls. CoveringRegion() first maps the ink onto a coarser
 * grid of scaled units and collects runs from that grid.
 */
#include "face/WindowRegion.h"

#include "face/FaceLook.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Builds the region row by row, already in the form QRegion::setRects() wants: y-x sorted, one
// height per band, no touching rectangles in a band. A row with the same runs as the band just
// above it grows that band instead of adding rectangles, which keeps the X shape small.
class RunCollector {
public:
    // Rows must be added in increasing y for the result to stay y-x sorted; a row with no ink adds
    // nothing and leaves the band as it was.
    void addRow(int y, const quint16* row, int width) {
        const size_t first = m_rects.size();
        int x = 0;
        while (x < width) {
            x = skipEmpty(row, x, width);
            if (x == width)
                break;
            const int start = x;
            while (x < width && row[x] != 0)
                ++x;
            m_rects.emplace_back(start, y, x - start, 1);
        }
        const size_t count = m_rects.size() - first;
        if (count == 0)
            return;
        // The new runs join the band only when the band ended on the row just above and has the
        // same lefts and rights. Rows 0 and 1 that each have a run over x 2..5 end as one
        // rectangle (2, 0, 4, 2); a blank row between them breaks the match because m_bandBottom
        // is then not y - 1.
        if (m_bandBottom == y - 1 && count == first - m_bandStart &&
            std::equal(m_rects.begin() + first, m_rects.end(), m_rects.begin() + m_bandStart,
                       [](const QRect& a, const QRect& b) {
                           return a.left() == b.left() && a.right() == b.right();
                       })) {
            m_rects.resize(first);
            for (size_t i = m_bandStart; i < first; ++i)
                m_rects[i].setBottom(y);
        } else {
            // Otherwise this row's rectangles start a new band.
            m_bandStart = first;
        }
        m_bandBottom = y;
    }

    QRegion region() const {
        QRegion region;
        if (!m_rects.empty())
            region.setRects(m_rects.data(), int(m_rects.size()));
        return region;
    }

private:
    // Masks are mostly empty: step over blank pixels four at a time.
    static int skipEmpty(const quint16* row, int x, int width) {
        // memcpy reads four 16-bit pixels as one 64-bit word without an aligned load; the last
        // fewer than four pixels are stepped one at a time.
        while (x + 4 <= width) {
            quint64 four;
            std::memcpy(&four, row + x, sizeof four);
            if (four != 0)
                break;
            x += 4;
        }
        while (x < width && row[x] == 0)
            ++x;
        return x;
    }

    std::vector<QRect> m_rects;
    size_t m_bandStart = 0;
    // Starts at -2 so that row 0 never counts as following a band.
    int m_bandBottom = -2;
};

// Only for 16-bit images: the scan line is read as quint16 pixels.
const quint16* Line(const QImage& mask, int y) {
    return reinterpret_cast<const quint16*>(mask.constScanLine(y));
}

} // namespace

QRegion RegionFromRuns(const QImage& source) {
    if (source.isNull())
        return {};
    // After conversion to RGB16, a pixel is empty only where it converts to 0.
    const QImage mask = source.format() == QImage::Format_RGB16
                            ? source
                            : source.convertToFormat(QImage::Format_RGB16);
    RunCollector runs;
    for (int y = 0; y < mask.height(); ++y)
        runs.addRow(y, Line(mask, y), mask.width());
    return runs.region();
}

QRegion CoveringRegion(const QImage& source, qreal scale) {
    // Scale 1 maps units to pixels, and a scale of 0 or less is never divided by; both cases use
    // the pixels as they are.
    if (scale == 1 || scale <= 0)
        return RegionFromRuns(source);
    if (source.isNull())
        return {};
    const QImage mask = source.format() == QImage::Format_RGB16
                            ? source
                            : source.convertToFormat(QImage::Format_RGB16);
    // Unit counts round up, so a partial unit at the right or bottom edge still exists: a mask 4
    // pixels wide at scale 1.5 has 3 units.
    QImage units(int(std::ceil(mask.width() / scale)), int(std::ceil(mask.height() / scale)),
                 QImage::Format_RGB16);
    units.fill(0);
    // Every unit a pixel overlaps: the window system rounds the units' edges either way.
    const auto first = [scale](int pixel) { return int(pixel / scale); };
    // Pixel p spans [p, p+1), so it touches units floor(p/scale) through ceil((p+1)/scale) - 1,
    // clamped to the grid: at scale 1.5, pixel 1 touches units 0 and 1 and pixel 2 touches only
    // unit 1.
    const auto last = [scale, &units](int pixel, int count) {
        return std::min(count - 1, int(std::ceil((pixel + 1) / scale)) - 1);
    };
    for (int y = 0; y < mask.height(); ++y) {
        const quint16* row = Line(mask, y);
        for (int v = first(y); v <= last(y, units.height()); ++v) {
            auto* out = reinterpret_cast<quint16*>(units.scanLine(v));
            for (int x = 0; x < mask.width(); ++x)
                if (row[x] != 0)
                    for (int u = first(x); u <= last(x, units.width()); ++u)
                        out[u] = 1;
        }
    }
    return RegionFromRuns(units);
}

QRect GrowReach(const QRect& changed, QSize size, int style, int dx, int dy, int outline) {
    if (changed.isEmpty())
        return {};
    // Shadows beyond the face move all ink out of it; clamping keeps the rectangles in range.
    dx = std::clamp(dx, -size.width(), size.width());
    dy = std::clamp(dy, -size.height(), size.height());
    // QRect | gives the bounding rectangle: changed (10,10,5,5) with dx 3 and dy 2 reaches from
    // (10,10) to (17,16), which is then cut to the face.
    return (style == FaceLook::Shadow ? changed | changed.translated(dx, dy)
                                      : changed.adjusted(-outline, -outline, outline, outline)) &
           QRect(QPoint(0, 0), size);
}

QRect GrowInk(const QImage& mask, QImage& shape, const QRect& changed, int style, int dx, int dy,
              int outline) {
    const int w = mask.width();
    const int h = mask.height();
    if (mask.isNull() || shape.size() != mask.size() || changed.isEmpty())
        return {};
    // Uses at least one pixel of outline, and capping at the larger side keeps the loops bounded.
    outline = std::clamp(outline, 1, std::max(w, h));
    const QRect reach = GrowReach(changed, mask.size(), style, dx, dy, outline);
    dx = std::clamp(dx, -w, w);
    dy = std::clamp(dy, -h, h);
    const int left = reach.left();
    const int right = reach.right();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        const quint16* row = Line(mask, y);
        auto* out = reinterpret_cast<quint16*>(shape.scanLine(y));
        // Each row of reach is rebuilt from the mask before it is grown, so the pixels inside
        // reach hold only fresh results; pixels outside it keep their old values and must already
        // be grown.
        std::memcpy(out + left, row + left, size_t(reach.width()) * sizeof(quint16));
        if (style == FaceLook::Shadow) {
            const int sy = y - dy;
            // Shadow ink at (x, y) comes from mask pixel (x - dx, y - dy); the x bounds keep x -
            // dx within 0..w-1, so with dx -3 the loop stops at x = w - 4.
            if (sy >= 0 && sy < h) {
                const quint16* from = Line(mask, sy);
                for (int x = std::max(left, dx); x <= std::min(right, w - 1 + dx); ++x)
                    out[x] |= from[x - dx];
            }
        } else {
            // Each distance k up to `outline` ORs in the pixels k to the left, right, above and
            // below, so the ink grows in a plus shape, not a square.
            for (int k = 1; k <= outline; ++k) {
                for (int x = std::max(left, k); x <= right; ++x)
                    out[x] |= row[x - k];
                for (int x = left; x <= std::min(right, w - 1 - k); ++x)
                    out[x] |= row[x + k];
                if (y - k >= 0) {
                    const quint16* above = Line(mask, y - k);
                    for (int x = left; x <= right; ++x)
                        out[x] |= above[x];
                }
                if (y + k < h) {
                    const quint16* below = Line(mask, y + k);
                    for (int x = left; x <= right; ++x)
                        out[x] |= below[x];
                }
            }
        }
    }
    return reach;
}

QRegion WindowRegion(const QImage& source, int style, int dx, int dy, int outline) {
    if (source.isNull())
        return {};
    if (style == FaceLook::Background)
        return QRegion(source.rect());
    const QImage mask = source.format() == QImage::Format_RGB16
                            ? source
                            : source.convertToFormat(QImage::Format_RGB16);
    // `shape` need not be cleared: GrowInk over the whole mask rectangle reaches every row and
    // copies each whole row before growing it.
    QImage shape(mask.size(), QImage::Format_RGB16);
    GrowInk(mask, shape, mask.rect(), style, dx, dy, outline);
    return RegionFromRuns(shape);
}
