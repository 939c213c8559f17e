/*
 * Tests FormatDateTime, which renders a date-time value through a format string of tokens, quoted
 * text and separators under a FormatLocale. It also tests the functions that turn a Qt date-time
 * pattern into such a format and read that pattern's date and time separators. format_data gives
 * each row a format, a value, a flag choosing the nesting locale, and the expected text. The rows
 * cover token runs, the choice between month and minutes for m, 12-hour hours switched on by an
 * am/pm marker, quoting, values out of range, and the cut at 256 code points. germanRecord checks
 * names and separators built from a German QLocale.
 */
#include "format/DateTimeFormatter.h"

#include <QTest>
#include <limits>

namespace {

// Tuesday, 1 August 2000, 14:00:56.
const DateTimeValue Afternoon = DateTimeValues::Encode(2000, 8, 1, 14, 0, 56);

// Builds a moment on the same day as Afternoon, 1 August 2000, at the given time of day.
DateTimeValue At(int hour, int minute, int second = 0, int msec = 0) {
    return DateTimeValues::Encode(2000, 8, 1, hour, minute, second, msec);
}

// English, but with other separators and locale formats that hold further locale formats,
// which must come out empty.
FormatLocale NestingLocale() {
    FormatLocale l = FormatLocale::english();
    // These separators differ from the English ones, so the nested rows can show the locale's -
    // and . replacing / and :.
    l.dateSeparator = QStringLiteral("-");
    l.timeSeparator = QStringLiteral(".");
    l.shortDateFormat = QStringLiteral("[dddddd]d/m");
    l.shortTimeFormat = QStringLiteral("h:nn [c][t]");
    return l;
}

} // namespace

class TestFormatter : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void qtPattern_data();
    void qtPattern();
    void germanRecord();
};

