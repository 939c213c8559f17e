/*
 * Tests for FormatsFile, which reads rows of sample, description and format from a text file.
 * line_data and line check ParseLine on single lines: only quoted fields count, and a missing
 * closing quote runs to the end of the line. file_data and file write raw bytes to a temporary
 * formats.ini and compare the format column of what Read returns. The remaining slots check that
 * paths which are not regular files give no rows, and that the shipped file agrees with
 * FormatDateTime.
 */
#include "format/DateTimeFormatter.h"
#include "format/FormatsFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Writes the bytes into formats.ini in the given folder and returns its path. Failing to open the
// file, or writing fewer bytes than given, aborts the whole run through qFatal.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("formats.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The moment the shipped samples show.
const DateTimeValue SampleMoment = DateTimeValues::Encode(2000, 8, 1, 14, 5, 7, 9);

} // namespace

// Registering FormatItemRow lets it serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FormatItemRow)

class TestFormatsFile : public QObject {
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void file_data();
    void file();
    void notRegularFiles();
    void shippedFileCoversTheLanguage();
};

void TestFormatsFile::line_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<FormatItemRow>("row");

    QTest::newRow("three fields") << R"("14:00" "hours and minutes" "hh:mm")"
                                  << FormatItemRow{"14:00", "hours and minutes", "hh:mm"};
    // Only the first three quoted fields are taken. The text x, y, z and tail outside the quotes
    // and the fourth field, more, are all dropped.
    QTest::newRow("text outside ignored")
        << R"(x"1"y "day" z"d" tail "more")" << FormatItemRow{"1", "day", "d"};
    QTest::newRow("blanks kept inside")
        << R"(" " "a blank" " ")" << FormatItemRow{" ", "a blank", " "};
    QTest::newRow("two fields") << R"("Mon" "day name")" << FormatItemRow{"Mon", "day name", ""};
    QTest::newRow("no quotes") << "14:00 hours hh:mm" << FormatItemRow{};
    // With no closing quote the first field runs to the end of the line. The whole rest of the
    // line lands in sample, and the other two fields stay empty.
    QTest::newRow("closing quote missing in the first")
        << R"("14:00 hours hh:mm)" << FormatItemRow{"14:00 hours hh:mm", "", ""};
    QTest::newRow("closing quote missing in the last")
        << R"("14:00" "hours" "hh:mm)" << FormatItemRow{"14:00", "hours", "hh:mm"};
    // Three empty quoted fields give the same row as a line with no fields at all.
    QTest::newRow("empty fields") << R"("" "" "")" << FormatItemRow{};
    QTest::newRow("one quote") << "\"" << FormatItemRow{};
}

void TestFormatsFile::line() {
    QFETCH(QString, line);
    QFETCH(FormatItemRow, row);
    QCOMPARE(FormatsFile::ParseLine(line), row);
}

void TestFormatsFile::file_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("formats");

    QTest::newRow("empty") << QByteArray() << QStringList{};
    // A line starting with ; is skipped even though it holds three quoted fields. Blank lines and
    // lines of spaces add no row either.
    QTest::newRow("comments and blank lines skipped")
        << QByteArray("; a comment \"x\" \"y\" \"z\"\r\n\r\n   \r\n\"1\" \"day\" \"d\"\r\n")
        << QStringList{"d"};
    // A junk line is not skipped: it adds a row with an empty format, just as ParseLine gives for
    // text without quotes.
    QTest::newRow("junk gives an empty row")
        << QByteArray("junk\n\"1\" \"day\" \"d\"") << QStringList{"", "d"};
    QTest::newRow("file order, any line end")
        << QByteArray("\"a\" \"b\" \"hh\"\r\"a\" \"b\" \"nn\"\n\"a\" \"b\" \"ss\"\r\n")
        << QStringList{"hh", "nn", "ss"};
    // A line of about 10 MB is dropped whole. Reading then resumes after its line end, so d and t
    // are read and that line's c is not.
    QTest::newRow("10 MB line skipped, the next read")
        << QByteArray("\"a\" \"b\" \"d\"\n\"") + QByteArray(10 * 1024 * 1024, 'x') +
               "\" \"b\" \"c\"\n\"a\" \"b\" \"t\"\n"
        << QStringList{"d", "t"};
    // The prefix up to the opening quote is 9 bytes and the closing quote adds 1, so MaxLineLength
    // - 10 letters make a line of exactly MaxLineLength bytes. The next row is one byte over and
    // is skipped.
    QTest::newRow("longest line read")
        << QByteArray("\"a\" \"b\" \"") + QByteArray(FormatsFile::MaxLineLength - 10, 'y') + "\"\n"
        << QStringList{QString(FormatsFile::MaxLineLength - 10, 'y')};
    QTest::newRow("one byte longer skipped")
        << QByteArray("\"a\" \"b\" \"") + QByteArray(FormatsFile::MaxLineLength - 9, 'y') + "\"\r\n"
        << QStringList{};
    // The explicit size of 18 keeps the leading NUL byte in the data. The first line gives an
    // empty-format row, and reading goes on to the next line.
    QTest::newRow("binary junk") << QByteArray("\0\xff\x01\n\"1\" \"day\" \"d\"\n", 18)
                                 << QStringList{"", "d"};
}

