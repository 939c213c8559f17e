#pragma once

#include "face/FaceLook.h"
#include "face/GlyphLine.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRegion>
#include <QSize>
#include <QString>
#include <vector>

// The clock face drawn off-screen: the text mask the window region is cut from, the face the
// window shows, and the background and foreground pictures. Free of any window so that it can be
// tested and measured on its own; the window copies faceImage() and sets the region as its mask.
// Everything is in device pixels: at a scale other than 1 the face is drawn anew at that scale
// (the font at its point size times the scale, the shadow, the outline and tiled pictures grown
// with it), not enlarged from a drawing at 1.
class ClockFace {
public:
    ClockFace();

    // Device pixels per logical pixel: the window's device pixel ratio. Sizes given and returned
    // below are device pixels.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    // `font` as it is drawn at `scale`: the same point size, in more device pixels.
    static QFont AtScale(QFont font, qreal scale);

    // Keeps a copy and decides here, once, whether each picture can be used: a picture whose
    // file decodes to nothing has its option switched off in look(), which the caller can then
    // save. A missing or unreadable background leaves the border colour; an unreadable foreground
    // leaves the font colour and a missing one leaves what was there. Files are read here only,
    // never on a resize.
    void setLook(const FaceLook& look);
    const FaceLook& look() const { return m_look; }
    // The look's font as the face draws it, at the scale.
    const QFont& font() const { return m_font; }

    // Always the window's size: the size given to the last resize().
    QSize faceSize() const { return m_size; }
    // The size at window creation: width of `text`, height of "0", as sizeFor() gives them.
    QSize initialSize(const QString& text) const;
    // Width and height of `text` in the clock font, each plus the scaled shadowX (shadowY is not
    // used). A negative shadowX never takes the face below one glyph: the height stays at least the
    // font's ascent, the width at least the ascent or the text's width, whichever is smaller (0 for
    // an empty text).
    QSize sizeFor(const QString& text) const;
    // Gives all four images this size and paints the pictures into them.
    void resize(QSize size);

    // Draws `text` white on black into the mask, its cell's top-left at 0,0 (every pixel the text
    // touches at all is non-zero), and returns the window region for the look's style. Only the
    // glyphs that differ from the last text are drawn again.
    QRegion BuildWindowRegion(const QString& text);
    // The same without the region: brings the mask and the shape up to `text` and returns the
    // part of the shape that changed (empty when nothing did).
    QRect UpdateShape(const QString& text);
    // Draws the face for `text` and returns the part of it that changed since the last call (empty
    // when nothing did). Right after BuildWindowRegion() for the same text it reuses that drawing
    // of the glyphs.
    QRect DrawFace(const QString& text);

    // The next text is drawn whole: the mask, the region and the face, changed or not.
    void invalidate();

    const QImage& faceImage() const { return m_face; }
    const QImage& maskImage() const { return m_mask; }
    // Format_RGB16, the face's size: non-zero where the window shows (the ink grown by the style,
    // or every pixel for the Background style). Up to date after UpdateShape().
    const QImage& shapeImage() const { return m_shape; }
    // Whether the shape holds any pixel at all: without one the window has nothing to show.
    bool hasShape() const { return m_shapeInk > 0; }

    // Where the first ':' of `text` starts, or -1 when there is none; for the blinking colon.
    int colonX(const QString& text) const;

private:
    // One glyph drawn once for each horizontal sub-pixel offset it is met at.
    struct Glyph {
        QImage coverage; // Format_Alpha8, cut to the ink
        QPoint offset;   // of its top-left corner from the pen position
    };

    // One glyph of a laid-out text.
    struct PlacedGlyph {
        quint64 key;     // which glyph, drawn at which sub-pixel offset
        QPoint at;       // where the top-left corner of its coverage goes
        QImage coverage; // shared with the cache
        QRect area() const { return QRect(at, coverage.size()); }
        bool operator==(const PlacedGlyph& other) const {
            return key == other.key && at == other.at;
        }
    };

    void renderCoverage(const QString& text);
    PlacedGlyph placeGlyph(const GlyphLine::Glyph& laid);
    const Glyph& cachedGlyph(quint64 key, const QRawFont& font, quint32 index, int step);
    void addCoverage(const QImage& coverage, QPoint at, const QRect& clip);
    void DecidePictures();
    void ScalePictures();
    void PaintPictures();
    void TakeFont();

    FaceLook m_look;
    qreal m_scale = 1;
    QFont m_font; // the look's font as the face draws it, at the scale
    int m_ascent = 0;
    int m_shadowX = 0; // the look's shadow and outline at the scale
    int m_shadowY = 0;
    int m_outline = 1;
    QSize m_size{0, 0};
    QImage m_coverage; // Format_Alpha8: how much of each pixel the text covers
    QString m_coverageText;
    bool m_coverageValid = false;
    std::vector<PlacedGlyph> m_placed; // the glyphs the coverage holds
    QRect m_maskChanged;               // coverage changed since the mask was last brought up
    QRect m_faceChanged;               // ... and since the face was
    QImage m_mask;                     // Format_RGB16
    QImage m_shape;             // Format_RGB16: the ink grown by the style, cut into the region
    qint64 m_shapeInk = 0;      // how many of its pixels are not 0
    bool m_shapeFull = false;   // every pixel set, as the Background style has it
    QImage m_face;              // Format_RGB32, as are the two below
    QImage m_background;        // the background picture, or the border colour
    QImage m_foreground;        // the foreground picture, or the font colour
    QImage m_backgroundDecoded; // as decoded, null when not in use
    QImage m_foregroundDecoded;
    QImage m_backgroundPicture; // as painted: a tile grown by the scale
    QImage m_foregroundPicture;
    bool m_keepForeground = false; // the foreground file went missing: leave the image be
    GlyphLine m_line;
    QHash<quint64, Glyph> m_glyphs;
    qsizetype m_glyphBytes = 0;
};