void TestFormatter::format_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("nesting");
    QTest::addColumn<QString>("expected");

    // A row uses plain English unless it passes true to pick NestingLocale.
    const auto row = [](const char* name, const QString& format, double value,
                        const QString& expected, bool nesting = false) {
        QTest::newRow(name) << format << value << nesting << expected;
    };

    row("worked 1", "hh:mm:ss mm-dd-yyy dddd", Afternoon, "14:00:56 08-01-2000 Tuesday");
    row("worked 2", "hh:mm  mmm d, yyy  ddd", Afternoon, "14:00  Aug 1, 2000  Tue");
    row("worked 3", "h:n a/p", Afternoon, "2:0 p");
    row("worked 4", "hh:mm am/pm", Afternoon, "02:00 pm");
    row("worked 5", "d/m/y", Afternoon, "1/8/00");

    // An empty format renders like c. When the time is midnight plus only milliseconds, the time
    // part is left out and only the date remains.
    row("empty", "", Afternoon, "8/1/2000 2:00:56 PM");
    row("empty at midnight", "", At(0, 0, 0, 500), "8/1/2000");
    row("c run", "ccc", Afternoon, "8/1/2000 2:00:56 PM");
    row("c one second past midnight", "c", At(0, 0, 1), "8/1/2000 12:00:01 AM");
    row("d tokens", "d dd ddd dddd", At(9, 0), "1 01 Tue Tuesday");
    row("short and long date", "ddddd|dddddd|dddddddd", Afternoon,
        "8/1/2000|Tuesday, August 01, 2000|Tuesday, August 01, 2000");
    // d and D form separate runs, so dD renders two single d tokens, 1 and 1.
    row("case splits runs", "dD", Afternoon, "11");
    row("month tokens", "m mm mmm mmmm mmmmmm", Afternoon, "8 08 Aug August August");
    // The m run right after an hour reads as minutes. The next m run, with no hour before it, is a
    // month again, and so is an m run after a copied letter such as x or a.
    row("minutes then month", "hh:mm mm", Afternoon, "14:00 08");
    row("minutes after quoted text", "hh'h'mm", Afternoon, "14h00");
    row("long m after hour", "h mmm mmmm", At(14, 5), "14 05 August");
    row("m without zero", "h:m", At(14, 5), "14:5");
    row("copied letter", "hh:mm x mm", Afternoon, "14:00 x 08");
    row("copied a", "h a m", Afternoon, "14 a 8");
    // A non-letter character between h and m, even a surrogate pair, keeps the hour context, so m
    // still gives minutes, 5.
    row("multi-byte keeps hour", "h\u2192m", At(14, 5), "14\u21925");
    row("surrogate pair keeps hour", "h\U0001F600m", At(14, 5), "14\U0001F6005");
    // y and yy give two digits; yyy and longer runs give the full year, so 2000 prints as 00 or
    // 2000.
    row("years", "y yy yyy yyyy yyyyy", Afternoon, "00 00 2000 2000 2000");
    row("year 5", "yyyy y", DateTimeValues::Encode(5, 3, 4), "0005 05");
    row("seconds and minutes", "s ss n nn nnn", At(14, 5, 7), "7 07 5 05 05");
    // z prints milliseconds unpadded, zz pads to two digits and zzz or longer to three: 7 gives 7,
    // 07 and 007, while 123 stays 123.
    row("milliseconds", "z zz zzz zzzz", At(1, 2, 3, 7), "7 07 007 007");
    row("milliseconds 123", "z zz", At(1, 2, 3, 123), "123 123");
    row("t", "t", Afternoon, "2:00 PM");
    row("tt", "tt", Afternoon, "2:00:56 PM");
    row("24-hour", "h hh hhh", At(9, 0), "9 09 09");
    // In 12-hour form hour 0 shows as 12 AM, 12 shows as 12 PM, and 13 shows as 1 PM.
    row("12-hour 00:05", "h:mm AM/PM", At(0, 5), "12:05 AM");
    row("12-hour 12:05", "h:mm AM/PM", At(12, 5), "12:05 PM");
    row("12-hour 13:05", "h:mm AM/PM", At(13, 5), "1:05 PM");
    row("12-hour hh 00:30", "hh:nn a/p", At(0, 30), "12:30 a");
    // am/pm prints the half before the slash in the morning and the half after it later, in the
    // case written in the format.
    row("am/pm as written", "am/Pm", At(9, 0), "am");
    row("am/pm as written afternoon", "am/Pm", Afternoon, "Pm");
    row("a/p as written", "A/p", Afternoon, "p");
    row("ampm", "ampm AMPM", At(9, 0), "AM AM");
    // aaaa and aaa are the long and short day names in any letter case. In aaaaa the first four
    // are taken as a token and the fifth a is copied as text.
    row("day names", "aaaa AAA aAaA", Afternoon, "Tuesday Tue Tuesday");
    row("aaaa then a", "aaaaa", Afternoon, "Tuesdaya");
    // An h turns 12-hour only when an am/pm marker follows outside quotes and before the next h. A
    // marker written before the h also counts, as the row after next shows.
    row("quoted am/pm not seen", "h 'am/pm'", Afternoon, "14 am/pm");
    row("scan skips quoted a", "h \"a\" am/pm", Afternoon, "2 a pm");
    row("scan stops at next hour", "h h am/pm", Afternoon, "14 2 pm");
    row("12-hour stays after am/pm", "am/pm h", Afternoon, "pm 2");
    // The output copies 'a/p inside the double quotes as text, yet the hour still prints as 2.
    row("scan shares one quote state", "h\"'a/p\"", Afternoon, "2'a/p");
    row("separators", "d/m:y", Afternoon, "1/8:00");
    row("apostrophes", "'hh' hh", Afternoon, "hh 14");
    row("double quotes", "\"d\"d \"it's\"", Afternoon, "d1 it's");
    row("other quote inside", "'say \"hi\"'", Afternoon, "say \"hi\"");
    // An unclosed quote runs to the end of the format and the quote mark itself is dropped, so h
    // stays text.
    row("unclosed quote", "d 'unclosed h", Afternoon, "1 unclosed h");
    row("unclosed double quote", "d \"x", Afternoon, "1 x");
    row("control characters",
        QString("\t\n\x01"
                "d") +
            QChar(0) + "d",
        Afternoon,
        QString("\t\n\x01"
                "1") +
            QChar(0) + "1");
    row("lone surrogate", QString(QChar(0xD800)) + "d", Afternoon, QString(QChar(0xD800)) + "1");
    // A NaN value renders as 30 December 1899. Huge values clamp to the last minute of year 9999
    // and to the first day of year 1.
    row("not a number", "yyyy-mm-dd", std::numeric_limits<double>::quiet_NaN(), "1899-12-30");
    row("far future", "yyyy-mm-dd hh:nn", 1e300, "9999-12-31 23:59");
    row("far past", "yyyy-mm-dd hh:nn", -1e300, "0001-01-01 00:00");

    // t expands the nested shortTimeFormat once: its : becomes the locale's . and the [c] and [t]
    // inside it expand to nothing.
    row("nested short time", "t", Afternoon, "14.00 [][]", true);
    row("nested short date", "ddddd", Afternoon, "[]1-8", true);
    // c gives the nested short date, with its [dddddd] empty, followed by a time that uses the
    // locale's . separator.
    row("nested c", "c", Afternoon, "[]1-8 2.00.56 PM", true);

    // Output stops after 256 code points. So 3000 x give 256 x, and 1000 dddd tokens give the
    // first 256 characters of repeated Tuesday text.
    row("cut plain", QString(3000, 'x'), Afternoon, QString(256, 'x'));
    row("cut names", QString("dddd ").repeated(1000), Afternoon,
        QString("Tuesday ").repeated(40).left(256));
    // The cut counts code points, not UTF-16 units. 300 emoji keep 256 of them, and of 255 x plus
    // two emoji only one emoji fits.
    row("cut counts code points", QString("\U0001F600").repeated(300), Afternoon,
        QString("\U0001F600").repeated(256));
    row("cut keeps pair whole", QString(255, 'x') + "\U0001F600\U0001F600", Afternoon,
        QString(255, 'x') + "\U0001F600");
    // The scan crosses 20000 spaces to find am/pm, so h gives 2. The output is then cut at 256
    // code points, before the marker.
    row("long scan", "h" + QString(20000, ' ') + "am/pm", Afternoon, "2" + QString(255, ' '));
    // 5000 empty quote pairs add nothing, leaving only the d.
    row("many empty quotes", QString("''").repeated(5000) + "d", Afternoon, "1");
}

