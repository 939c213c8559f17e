#include "face/ClockFace.h"

#include "face/PicturePainter.h"
#include "face/WindowRegion.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Glyphs are placed to 1/64 pixel, as Qt places them.
constexpr int SubPixelSteps = 64;
// Far more than the glyphs of any clock format take; past it the cache starts over.
constexpr qsizetype MaxCachedBytes = 32 * 1024 * 1024;

// The mask pixel for a coverage: white scaled down, and never 0 where the text touched the pixel
// at all, so that even the faintest edge of a glyph is inside the window region.
quint16 MaskPixel(uint a) {
    return quint16(((a >> 3) << 11) | ((a >> 2) << 5) | (a >> 3) | (a != 0 ? 1 : 0));
}

QRgb Blend(QRgb over, QRgb under, uint a) {
    const uint b = 255 - a;
    return qRgb(int((qRed(over) * a + qRed(under) * b + 127) / 255),
                int((qGreen(over) * a + qGreen(under) * b + 127) / 255),
                int((qBlue(over) * a + qBlue(under) * b + 127) / 255));
}

// The smallest part of an Alpha8 image holding all its non-zero pixels.
QRect InkRect(const QImage& image) {
    const int w = image.width();
    int left = w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (line[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels of an RGB16 image inside `area` that are not 0.
qint64 CountInk(const QImage& image, const QRect& area) {
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const quint16*>(image.constScanLine(y));
        count += std::count_if(line + area.left(), line + area.left() + area.width(),
                               [](quint16 pixel) { return pixel != 0; });
    }
    return count;
}

} // namespace

ClockFace::ClockFace() {
    setLook(FaceLook());
}

void ClockFace::setLook(const FaceLook& look) {
    m_look = look;
    TakeFont();
    DecidePictures();
    ScalePictures();
    PaintPictures();
    invalidate();
}

void ClockFace::setScale(qreal scale) {
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    TakeFont();
    ScalePictures();
    PaintPictures();
    invalidate();
}

QFont ClockFace::AtScale(QFont font, qreal scale) {
    if (scale == 1)
        return font;
    // Drawn anew at the size the font has at this scale, so that it stays sharp.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    return font;
}

void ClockFace::TakeFont() {
    QFont font = AtScale(m_look.font, m_scale);
    // The face and the mask are built from one grey-level coverage; colour fringes would not fit.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoSubpixelAntialias));
    if (font != m_font) {
        m_font = font;
        m_line.setFont(font);
        m_glyphs.clear();
        m_glyphBytes = 0;
    }
    m_ascent = QFontMetrics(m_font).ascent();
    const auto scaled = [this](int length) {
        return int(std::clamp<qint64>(std::llround(qreal(length) * m_scale), INT_MIN, INT_MAX));
    };
    m_shadowX = scaled(m_look.shadowX);
    m_shadowY = scaled(m_look.shadowY);
    m_outline = std::max(1, scaled(1));
}

void ClockFace::DecidePictures() {
    QImage picture;
    m_backgroundDecoded = QImage();
    if (m_look.backgroundOn) {
        const PictureLoad load = LoadPicture(m_look.backgroundFile, picture);
        if (load == PictureLoad::Loaded && picture.isNull())
            m_look.backgroundOn = false; // decodes to nothing: the option goes off for good
        m_backgroundDecoded = picture;
    }
    m_foregroundDecoded = QImage();
    m_keepForeground = false;
    if (m_look.foregroundOn) {
        const PictureLoad load = LoadPicture(m_look.foregroundFile, picture);
        if (load == PictureLoad::Loaded && picture.isNull())
            m_look.foregroundOn = false;
        // A missing file leaves whatever the foreground shows until the face is resized.
        m_keepForeground = load == PictureLoad::Missing;
        m_foregroundDecoded = picture;
    }
}

// A stretched picture is scaled to the face when painted; a tile grows with the scale here, once,
// smoothly.
void ClockFace::ScalePictures() {
    const auto scaled = [this](const QImage& picture, bool stretch) {
        if (picture.isNull() || stretch || m_scale == 1)
            return picture;
        const QSize size(std::max(1, int(std::lround(picture.width() * m_scale))),
                         std::max(1, int(std::lround(picture.height() * m_scale))));
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    m_backgroundPicture = scaled(m_backgroundDecoded, m_look.backgroundStretch);
    m_foregroundPicture = scaled(m_foregroundDecoded, m_look.foregroundStretch);
}

// The next text is drawn whole, and so are the mask, the shape and the face.
void ClockFace::invalidate() {
    m_coverageValid = false;
    m_placed.clear();
    m_shapeFull = false;
}

QSize ClockFace::initialSize(const QString& text) const {
    return QSize(sizeFor(text).width(), sizeFor(QStringLiteral("0")).height());
}

QSize ClockFace::sizeFor(const QString& text) const {
    const QFontMetrics metrics(m_font);
    const int advance = metrics.horizontalAdvance(text);
    // Added wide: the shadow may come from a file. A negative one shrinks the face, but never
    // below one glyph: the ascent high and, for a text, as wide as the ascent or the whole text.
    const auto plusShadow = [this](int length, int atLeast) {
        return int(
            std::clamp<qint64>(std::max<qint64>(qint64(length) + m_shadowX, atLeast), 0, INT_MAX));
    };
    return QSize(plusShadow(advance, std::min(advance, m_ascent)),
                 plusShadow(metrics.height(), m_ascent));
}

void ClockFace::resize(QSize size) {
    size = size.expandedTo(QSize(0, 0));
    m_size = size;
    invalidate();
    if (size.isEmpty()) {
        m_coverage = m_mask = m_shape = m_face = m_background = m_foreground = QImage();
    } else {
        if (m_mask.size() != size) {
            m_coverage = QImage(size, QImage::Format_Alpha8);
            m_mask = QImage(size, QImage::Format_RGB16);
            m_shape = QImage(size, QImage::Format_RGB16);
            m_face = QImage(size, QImage::Format_RGB32);
            m_background = QImage(size, QImage::Format_RGB32);
            m_foreground = QImage(size, QImage::Format_RGB32);
        }
        m_coverage.fill(0);
        m_mask.fill(0);
        m_shape.fill(0);
        m_face.fill(m_look.borderColor);
        m_background.fill(m_look.borderColor);
        m_foreground.fill(m_look.fontColor);
    }
    m_shapeInk = 0;
    m_keepForeground = false;
    PaintPictures();
}

void ClockFace::PaintPictures() {
    m_faceChanged = m_face.rect();
    if (m_background.isNull())
        return;
    if (!m_backgroundPicture.isNull())
        PaintPicture(m_background, m_backgroundPicture, m_look.backgroundStretch,
                     m_look.borderColor);
    else
        m_background.fill(m_look.borderColor);
    if (!m_foregroundPicture.isNull())
        PaintPicture(m_foreground, m_foregroundPicture, m_look.foregroundStretch, m_look.fontColor);
    else if (!m_keepForeground)
        m_foreground.fill(m_look.fontColor);
}

// Qt draws glyphs taller than 64 pixels from their outlines on every paint, which at 72 points
// costs milliseconds a second. Each glyph is drawn once by Qt into a small coverage image, and
// the text is put together from those, at the positions Qt's own layout gives.
//
// Most new texts differ from the last one in a glyph or two (the seconds): only the pixels of the
// glyphs that moved or changed are put together again, from every glyph that reaches them, in the
// same order, so they come out exactly as a whole new drawing would.
void ClockFace::renderCoverage(const QString& text) {
    m_coverageText = text;
    const bool lines = m_font.underline() || m_font.overline() || m_font.strikeOut();
    QRect changed;
    if (lines) {
        m_placed.clear();
        changed = m_coverage.rect();
    } else {
        const std::vector<GlyphLine::Glyph>& glyphs = m_line.layOut(text);
        // A new font always invalidates, so a valid coverage was drawn without lines as now, and
        // from the line's last layout: only the glyphs it changed can differ.
        if (m_coverageValid && glyphs.size() == m_placed.size()) {
            for (size_t i = m_line.firstChanged(); i <= m_line.lastChanged(); ++i) {
                PlacedGlyph glyph = placeGlyph(glyphs[i]);
                if (glyph == m_placed[i])
                    continue;
                changed |= glyph.area() | m_placed[i].area();
                m_placed[i] = std::move(glyph);
            }
        } else {
            m_placed.clear();
            for (const GlyphLine::Glyph& laid : glyphs)
                m_placed.push_back(placeGlyph(laid));
            changed = m_coverage.rect();
        }
    }
    changed &= m_coverage.rect();
    m_coverageValid = true;
    m_maskChanged |= changed;
    m_faceChanged |= changed;
    if (changed.isEmpty())
        return;

    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memset(m_coverage.scanLine(y) + changed.left(), 0, size_t(changed.width()));
    if (lines) {
        // Lines across the text are not glyphs: let Qt draw the whole text.
        QPainter painter(&m_coverage);
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        painter.drawText(0, m_ascent, text);
        return;
    }
    for (const PlacedGlyph& glyph : m_placed)
        if (glyph.area().intersects(changed))
            addCoverage(glyph.coverage, glyph.at, changed);
}

ClockFace::PlacedGlyph ClockFace::placeGlyph(const GlyphLine::Glyph& laid) {
    const qreal x = laid.position.x();
    int pixel = int(std::floor(x));
    int step = int(std::lround((x - pixel) * SubPixelSteps));
    if (step == SubPixelSteps) {
        ++pixel;
        step = 0;
    }
    const int y = int(std::lround(laid.position.y()));
    const quint64 key = (quint64(laid.font) << 38) | (quint64(step) << 32) | laid.index;
    const Glyph& glyph = cachedGlyph(key, m_line.rawFont(laid.font), laid.index, step);
    return {key, QPoint(pixel, y) + glyph.offset, glyph.coverage};
}

const ClockFace::Glyph& ClockFace::cachedGlyph(quint64 key, const QRawFont& font, quint32 index,
                                               int step) {
    const auto found = m_glyphs.constFind(key);
    if (found != m_glyphs.constEnd())
        return *found;
    if (m_glyphBytes > MaxCachedBytes) {
        m_glyphs.clear();
        m_glyphBytes = 0;
    }

    Glyph glyph;
    const qreal size = font.pixelSize();
    QRectF box = font.boundingRect(index);
    if (box.isEmpty()) // spaces, or a font that does not tell: look in a wide square
        box = QRectF(-size, -2 * size, 3 * size, 3 * size);
    if (!box.isEmpty()) {
        // Room for what the outline box does not tell: synthetic bold and slant, hinting.
        const int margin = 2 + int(std::ceil(size / 8));
        const QRect area(int(std::floor(box.left())) - margin, int(std::floor(box.top())) - margin,
                         int(std::ceil(box.width())) + 2 * margin + 1,
                         int(std::ceil(box.height())) + 2 * margin + 1);
        QImage image(area.size(), QImage::Format_Alpha8);
        image.fill(0);
        QGlyphRun single;
        single.setRawFont(font);
        single.setGlyphIndexes({index});
        single.setPositions({QPointF(qreal(step) / SubPixelSteps - area.left(), -area.top())});
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.drawGlyphRun(QPointF(0, 0), single);
        painter.end();
        const QRect ink = InkRect(image);
        if (!ink.isEmpty()) {
            glyph.coverage = image.copy(ink);
            glyph.offset = area.topLeft() + ink.topLeft();
            m_glyphBytes += glyph.coverage.sizeInBytes();
        }
    }
    return *m_glyphs.insert(key, glyph);
}

// Overlapping glyphs (slanted ones do) add up the way painting one over the other would.
void ClockFace::addCoverage(const QImage& coverage, QPoint at, const QRect& clip) {
    const QRect area = QRect(at, coverage.size()) & clip;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* from = coverage.constScanLine(y - at.y()) + (area.left() - at.x());
        uchar* to = m_coverage.scanLine(y) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            const uint a = from[x];
            const uint b = to[x];
            to[x] = uchar(b == 0 ? a : a + b - (a * b + 127) / 255);
        }
    }
}