void TestFormatsFile::file() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, formats);
    QTemporaryDir dir;
    QStringList read;
    // Only the format column is collected, so rows from junk lines show up as empty strings.
    for (const FormatItemRow& row : FormatsFile::Read(WriteFile(dir, bytes)))
        read << row.format;
    QCOMPARE(read, formats);
}

void TestFormatsFile::notRegularFiles() {
    QTemporaryDir dir;
    QVERIFY(FormatsFile::Read(dir.filePath(QStringLiteral("missing.ini"))).isEmpty());
    QVERIFY(FormatsFile::Read(dir.path()).isEmpty());
    // Reading /dev/zero would never reach an end, so this device must also give no rows.
    QVERIFY(FormatsFile::Read(QStringLiteral("/dev/zero")).isEmpty());

    // A FIFO without a writer would block whoever opens it.
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(FormatsFile::Read(fifo).isEmpty());
    // Read must return even though nothing ever writes into the FIFO. Twenty seconds is the bound
    // for not hanging.
    QVERIFY(timer.elapsed() < 20000);
}

// The shipped file, copied beside the executable by the build, gives a sample and a description
// for every token of the format language.
void TestFormatsFile::shippedFileCoversTheLanguage() {
    // If HORVEL_BUILD_DIR is unset the path becomes /formats.ini. The check below then fails and
    // prints that path.
    const QString path = qEnvironmentVariable("HORVEL_BUILD_DIR") + QStringLiteral("/formats.ini");
    const QList<FormatItemRow> rows = FormatsFile::Read(path);
    QVERIFY2(!rows.isEmpty(), qPrintable(path));
    QStringList formats;
    for (const FormatItemRow& row : rows) {
        QVERIFY2(!row.sample.isEmpty() && !row.description.isEmpty() && !row.format.isEmpty(),
                 qPrintable(row.format));
        // Each row's sample must be exactly what FormatDateTime renders for its format at
        // SampleMoment in English.
        QCOMPARE(FormatDateTime(row.format, SampleMoment, FormatLocale::english()), row.sample);
        formats << row.format;
    }
    const QStringList tokens = {
        "c",  "d",     "dd",  "ddd",  "dddd", "ddddd", "dddddd", "m",  "mm",    "mmm", "mmmm", "y",
        "yy", "yyy",   "h",   "hh",   "n",    "nn",    "s",      "ss", "z",     "zz",  "zzz",  "t",
        "tt", "am/pm", "a/p", "ampm", "aaa",  "aaaa",  "/",      ":",  "hh:mm", "'at'"};
    // Each token must be the whole format of some row; appearing inside a longer format is not
    // enough.
    for (const QString& token : tokens)
        QVERIFY2(formats.contains(token), qPrintable(token));
}

QTEST_GUILESS_MAIN(TestFormatsFile)
#include "tst_formatsfile.moc"
