/*
 * Character-level text edits, each of which cuts its input with ShortText first, so no result is
 * longer than MaxTextLength.
 */
#include "util/TextEdits.h"

#include "util/ShortText.h"

#include <QLocale>

QString StrUpper(const QString& text) {
    return QLocale().toUpper(ShortText(text));
}

QString CopyBefore(const QString& text, QChar ch, bool inclusive) {
    const QString s = ShortText(text);
    const qsizetype at = s.indexOf(ch);
    if (at < 0)
        return s;
    // Worked: "ab:cd" with ':' gives "ab", or "ab:" when inclusive.
    return s.left(inclusive ? at + 1 : at);
}

QString FieldAfter(const QString& text, QChar ch, bool inclusive, int n) {
    QString s = ShortText(text);
    for (int i = 0; i < n; ++i) {
        const qsizetype at = s.indexOf(ch);
        if (at < 0)
            return QString();
        // Worked: "a,b,c" with ',' and n = 2, not inclusive, gives "b,c" and then "c". A third cut
        // would find no comma and return an empty text.
        s = s.mid(inclusive ? at : at + 1);
        if (inclusive)
            break; // every further cut would find the same character at the start
    }
    return s;
}

QString ReplaceChar(const QString& text, QChar from, QChar to, bool enabled) {
    QString s = ShortText(text);
    if (enabled)
        s.replace(from, to);
    return s;
}

QString StripChars(const QString& text, const QString& chars) {
    QString s = ShortText(text);
    // An empty chars removes nothing.
    s.removeIf([&chars](QChar c) { return chars.contains(c); });
    return s;
}