QRegion ClockFace::BuildWindowRegion(const QString& text) {
    UpdateShape(text);
    if (m_mask.isNull())
        return {};
    if (m_look.style == FaceLook::Background)
        return QRegion(m_mask.rect());
    return RegionFromRuns(m_shape);
}

QRect ClockFace::UpdateShape(const QString& text) {
    if (m_mask.isNull())
        return {};
    if (!m_coverageValid || m_coverageText != text)
        renderCoverage(text);
    const QRect changed = std::exchange(m_maskChanged, QRect()) & m_mask.rect();
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const uchar* from = m_coverage.constScanLine(y);
        auto* to = reinterpret_cast<quint16*>(m_mask.scanLine(y));
        for (int x = changed.left(); x <= changed.right(); ++x)
            to[x] = MaskPixel(from[x]);
    }
    if (m_look.style == FaceLook::Background) {
        if (m_shapeFull)
            return {};
        m_shape.fill(0xffff);
        m_shapeFull = true;
        m_shapeInk = qint64(m_shape.width()) * m_shape.height();
        return m_shape.rect();
    }
    const QRect reach =
        GrowReach(changed, m_shape.size(), m_look.style, m_shadowX, m_shadowY, m_outline);
    m_shapeInk -= CountInk(m_shape, reach);
    GrowInk(m_mask, m_shape, changed, m_look.style, m_shadowX, m_shadowY, m_outline);
    m_shapeInk += CountInk(m_shape, reach);
    return reach;
}

