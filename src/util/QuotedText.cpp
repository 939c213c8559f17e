/*
 * Pulls the quoted string out of a text that starts with a double quote by scanning one character
 * at a time.
 */
#include "util/QuotedText.h"

#include "util/ShortText.h"

QString Unquote(const QString& text) {
    const QString s = ShortText(text);
    if (!s.startsWith(QLatin1Char('"')))
        return s;
    QString result;
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s.at(i) != QLatin1Char('"')) {
            result += s.at(i);
        } else if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('"')) {
            result += QLatin1Char('"');
            ++i;
        } else {
            break;
        }
    }
    return result;
}
