/*
 * Checks the format history: the rules in FormatHistoryRules for applying a format and reading a
 * stored value, and FormatHistory, which keeps its entries in a QSettings key. apply folds
 * AfterApply over a list of formats. stored checks each value both through FromStored and after a
 * round trip through an ini file. writtenThrough shows when the key is written or removed.
 */
#include "format/FormatHistory.h"
#include "settings/TextLines.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace FormatHistoryRules;

namespace {

// Gives "f0", "f1" and so on, count entries.
QStringList Numbered(int count, const QString& prefix = QStringLiteral("f")) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << prefix + QString::number(i);
    return list;
}

QStringList Reversed(const QStringList& list) {
    return QStringList(list.rbegin(), list.rend());
}

} // namespace

class TestFormatHistory : public QObject {
    Q_OBJECT

private slots:
    void apply_data();
    void apply();
    void stored_data();
    void stored();
    void writtenThrough();

private:
    // Holds the ini files that stored and writtenThrough write.
    QTemporaryDir m_dir;
};

void TestFormatHistory::apply_data() {
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QStringList>("expected");

    const QStringList builtIn = BuiltIn();
    // Applying to the built-in history keeps only its first entry, below the new format.
    QTest::newRow("new format goes on top")
        << builtIn << QStringList{"hh:mm"} << QStringList{"hh:mm", builtIn.first()};
    QTest::newRow("same format twice keeps one entry")
        << builtIn << QStringList{"hh:mm", "hh:mm"} << QStringList{"hh:mm", builtIn.first()};
    // Matching ignores case, so HH:MM finds hh:mm and the list is left unchanged, listed spelling
    // kept.
    QTest::newRow("listed in another case is not added")
        << QStringList{"hh:mm", "dddd"} << QStringList{"HH:MM"} << QStringList{"hh:mm", "dddd"};
    QTest::newRow("listed format stays where it is")
        << QStringList{"a", "b", "c"} << QStringList{"c"} << QStringList{"a", "b", "c"};
    // Starting empty, eleven formats leave the ten newest, newest first: f10 down to f1.
    QTest::newRow("eleventh distinct format drops the oldest")
        << QStringList{} << Numbered(11) << Reversed(Numbered(11).mid(1));
    // A full list loses its oldest entry before the format is looked up: f9 is dropped, f3 is
    // still listed and stays, leaving f0 to f8.
    QTest::newRow("re-applying a listed one with 10 entries leaves 9")
        << Numbered(10) << QStringList{"f3"} << Numbered(9);
    // Here the oldest entry f9 is dropped first, so F9 is no longer listed and goes on top, giving
    // ten entries again.
    QTest::newRow("the removed last entry comes back on top")
        << Numbered(10) << QStringList{"F9"} << (QStringList{"F9"} + Numbered(9));
}

void TestFormatHistory::apply() {
    QFETCH(QStringList, history);
    QFETCH(QStringList, formats);
    QFETCH(QStringList, expected);
    for (const QString& format : formats)
        history = AfterApply(history, format);
    QCOMPARE(history, expected);
}

