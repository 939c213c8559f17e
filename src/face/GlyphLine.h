#pragma once

#include "face/GlyphPairs.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <vector>

// The glyphs of a one-line text and where Qt's text layout puts them, their baseline where
// QPainter::drawText() puts it for a point at 0,0 of the text cell.
//
// A clock's next text differs from the last in a character or two, and Qt's layout of the whole
// text is the larger part of drawing it. Where both texts are plain Latin-1 with one glyph per
// character, only a piece around the change is laid out (and kept for the next time the same
// piece comes), and the rest is taken from the last layout. Fonts adjust a glyph only by its
// neighbours (kerning pairs), so two unchanged characters on each side of the change make the
// result the same as a layout of the whole text; anything else is laid out whole.
//
// A piece made only of digits and the other characters of the first texts that are not letters
// is put together from GlyphPairs, laid out once per font at the first change. Any other piece
// whose change starts at a digit comes with the nine pieces that differ from it in only that
// digit, laid out in the same call: a clock meets them in the next seconds or minutes, and one
// layout of ten lines costs less than ten layouts a second apart, each of which finds Qt's text
// code gone from the caches.
class GlyphLine {
public:
    using Glyph = LaidGlyph;

    // Forgets every layout: the next text is laid out whole.
    void setFont(const QFont& font);
    const std::vector<Glyph>& layOut(const QString& text);
    // The font a glyph comes from: the clock font or a fallback that some text needed. The
    // numbers stay until the next setFont().
    const QRawFont& rawFont(int number) const { return m_rawFonts.at(number); }
    // The glyphs the last layOut() may have changed from the one before: all of them after a
    // whole layout, none when the text was the same (then first > last).
    size_t firstChanged() const { return m_firstChanged; }
    size_t lastChanged() const { return m_lastChanged; }
    // How many texts were laid out whole since the font was set.
    int wholeLayouts() const { return m_wholeLayouts; }
    // How many times pieces were laid out since the font was set.
    int pieceLayouts() const { return m_pieceLayouts; }
    // Whether the pairs of digits and separators were laid out since the font was set.
    bool pairsLaidOut() const { return m_pairsTried; }

private:
    // Lays `text` out with Qt. True when the result is one glyph per character in one run.
    bool layOutWhole(const QString& text, std::vector<Glyph>& glyphs);
    // Lays out only around what changed since the last text; false where that cannot be exact.
    bool layOutChange(const QString& text);
    // The pairs for the digits and the characters of the last and the next text that are not
    // letters, laid out the first time they are asked for.
    const GlyphPairs& pairs(const QString& next);
    // The laid-out piece, or null where it is not plain; `varied` is where its change starts.
    const std::vector<Glyph>* piece(const QString& text, qsizetype varied);
    // Lays each text out on a line of its own in one Qt layout and keeps them as pieces.
    void layOutPieces(const QStringList& texts);
    // Appends the glyphs of `runs`, moved down by `shiftY`. Returns how many runs there were.
    qsizetype appendGlyphs(const QList<QGlyphRun>& runs, qreal shiftY, std::vector<Glyph>& glyphs);

    QFont m_font;
    int m_ascent = 0;
    QList<QRawFont> m_rawFonts;
    QString m_text;
    std::vector<Glyph> m_glyphs;
    bool m_simple = false; // m_text is plain and was laid out one glyph per character
    QHash<QString, std::vector<Glyph>> m_pieces; // empty where the piece was not plain
    GlyphPairs m_pairs;
    bool m_pairsTried = false;
    std::vector<Glyph> m_assembled;
    int m_wholeLayouts = 0;
    int m_pieceLayouts = 0;
    size_t m_firstChanged = 1;
    size_t m_lastChanged = 0;
};
