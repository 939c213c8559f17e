/*
 * Expands a date-time format string into text, using decoded date and time parts and a locale's
 * names, separators and sub-formats. FormatDateTime() decodes the value once, and a Formatter
 * walks the format, writing literals and fields to an Output. Output stops taking text past
 * MaxFormattedLength code points, and Result() cuts the text to exactly that many. Locale formats
 * are expanded only one level deep.
 */
#include "format/DateTimeFormatter.h"

namespace {

bool IsAsciiLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char16_t AsciiUpper(char16_t c) {
    return (c >= 'a' && c <= 'z') ? char16_t(c - 'a' + 'A') : c;
}

// Whether s continues at i with `word`, ASCII letters compared without regard to case.
bool MatchesAt(QStringView s, qsizetype i, QLatin1String word) {
    // Compares UTF-16 units and folds case only for ASCII letters, so "AM/PM" matches "am/pm".
    if (s.size() - i < word.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k) {
        if (AsciiUpper(s[i + k].unicode()) != AsciiUpper(word[k].unicode()))
            return false;
    }
    return true;
}

bool StartsAmPmToken(QStringView s, qsizetype i) {
    return MatchesAt(s, i, QLatin1String("am/pm")) || MatchesAt(s, i, QLatin1String("a/p")) ||
           MatchesAt(s, i, QLatin1String("ampm"));
}

// An index outside the list gives an empty name instead of failing, e.g. month 0 looked up at -1.
QString NameAt(const QStringList& names, int index) {
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

// Collects the text, counting code points, and tells when nothing more will be kept. It keeps one
// code point beyond the limit so that the cut at the end knows the last kept one is complete.
class Output {
public:
    // Full once count_ passes the limit, so 257 code points are held and Append drops the rest.
    bool Full() const { return count_ > MaxFormattedLength; }

    void Append(QStringView s) {
        for (const QChar c : s) {
            // A low surrogate right after a counted high surrogate is appended even when full, so
            // a held pair is never split.
            if (c.isLowSurrogate() && pendingHigh_) {
                text_ += c; // completes the pair counted with its high half
                pendingHigh_ = false;
                continue;
            }
            if (Full())
                return;
            text_ += c;
            ++count_;
            pendingHigh_ = c.isHighSurrogate();
        }
    }
    void Append(QChar c) { Append(QStringView(&c, 1)); }
    // Hand-rolled rather than QString::arg: this runs on every refresh of the clock.
    void AppendNumber(int n, int minDigits) {
        char16_t digits[12];
        int count = 0;
        // The magnitude goes through qint64 so that negating the most negative int cannot
        // overflow.
        unsigned value = unsigned(n < 0 ? -qint64(n) : n);
        do {
            digits[count++] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value != 0 && count < 11);
        // Zeros pad up to minDigits, capped at 11 units of the buffer: 7 with 2 gives "07", and -5
        // with 2 gives "-05", because the sign is written outside the padding.
        while (count < minDigits && count < 11)
            digits[count++] = u'0';
        if (n < 0)
            Append(QChar(u'-'));
        for (int i = count - 1; i >= 0; --i)
            Append(QChar(digits[i]));
    }

    QString Result() const {
        if (count_ <= MaxFormattedLength)
            return text_;
        qsizetype units = 0;
        // Walks 256 code points from the start, counting a surrogate pair as one, and keeps that
        // many UTF-16 units.
        for (int kept = 0; kept < MaxFormattedLength; ++kept) {
            const bool pair = text_[units].isHighSurrogate() && units + 1 < text_.size() &&
                              text_[units + 1].isLowSurrogate();
            units += pair ? 2 : 1;
        }
        return text_.left(units);
    }

private:
    QString text_;
    int count_ = 0;
    bool pendingHigh_ = false;
};

class Formatter {
public:
    Formatter(const DateTimeParts& parts, const FormatLocale& locale, Output& out)
        : p_(parts), locale_(locale), out_(out) {}

    // Reads one format. Locale formats inserted by c, ddddd, dddddd, t and tt are read with
    // depth + 1; at that depth they insert nothing, so a locale format cannot recurse.
    void Run(QStringView format, int depth) {
        // An empty format acts as "c": the locale's short date, plus the long time unless the time
        // is midnight.
        if (format.isEmpty())
            format = u"c";
        char16_t lastLetter = 0; // upper case; 0 = none yet
        bool twelveHour = false;
        qsizetype i = 0;
        const qsizetype n = format.size();
        while (i < n && !out_.Full()) {
            const QChar ch = format[i];
            const char16_t u = ch.unicode();
            if (!IsAsciiLetter(u)) {
                if (u == '\'' || u == '"') {
                    // Text between matching quotes is copied without reading fields in it; a quote
                    // that is never closed copies the rest of the format.
                    const qsizetype close = format.indexOf(ch, i + 1);
                    const qsizetype end = close < 0 ? n : close;
                    out_.Append(format.mid(i + 1, end - i - 1));
                    i = close < 0 ? n : close + 1;
                } else {
                    if (u == '/')
                        out_.Append(locale_.dateSeparator);
                    else if (u == ':')
                        out_.Append(locale_.timeSeparator);
                    else
                        out_.Append(ch); // a surrogate pair goes through in two steps
                    ++i;
                }
                // continue leaves lastLetter unchanged, so in "hh:mm" neither the colon nor quoted
                // text stops mm from being read as minutes.
                continue;
            }

            const char16_t letter = AsciiUpper(u);
            if (letter == 'A') {
                i = AmPmOrDayName(format, i, twelveHour);
                lastLetter = 'A';
                continue;
            }

            // A run counts only the very same character, so "dD" reads as two one-letter fields;
            // case is folded only to choose the field.
            qsizetype count = 1;
            while (i + count < n && format[i + count] == ch)
                ++count;
            const qsizetype next = i + count;
            switch (letter) {
            case 'C':
                if (depth == 0) {
                    Insert(locale_.shortDateFormat, depth);
                    // Milliseconds are not checked, so 00:00:00.500 shows the date alone.
                    if (p_.hour != 0 || p_.minute != 0 || p_.second != 0) {
                        out_.Append(u' ');
                        Insert(locale_.longTimeFormat, depth);
                    }
                }
                break;
            // d and dd give the day number, ddd and dddd the day names, ddddd the short date
            // format, and six or more the long date format.
            case 'D':
                if (count == 1)
                    out_.AppendNumber(p_.day, 1);
                else if (count == 2)
                    out_.AppendNumber(p_.day, 2);
                else if (count == 3)
                    out_.Append(NameAt(locale_.shortDayNames, p_.dayOfWeek));
                else if (count == 4)
                    out_.Append(NameAt(locale_.longDayNames, p_.dayOfWeek));
                else if (count == 5)
                    Insert(locale_.shortDateFormat, depth);
                else
                    Insert(locale_.longDateFormat, depth);
                break;
            case 'M':
                // An m right after an hour field, with only non-letters or quoted text between
                // them, means minutes and is recorded as n.
                if (lastLetter == 'H') {
                    out_.AppendNumber(p_.minute, count == 1 ? 1 : 2);
                    lastLetter = 'N';
                    i = next;
                    continue;
                }
                // m and mm give the month number; three m's give the short month name and four or
                // more the long one, indexed from month - 1.
                if (count <= 2)
                    out_.AppendNumber(p_.month, int(count));
                else
                    out_.Append(
                        NameAt(count == 3 ? locale_.shortMonthNames : locale_.longMonthNames,
                               p_.month - 1));
                break;
            case 'Y':
                // y and yy give the year modulo 100 as two digits (2024 gives 24); three or more
                // give at least four digits.
                if (count <= 2)
                    out_.AppendNumber(p_.year % 100, 2);
                else
                    out_.AppendNumber(p_.year, 4);
                break;
            case 'H': {
                // An am/pm field earlier in this Run, or one later before the next hour field,
                // switches the rest of the Run to 12 hours: 0 shows as 12 and 13 as 1.
                if (!twelveHour && AmPmAhead(format, next))
                    twelveHour = true;
                int hour = p_.hour;
                if (twelveHour) {
                    if (hour == 0)
                        hour = 12;
                    else if (hour > 12)
                        hour -= 12;
                }
                out_.AppendNumber(hour, count == 1 ? 1 : 2);
                break;
            }
            case 'N':
                out_.AppendNumber(p_.minute, count == 1 ? 1 : 2);
                break;
            case 'S':
                out_.AppendNumber(p_.second, count == 1 ? 1 : 2);
                break;
            case 'Z':
                // z gives at least as many digits as there are z's, up to 3, so zzz shows 5 ms as
                // 005.
                out_.AppendNumber(p_.msec, int(qMin<qsizetype>(count, 3)));
                break;
            case 'T':
                Insert(count == 1 ? locale_.shortTimeFormat : locale_.longTimeFormat, depth);
                break;
            // Letters without a field, such as x, are copied as the whole run.
            default: // not a field: the letters stand for themselves
                out_.Append(format.mid(i, count));
                break;
            }
            lastLetter = letter;
            i = next;
        }
    }

private:
    void Insert(const QString& localeFormat, int depth) {
        if (depth == 0)
            Run(localeFormat, depth + 1);
    }

    // Handles the text at an a or A and returns where reading goes on.
    qsizetype AmPmOrDayName(QStringView format, qsizetype i, bool& twelveHour) {
        const bool beforeNoon = p_.hour < 12;
        if (MatchesAt(format, i, QLatin1String("am/pm"))) {
            // am/pm keeps the format's own letters: "AM/pm" gives AM before noon and pm after,
            // read at offsets 0 and 3.
            out_.Append(format.mid(beforeNoon ? i : i + 3, 2));
            twelveHour = true;
            return i + 5;
        }
        if (MatchesAt(format, i, QLatin1String("a/p"))) {
            // a/p gives the token's first or third character, again as written.
            out_.Append(format[beforeNoon ? i : i + 2]);
            twelveHour = true;
            return i + 3;
        }
        // Checked after am/pm; likewise aaaa is tried before aaa so the longer day name wins.
        if (MatchesAt(format, i, QLatin1String("ampm"))) {
            out_.Append(beforeNoon ? locale_.amString : locale_.pmString);
            twelveHour = true;
            return i + 4;
        }
        if (MatchesAt(format, i, QLatin1String("aaaa"))) {
            out_.Append(NameAt(locale_.longDayNames, p_.dayOfWeek));
            return i + 4;
        }
        if (MatchesAt(format, i, QLatin1String("aaa"))) {
            out_.Append(NameAt(locale_.shortDayNames, p_.dayOfWeek));
            return i + 3;
        }
        // A lone a or A that starts none of these tokens is copied as it is.
        out_.Append(format[i]);
        return i + 1;
    }

    // Whether the hour token ending at `from` is followed by an am/pm field before the next hour.
    // Either quote character flips one shared quoted state here.
    static bool AmPmAhead(QStringView format, qsizetype from) {
        bool quoted = false;
        for (qsizetype j = from; j < format.size(); ++j) {
            // The first unquoted a decides: "aaa" is not an am/pm token, so an hour followed by a
            // day name stays 24-hour.
            const char16_t c = format[j].unicode();
            if (c == '\'' || c == '"')
                quoted = !quoted;
            else if ((c == 'a' || c == 'A') && !quoted)
                return StartsAmPmToken(format, j);
            else if (c == 'h' || c == 'H')
                return false;
        }
        return false;
    }

    const DateTimeParts& p_;
    const FormatLocale& locale_;
    Output& out_;
};

} // namespace

QString FormatDateTime(const QString& format, DateTimeValue value, const FormatLocale& locale) {
    // Decoded once here; every field reads from these parts.
    const DateTimeParts parts = DateTimeValues::Decode(value);
    Output out;
    Formatter(parts, locale, out).Run(format, 0);
    return out.Result();
}