void TestFormatter::format() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(bool, nesting);
    QFETCH(QString, expected);
    const FormatLocale locale = nesting ? NestingLocale() : FormatLocale::english();
    QCOMPARE(FormatDateTime(format, value, locale), expected);
}

void TestFormatter::qtPattern_data() {
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("timeSeparator");

    // Separators default to / and : when the pattern holds none, as in h:mm AP, which has no date
    // part.
    const auto row = [](const char* qt, const char* expected, const char* dateSep = "/",
                        const char* timeSep = ":") {
        QTest::newRow(qt) << QString::fromUtf8(qt) << QString::fromUtf8(expected)
                          << QString::fromUtf8(dateSep) << QString::fromUtf8(timeSep);
    };

    row("M/d/yy", "m/d/yy");
    row("dd.MM.yyyy", "dd.mm.yyyy", ".");
    row("yyyy-MM-dd", "yyyy-mm-dd", "-");
    row("dddd, MMMM d, yyyy", "dddd, mmmm d, yyyy", ",");
    row("d 'de' MMMM 'de' yyyy", "d 'de' mmmm 'de' yyyy", " ");
    row("yyyy\u5E74M\u6708d\u65E5", "yyyy\u5E74m\u6708d\u65E5");
    // After an hour, Qt's mm becomes nn. AP, ap, a and A all become ampm, and Qt's t is dropped
    // together with the space before it.
    row("h:mm AP", "h:nn ampm");
    row("HH.mm:ss t", "hh.nn:ss", "/", ".");
    row("h:mm:ss ap t", "h:nn:ss ampm");
    row("a A Ap", "ampm ampm ampm");
    row("HH 'h' mm", "hh 'h' nn", "/", " ");
    // A doubled apostrophe inside Qt quotes becomes an apostrophe in double quotes, closing and
    // then reopening the apostrophe span.
    row("h 'o''clock'", "h 'o'\"'\"'clock'", "/", ":");
    row("hh''mm", "hh\"'\"nn", "/", ":");
    // The next rows show long Qt runs split by an empty quote pair or by quoted text: ddddd
    // becomes dddd''d and yyy becomes yy'y'.
    row("ddddd", "dddd''d");
    row("mmm", "nn''n");
    row("yyy y", "yy'y' 'y'", " ");
    row("zzz zz", "zzz z''z");
    // Text with no token meaning, including a double quote, is wrapped in apostrophes. A Qt quote
    // left unclosed gets its closing apostrophe.
    row("x\"T dd", "'x\"T' dd", "/");
    row("'unclosed", "'unclosed'");
}

void TestFormatter::qtPattern() {
    QFETCH(QString, qt);
    QFETCH(QString, expected);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, timeSeparator);
    QCOMPARE(FormatFromQtPattern(qt), expected);
    QCOMPARE(DateSeparatorOfQtPattern(qt), dateSeparator);
    QCOMPARE(TimeSeparatorOfQtPattern(qt), timeSeparator);
}

void TestFormatter::germanRecord() {
    const FormatLocale l = FormatLocale::fromQLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(l.shortMonthNames.size(), 12);
    QCOMPARE(l.longMonthNames.size(), 12);
    QCOMPARE(l.shortDayNames.size(), 7);
    QCOMPARE(l.longDayNames.size(), 7);
    // The day name list starts with Sonntag, and Afternoon, a Tuesday, must still render as
    // Dienstag below.
    QCOMPARE(l.longDayNames.first(), QStringLiteral("Sonntag"));
    QCOMPARE(l.dateSeparator, QStringLiteral("."));
    QCOMPARE(l.timeSeparator, QStringLiteral(":"));
    QCOMPARE(FormatDateTime(QStringLiteral("dddd mmmm hh:nn"), Afternoon, l),
             QStringLiteral("Dienstag August 14:00"));
}

QTEST_APPLESS_MAIN(TestFormatter)
#include "tst_formatter.moc"
