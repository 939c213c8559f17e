/*
 * Measures how the glyphs of a few characters sit side by side from one laid-out line, then places
 * any text of those characters without laying it out again. PairLine() builds the line and the
 * caller lays it out and hands the glyphs to take(). take() fills the slot table, each character's
 * glyph and the advance of each ordered pair. assemble() then adds those advances along a text,
 * and it returns false until a take() has succeeded.
 */
#include "face/GlyphPairs.h"

#include <algorithm>

QString GlyphPairs::PairLine(const QString& characters) {
    // A de Bruijn sequence of order 2: the Lyndon words of length 1 and 2 in order ("0", "01",
    // "02", ..., "1", "12", ...), closed with the first character again.
    const qsizetype n = characters.size();
    QString line;
    line.reserve(n * n + 1);
    for (qsizetype i = 0; i < n; ++i) {
        line += characters[i];
        for (qsizetype j = i + 1; j < n; ++j) {
            line += characters[i];
            line += characters[j];
        }
    }
    if (n > 0)
        line += characters[0];
    return line;
}

void GlyphPairs::clear() {
    m_count = 0;
    m_slot.fill(-1);
    m_glyphs.clear();
    m_advance.clear();
}

bool GlyphPairs::take(const QString& characters, const std::vector<LaidGlyph>& glyphs) {
    clear();
    const QString line = PairLine(characters);
    const int n = int(characters.size());
    // The layout must give exactly one glyph per character of the pair line, n*n + 1 of them, or
    // nothing is taken.
    if (n == 0 || n > MaxCharacters || qsizetype(glyphs.size()) != line.size())
        return false;
    for (int i = 0; i < n; ++i)
        m_slot[characters[i].unicode() & 0xFF] = qint8(i);
    m_count = n;
    m_glyphs.assign(size_t(n), LaidGlyph{0, -1, QPointF()});
    m_advance.assign(size_t(n * n), 0);
    std::vector<bool> seen(size_t(n * n), false);
    for (qsizetype k = 0; k < line.size(); ++k) {
        const int a = m_slot[line[k].unicode() & 0xFF];
        const LaidGlyph& glyph = glyphs[size_t(k)];
        LaidGlyph& held = m_glyphs[size_t(a)];
        // A font of -1 marks a slot not filled yet; every later occurrence of the character must
        // repeat its first glyph, font and baseline.
        if (held.font < 0)
            held = {glyph.index, glyph.font, QPointF(0, glyph.position.y())};
        else if (held.index != glyph.index || held.font != glyph.font ||
                 held.position.y() != glyph.position.y()) {
            clear();
            return false;
        }
        if (k + 1 < line.size()) {
            // A pair's advance is the x distance between consecutive glyphs: in "aabba" with n 2,
            // step k 1 stores glyph 2's x minus glyph 1's x at index 0*2+1, the a-to-b pair.
            const size_t pair = size_t(a * n + m_slot[line[k + 1].unicode() & 0xFF]);
            m_advance[pair] = glyphs[size_t(k + 1)].position.x() - glyph.position.x();
            seen[pair] = true;
        }
    }
    // A pair never seen would leave a hole in the advance table, so the whole take is undone.
    if (std::find(seen.cbegin(), seen.cend(), false) != seen.cend()) {
        clear();
        return false;
    }
    return true;
}

bool GlyphPairs::assemble(QStringView text, std::vector<LaidGlyph>& glyphs) const {
    glyphs.clear();
    if (m_count == 0)
        return false;
    qreal x = 0;
    int previous = -1;
    for (const QChar c : text) {
        // Only Latin-1 characters can be held; anything at 256 or above counts as not held.
        const int slot = c.unicode() < 256 ? m_slot[c.unicode()] : -1;
        if (slot < 0)
            return false;
        // Each glyph sits at the sum of the pair advances before it: for "aba" the x values are 0,
        // advance[a,b], and that plus advance[b,a]. On false, `glyphs` keeps the glyphs placed
        // before the character that is not held.
        if (previous >= 0)
            x += m_advance[size_t(previous * m_count + slot)];
        LaidGlyph glyph = m_glyphs[size_t(slot)];
        glyph.position.rx() = x;
        glyphs.push_back(glyph);
        previous = slot;
    }
    return true;
}
