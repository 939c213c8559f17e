// horvel-formatdate: prints a date-time value written by a format, for trying formats by hand and
// from scripts.

#include "format/DateTimeFormatter.h"

#include <QRegularExpression>
#include <cstdio>

namespace {

void PrintUsage(std::FILE* to) {
    std::fputs("usage: horvel-formatdate [--system-locale] FORMAT DATETIME\n"
               "  DATETIME is yyyy-MM-ddTHH:mm:ss[.zzz] or a number (days since 1899-12-30)\n"
               "  --system-locale  use the system's names and formats instead of English\n",
               to);
}

// Accepts the ISO form first, else a plain number; `value` holds a usable result only when true is
// returned.
bool ParseDateTime(const QString& text, DateTimeValue& value) {
    // The pattern is anchored and the text is not trimmed, so blanks around an ISO value make it
    // fall through to the number branch.
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,3}))?$)"));
    const QRegularExpressionMatch m = iso.match(text);
    if (m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // ".5" is half a second, as a decimal fraction reads.
        const int msec = m.captured(7).leftJustified(3, QLatin1Char('0')).toInt();
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), msec);
        // Out-of-range parts such as month 13 or hour 24 make the QDate or QTime invalid; years
        // below 1 are refused as well.
        if (!date.isValid() || !time.isValid() || date.year() < 1)
            return false;
        value = DateTimeValues::Encode(date.year(), date.month(), date.day(), time.hour(),
                                       time.minute(), time.second(), time.msec());
        return true;
    }
    bool ok = false;
    // Text that is not the ISO form, such as "45000.25", is read as a day count; anything else
    // sets `ok` to false.
    value = text.trimmed().toDouble(&ok); // C locale: '.' is the decimal point
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    bool systemLocale = false;
    QStringList positional;
    // Options may stand anywhere among the two positional arguments.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--system-locale")) {
            systemLocale = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            PrintUsage(stdout);
            return 0;
        } else if (arg.startsWith(QLatin1String("--")) && arg.size() > 2) {
            std::fprintf(stderr, "horvel-formatdate: unknown option %s\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        } else {
            positional << arg; // a negative number such as -1.5 is a value, not an option
        }
    }
    // Exactly FORMAT then DATETIME; every usage error exits with 2.
    if (positional.size() != 2) {
        PrintUsage(stderr);
        return 2;
    }
    DateTimeValue value = 0;
    if (!ParseDateTime(positional.at(1), value)) {
        std::fprintf(stderr, "horvel-formatdate: not a date-time: %s\n",
                     positional.at(1).toLocal8Bit().constData());
        return 2;
    }
    const FormatLocale locale = systemLocale ? FormatLocale::fromSystem() : FormatLocale::english();
    // The result is written as UTF-8 bytes, whatever the local 8-bit encoding is.
    const QByteArray text = FormatDateTime(positional.at(0), value, locale).toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
