#include "format/FormatLocale.h"

namespace {

bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

qsizetype RunLength(QStringView s, qsizetype i) {
    qsizetype j = i + 1;
    while (j < s.size() && s[j] == s[i])
        ++j;
    return j - i;
}

// Reads a Qt quoted literal starting at s[i] == '\'' and moves i past it. Qt reads '' as one
// apostrophe, inside quotes and out; an unclosed quote runs to the end.
QString ReadQtQuoted(QStringView s, qsizetype& i) {
    QString text;
    if (i + 1 < s.size() && s[i + 1] == u'\'') {
        i += 2;
        return QStringLiteral("'");
    }
    ++i;
    while (i < s.size()) {
        if (s[i] == u'\'') {
            if (i + 1 < s.size() && s[i + 1] == u'\'') {
                text += u'\'';
                i += 2;
                continue;
            }
            ++i;
            return text;
        }
        text += s[i++];
    }
    return text;
}

// Builds a format in our language, keeping adjacent tokens apart.
class PatternWriter {
public:
    void Token(const QString& token) {
        FlushQuoted();
        // A run of the same letter would merge with the token before it; an empty quote keeps
        // them apart without printing anything.
        if (!out_.isEmpty() && out_.back() == token.front())
            out_ += QLatin1String("''");
        out_ += token;
    }
    // Literal text: ASCII letters and quote characters go in quotes (an apostrophe in double
    // quotes), anything else outside quotes is copied as it is.
    void Literal(const QString& text, bool quoted) {
        for (const QChar c : text) {
            if (c == u'\'') {
                FlushQuoted();
                out_ += QLatin1String("\"'\"");
            } else if (quoted || IsAsciiLetter(c) || c == u'"') {
                pending_ += c;
            } else {
                FlushQuoted();
                out_ += c;
            }
        }
    }
    QString Result() {
        FlushQuoted();
        return out_.trimmed(); // a dropped time zone leaves its blank behind
    }

private:
    void FlushQuoted() {
        if (pending_.isEmpty())
            return;
        out_ += u'\'' + pending_ + u'\'';
        pending_.clear();
    }
    QString out_;
    QString pending_;
};

bool IsQtDateField(QChar c) {
    return c == u'd' || c == u'M' || c == u'y';
}

// Code point at s[i] and how many UTF-16 units it takes.
char32_t CodePointAt(QStringView s, qsizetype i, qsizetype& units) {
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    }
    units = 1;
    return s[i].unicode();
}

// The first character outside quotes that is neither a letter nor a quote, after the first field
// that `isFirst` accepts and before a later field that `isSecond` accepts.
template <typename First, typename Second>
QString SeparatorBetween(QStringView s, First isFirst, Second isSecond, const QString& fallback) {
    bool seenFirst = false;
    qsizetype candidate = -1;
    qsizetype candidateUnits = 0;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'\'') {
            ReadQtQuoted(s, i);
            continue;
        }
        if (!seenFirst) {
            if (isFirst(c)) {
                seenFirst = true;
                i += RunLength(s, i);
                continue;
            }
        } else if (isSecond(c)) {
            return candidate >= 0 ? s.mid(candidate, candidateUnits).toString() : fallback;
        }
        qsizetype units = 1;
        const char32_t cp = CodePointAt(s, i, units);
        if (seenFirst && candidate < 0 && cp != U'"' && !QChar::isLetter(cp)) {
            candidate = i;
            candidateUnits = units;
        }
        i += units;
    }
    return fallback;
}

} // namespace

QString FormatFromQtPattern(const QString& qtFormat) {
    const QStringView s(qtFormat);
    PatternWriter w;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'\'') {
            w.Literal(ReadQtQuoted(s, i), true);
            continue;
        }
        const qsizetype run = RunLength(s, i);
        qsizetype used = 0;
        switch (c.unicode()) {
        case 'd':
        case 'M':
            // Qt takes at most four letters per field, like we do for the same meanings.
            used = qMin<qsizetype>(run, 4);
            w.Token(QString(used, c.toLower()));
            break;
        case 'y':
            used = run >= 4 ? 4 : run >= 2 ? 2 : 0;
            if (used > 0)
                w.Token(QString(used, u'y'));
            break;
        case 'h':
        case 'H':
            used = qMin<qsizetype>(run, 2);
            w.Token(QString(used, u'h'));
            break;
        case 'm':
            used = qMin<qsizetype>(run, 2);
            w.Token(QString(used, u'n'));
            break;
        case 's':
            used = qMin<qsizetype>(run, 2);
            w.Token(QString(used, u's'));
            break;
        case 'z':
            used = run >= 3 ? 3 : 1;
            w.Token(QString(used, u'z'));
            break;
        case 'a':
        case 'A':
            used = (i + 1 < s.size() && (s[i + 1] == u'p' || s[i + 1] == u'P')) ? 2 : 1;
            w.Token(QStringLiteral("ampm"));
            break;
        case 't':
            used = run; // time zone: not shown
            break;
        default:
            break;
        }
        if (used == 0) { // Qt copies anything else as it is
            used = run;
            w.Literal(s.mid(i, run).toString(), false);
        }
        i += used;
    }
    return w.Result();
}

QString DateSeparatorOfQtPattern(const QString& qtFormat, const QString& fallback) {
    return SeparatorBetween(qtFormat, IsQtDateField, IsQtDateField, fallback);
}

QString TimeSeparatorOfQtPattern(const QString& qtFormat, const QString& fallback) {
    return SeparatorBetween(
        qtFormat, [](QChar c) { return c == u'h' || c == u'H'; }, [](QChar c) { return c == u'm'; },
        fallback);
}

FormatLocale FormatLocale::english() {
    FormatLocale l;
    l.dateSeparator = QStringLiteral("/");
    l.timeSeparator = QStringLiteral(":");
    l.shortDateFormat = QStringLiteral("M/d/yyyy");
    l.longDateFormat = QStringLiteral("dddd, MMMM dd, yyyy");
    l.shortTimeFormat = QStringLiteral("h:mm AMPM");
    l.longTimeFormat = QStringLiteral("h:mm:ss AMPM");
    l.amString = QStringLiteral("AM");
    l.pmString = QStringLiteral("PM");
    l.shortMonthNames = QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    l.longMonthNames =
        QStringList{"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    l.shortDayNames = QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    l.longDayNames =
        QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return l;
}

FormatLocale FormatLocale::fromQLocale(const QLocale& locale) {
    FormatLocale l;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    l.dateSeparator = DateSeparatorOfQtPattern(shortDate);
    l.timeSeparator = TimeSeparatorOfQtPattern(shortTime);
    l.shortDateFormat = FormatFromQtPattern(shortDate);
    l.longDateFormat = FormatFromQtPattern(locale.dateFormat(QLocale::LongFormat));
    l.shortTimeFormat = FormatFromQtPattern(shortTime);
    l.longTimeFormat = FormatFromQtPattern(locale.timeFormat(QLocale::LongFormat));
    l.amString = locale.amText();
    l.pmString = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        l.shortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        l.longMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day; // Qt counts Monday = 1 ... Sunday = 7
        l.shortDayNames << locale.dayName(qtDay, QLocale::ShortFormat);
        l.longDayNames << locale.dayName(qtDay, QLocale::LongFormat);
    }
    return l;
}

FormatLocale FormatLocale::fromSystem() {
    return fromQLocale(QLocale::system());
}