QRect ClockFace::DrawFace(const QString& text) {
    if (m_face.isNull())
        return {};
    if (!m_coverageValid || m_coverageText != text)
        renderCoverage(text);
    const QRect changed = std::exchange(m_faceChanged, QRect()) & m_face.rect();

    // With a foreground picture it shows through the glyphs, hard-edged as the mask is; without,
    // the glyphs are drawn in the font colour, their edges blended.
    const bool picture = m_look.foregroundOn;
    const QRgb color = m_look.fontColor.rgb();
    const QRgb border = m_look.borderColor.rgb();
    const int left = changed.left();
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const uchar* coverage = m_coverage.constScanLine(y);
        const auto* foreground = reinterpret_cast<const QRgb*>(m_foreground.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(m_face.scanLine(y));
        if (m_look.backgroundOn)
            std::memcpy(to + left, m_background.constScanLine(y) + left * sizeof(QRgb),
                        size_t(changed.width()) * sizeof(QRgb));
        else
            std::fill(to + left, to + left + changed.width(), border);
        for (int x = left; x <= changed.right(); ++x) {
            const uint a = coverage[x];
            if (a == 0)
                continue;
            if (picture)
                to[x] = foreground[x];
            else
                to[x] = a == 255 ? color : Blend(color, to[x], a);
        }
    }
    return changed;
}

int ClockFace::colonX(const QString& text) const {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return -1;
    return QFontMetrics(m_font).horizontalAdvance(text.left(colon));
}
