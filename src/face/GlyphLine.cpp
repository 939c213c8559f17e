#include "face/GlyphLine.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

namespace {

// Context kept on each side of a change. A glyph's place depends on its neighbours (kerning
// pairs); one more character on each side keeps the glyphs next to the change in the context they
// have in the whole text.
constexpr qsizetype Context = 2;
// Far more pieces than a clock format meets in a day; past it the store starts over.
constexpr qsizetype MaxPieces = 4096;

// Left-to-right characters and neutrals that fonts draw one glyph each, without marks.
bool IsPlain(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x20 && u <= 0x7e) || (u >= 0xa0 && u <= 0xff && u != 0xad);
    });
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// No wrapping: a line ends only at the end of its text or at a line separator.
QTextOption OneLine() {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

} // namespace

void GlyphLine::setFont(const QFont& font) {
    m_font = font;
    m_ascent = QFontMetrics(font).ascent();
    m_rawFonts.clear();
    m_text.clear();
    m_glyphs.clear();
    m_simple = false;
    m_pieces.clear();
    m_pairs.clear();
    m_pairsTried = false;
    m_wholeLayouts = 0;
    m_pieceLayouts = 0;
}

const std::vector<GlyphLine::Glyph>& GlyphLine::layOut(const QString& text) {
    if (text == m_text) {
        m_firstChanged = 1;
        m_lastChanged = 0;
    } else if (!layOutChange(text)) {
        m_simple = layOutWhole(text, m_glyphs) && IsPlain(text);
        m_text = text;
        ++m_wholeLayouts;
        m_firstChanged = 1; // no glyphs: none changed
        m_lastChanged = 0;
        if (!m_glyphs.empty()) {
            m_firstChanged = 0;
            m_lastChanged = m_glyphs.size() - 1;
        }
    }
    return m_glyphs;
}

bool GlyphLine::layOutWhole(const QString& text, std::vector<Glyph>& glyphs) {
    glyphs.clear();
    if (text.isEmpty())
        return true;
    QTextLayout layout(text, m_font);
    layout.setTextOption(OneLine());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return false;
    const qsizetype runs =
        appendGlyphs(layout.glyphRuns(), m_ascent - line.ascent() - line.y(), glyphs);
    return runs == 1 && qsizetype(glyphs.size()) == text.size();
}

qsizetype GlyphLine::appendGlyphs(const QList<QGlyphRun>& runs, qreal shiftY,
                                  std::vector<Glyph>& glyphs) {
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        qsizetype number = m_rawFonts.indexOf(font);
        if (number < 0) {
            m_rawFonts.append(font);
            number = m_rawFonts.size() - 1;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            glyphs.push_back({indexes[i], int(number), positions[i] + QPointF(0, shiftY)});
    }
    return runs.size();
}

const std::vector<GlyphLine::Glyph>* GlyphLine::piece(const QString& text, qsizetype varied) {
    auto found = m_pieces.constFind(text);
    if (found == m_pieces.constEnd()) {
        QStringList texts{text};
        if (IsDigit(text[varied]))
            for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
                QString variant = text;
                variant[varied] = QChar(digit);
                if (variant != text && !m_pieces.contains(variant))
                    texts.append(variant);
            }
        layOutPieces(texts);
        found = m_pieces.constFind(text);
    }
    return found->empty() ? nullptr : &*found;
}

void GlyphLine::layOutPieces(const QStringList& texts) {
    if (m_pieces.size() + texts.size() > MaxPieces)
        m_pieces.clear();
    ++m_pieceLayouts;
    // Shaping stops at a line separator, so each line comes out as its text would alone.
    QTextLayout layout(texts.join(QChar::LineSeparator), m_font);
    layout.setTextOption(OneLine());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    qsizetype start = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString& text = texts[i];
        std::vector<Glyph> glyphs;
        if (i < layout.lineCount()) {
            const QTextLine line = layout.lineAt(int(i));
            const qsizetype runs = line.textStart() != start
                                       ? 0
                                       : appendGlyphs(line.glyphRuns(int(start), int(text.size())),
                                                      m_ascent - line.ascent() - line.y(), glyphs);
            if (runs != 1 || qsizetype(glyphs.size()) != text.size())
                glyphs.clear();
        }
        m_pieces.insert(text, std::move(glyphs));
        start += text.size() + 1;
    }
}

const GlyphPairs& GlyphLine::pairs(const QString& next) {
    if (m_pairsTried)
        return m_pairs;
    m_pairsTried = true;
    QString characters = QStringLiteral("0123456789");
    for (const QString* text : {&std::as_const(m_text), &next})
        for (const QChar c : *text)
            if (!c.isLetter() && !characters.contains(c))
                characters += c;
    if (characters.size() > GlyphPairs::MaxCharacters)
        return m_pairs;
    const QString line = GlyphPairs::PairLine(characters);
    std::vector<Glyph> glyphs;
    if (layOutWhole(line, glyphs))
        m_pairs.take(characters, glyphs);
    return m_pairs;
}

bool GlyphLine::layOutChange(const QString& text) {
    const qsizetype n = text.size();
    if (!m_simple || n != m_text.size() || n == 0 || !IsPlain(text))
        return false;
    qsizetype first = 0;
    while (text[first] == m_text[first])
        ++first;
    qsizetype last = n - 1;
    while (text[last] == m_text[last])
        --last;
    const qsizetype from = std::max<qsizetype>(0, first - Context);
    const qsizetype to = std::min(n - 1, last + Context);
    const QStringView pieceText = QStringView(text).mid(from, to - from + 1);
    // Put together from the pairs, a piece is placed by its anchor, so it needs one.
    const bool assembled = first > 0 && pairs(text).assemble(pieceText, m_assembled);
    const std::vector<Glyph>* laid =
        assembled ? &m_assembled : piece(pieceText.toString(), first - from);
    if (!laid)
        return false;
    // Unchanged characters must keep their glyphs, or the font looks further than its neighbours.
    for (qsizetype i = from; i <= to; ++i) {
        const Glyph& glyph = (*laid)[size_t(i - from)];
        const Glyph& old = m_glyphs[size_t(i)];
        if ((i < first || i > last) && (glyph.index != old.index || glyph.font != old.font))
            return false;
    }
    // A laid-out piece from the start of the text is placed as the whole text's start is;
    // otherwise the piece is fixed on the glyph before the change's neighbour, whose whole
    // context it holds.
    const qsizetype anchor = first - (Context - 1);
    const QPointF shift = from == 0 && !assembled ? QPointF()
                                                  : m_glyphs[size_t(anchor)].position -
                                                        (*laid)[size_t(anchor - from)].position;
    // Pieces reaching the end are exact to the end; otherwise to the last glyph whose context
    // they hold, and what follows moves with it.
    const qsizetype exactTo = to == n - 1 ? to : to - 1;
    const QPointF moved =
        (*laid)[size_t(exactTo - from)].position + shift - m_glyphs[size_t(exactTo)].position;
    for (qsizetype i = std::max(from, anchor); i <= exactTo; ++i) {
        Glyph& glyph = m_glyphs[size_t(i)];
        glyph = (*laid)[size_t(i - from)];
        glyph.position += shift;
    }
    for (qsizetype i = exactTo + 1; i < n; ++i)
        m_glyphs[size_t(i)].position += moved;
    m_text = text;
    m_firstChanged = size_t(std::max(from, anchor));
    m_lastChanged = size_t(moved.isNull() ? exactTo : n - 1);
    return true;
}