void TestFormatHistory::stored_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("expected");

    const QStringList builtIn = BuiltIn();
    // Missing, empty, blank, non-text, list, invalid UTF-8 and over-long values all give the
    // built-in history.
    QTest::newRow("missing") << QVariant() << builtIn;
    QTest::newRow("empty") << QVariant(QByteArray()) << builtIn;
    QTest::newRow("only line ends") << QVariant(QByteArray("\r\n\r\n")) << builtIn;
    QTest::newRow("round trip") << QVariant(TextLines::Join({"hh:mm", "dddd", "t"}))
                                << QStringList{"hh:mm", "dddd", "t"};
    // The last line is read even without its CRLF.
    QTest::newRow("last line without its end")
        << QVariant(QByteArray("hh:mm\r\nt")) << QStringList{"hh:mm", "t"};
    // A plain text value, as typed into the ini file by hand, is read as one line.
    QTest::newRow("written by hand as text")
        << QVariant(QStringLiteral("h:n a/p")) << QStringList{"h:n a/p"};
    QTest::newRow("non-ASCII") << QVariant(QStringLiteral("hh'時'mm").toUtf8())
                               << QStringList{QStringLiteral("hh'時'mm")};
    QTest::newRow("a number") << QVariant(42) << builtIn;
    QTest::newRow("a list") << QVariant(QStringList{"a", "b"}) << builtIn;
    QTest::newRow("not UTF-8") << QVariant(QByteArray("\xff\xfe\x00\x01", 4)) << builtIn;
    // A line that is not UTF-8, a line with a control character and an empty line are dropped, and
    // the good lines kept in order.
    QTest::newRow("bad lines dropped, good kept")
        << QVariant(QByteArray("hh:mm\r\n\xff\r\nd\x01\r\n\r\ndddd\r\n"))
        << QStringList{"hh:mm", "dddd"};
    // Repeats are dropped regardless of case, keeping the first spelling.
    QTest::newRow("repeats dropped")
        << QVariant(TextLines::Join({"a", "A", "b", "a"})) << QStringList{"a", "b"};
    QTest::newRow("1000 entries cut to 10")
        << QVariant(TextLines::Join(Numbered(1000))) << Numbered(10);
    // A line longer than MaxEntryLength is dropped, so here nothing is left and the built-in
    // history is used.
    QTest::newRow("10 MB line") << QVariant(QByteArray(10 * 1024 * 1024, 'h')) << builtIn;
    QTest::newRow("10 MB line between good ones")
        << QVariant(QByteArray("t\r\n") + QByteArray(10 * 1024 * 1024, 'h') + "\r\ntt")
        << QStringList{"t", "tt"};
    // A line of exactly MaxEntryLength is still kept.
    QTest::newRow("longest entry kept")
        << QVariant(QByteArray(MaxEntryLength, 'd')) << QStringList{QString(MaxEntryLength, 'd')};
}

void TestFormatHistory::stored() {
    QFETCH(QVariant, value);
    QFETCH(QStringList, expected);
    QCOMPARE(FromStored(value), expected);

    // The same through the settings key, as the program reads it.
    QSettings key(m_dir.filePath(QStringLiteral("stored.ini")), QSettings::IniFormat);
    // Both rows and runs share one file, so the key is cleared before each row; a missing value is
    // simply not written.
    key.clear();
    if (value.isValid())
        key.setValue(StoredValue, value);
    key.sync();
    // A separate QSettings object reads the file as the program would at start.
    QSettings reread(key.fileName(), QSettings::IniFormat);
    QCOMPARE(FormatHistory(reread).entries(), expected);
}

void TestFormatHistory::writtenThrough() {
    const QString path = m_dir.filePath(QStringLiteral("through.ini"));
    // Reads the key through another QSettings object each time, as a later reader would see it.
    auto stored = [&path] {
        QSettings other(path, QSettings::IniFormat);
        return other.value(StoredValue);
    };

    QSettings key(path, QSettings::IniFormat);
    FormatHistory history(key);
    QCOMPARE(history.entries(), BuiltIn());
    QVERIFY(!stored().isValid()); // nothing changed, nothing written

    history.add(QStringLiteral("hh:mm"));
    // add writes the key at once, without a save call.
    QCOMPARE(stored().toByteArray(), TextLines::Join({"hh:mm", BuiltIn().first()}));

    for (const QString& format : Numbered(12))
        history.add(format);
    {
        QSettings reread(path, QSettings::IniFormat);
        QCOMPARE(FormatHistory(reread).entries(), history.entries());
        // After twelve more formats the stored history matches the one in memory and holds
        // MaxEntries entries.
        QCOMPARE(history.entries().size(), MaxEntries);
    }

    history.clear();
    QVERIFY(!stored().isValid()); // an empty history is not written: the next run starts built in
    history.add(QStringLiteral("t"));
    history.save();
    // Each stored line ends in CRLF, the last one included.
    QCOMPARE(stored().toByteArray(), QByteArray("t\r\n"));
}

QTEST_GUILESS_MAIN(TestFormatHistory)
#include "tst_formathistory.moc"
