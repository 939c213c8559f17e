#pragma once

#include <QPointF>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

// A glyph of a laid-out line: its index in the font, which font (see GlyphLine::rawFont) and where
// Qt put it.
struct LaidGlyph {
    quint32 index;
    int font;
    QPointF position;
};

// How the glyphs of a few characters stand next to one another in a font, from one layout of a
// line in which every ordered pair of them comes once. Fonts move a glyph only by its neighbour
// (kerning pairs), so a text of those characters is then put together as Qt would lay it out,
// without Qt: the digits and separators of a clock's seconds cost one layout instead of one per
// ten pieces.
class GlyphPairs {
public:
    // At most this many characters (a line of their square).
    static constexpr int MaxCharacters = 32;

    GlyphPairs() { clear(); }

    // The line to lay out for `characters` (Latin-1, each once): every ordered pair side by side.
    static QString PairLine(const QString& characters);
    // Takes the layout of PairLine(characters), one glyph per character. False, holding nothing,
    // where a character does not come out as the same glyph on the same baseline each time.
    bool take(const QString& characters, const std::vector<LaidGlyph>& glyphs);
    void clear();
    // The glyphs of `text` placed as a line of its own places them, relative to the first; false
    // where a character of it is not held.
    bool assemble(QStringView text, std::vector<LaidGlyph>& glyphs) const;

private:
    int m_count = 0;
    std::array<qint8, 256> m_slot{}; // a character's place in the lists below, or -1
    std::vector<LaidGlyph> m_glyphs; // each character's glyph, at x 0
    std::vector<qreal> m_advance;    // [a * m_count + b]: from a's glyph to b's when b follows a
};
