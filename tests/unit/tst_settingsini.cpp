/*
 * Checks the program's own INI format, used as a QSettings format and through SettingsIni's Write
 * and Read, against QSettings::IniFormat. Writes must match byte for byte and reads value for
 * value. Each case goes through a fresh file in a temporary folder. written() lets QSettings store
 * the values and returns the file's bytes, and read() puts bytes into a file and collects every
 * key QSettings finds there.
 */
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsIni.h"

#include <QDateTime>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

using Values = QList<std::pair<QString, QVariant>>;
// Registers the list of name and value pairs as a metatype, so it can be a test column and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(Values)

// The settings file's own format against QSettings' IniFormat: the same values give the same
// bytes, and each reads the other's file (and files written by hand) to the same values.
class TestSettingsIni : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the paths handed out, so the n-th call yields fn.conf.
    int m_files = 0;

    // A file name never used before: QSettings keeps what it read of a file by its name.
    QString freshPath() { return m_dir.filePath(QStringLiteral("f%1.conf").arg(++m_files)); }

    // Writes the values in order with the given format and returns the file's bytes. It returns a
    // marker text instead if the sync reports an error or the file cannot be opened.
    QByteArray written(QSettings::Format format, const Values& values) {
        const QString path = freshPath();
        {
            QSettings key(path, format);
            for (const auto& [name, value] : values)
                key.setValue(name, value);
            key.sync();
            if (key.status() != QSettings::NoError)
                return "not written";
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read");
    }

    // Stores the bytes as a new file and reads back every key with the given format. It gives an
    // empty map if the bytes cannot all be written.
    QVariantMap read(QSettings::Format format, const QByteArray& bytes) {
        const QString path = freshPath();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        QSettings key(path, format);
        QVariantMap values;
        for (const QString& name : key.allKeys())
            values.insert(name, key.value(name));
        return values;
    }

    // Every byte value from 0 to 255 in order, then a tail that puts zero bytes next to a digit
    // and a letter.
    static QByteArray everyByte() {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        return bytes + "0\0a\0" + QByteArray(3, '\0') + "F";
    }

private slots:
    void sameBytesBothWays_data() {
        QTest::addColumn<Values>("values");
        QTest::newRow("plain text, numbers, truth") << Values{{"Options/Left", "5"},
                                                              {"Options/FName", "Liberation Sans"},
                                                              {"Options/n", 42},
                                                              {"Options/b", true},
                                                              {"Options/d", 0.1}};
        // Keys without a section sit beside sections spelled General and general. This compares
        // how each format names the group for keys that have no section.
        QTest::newRow("keys without a section and keys named General")
            << Values{{"Alarm", "x"}, {"General/x", "1"}, {"general/y", "2"}, {"zeta", "z"}};
        QTest::newRow("keys with spaces, slashes and other characters")
            << Values{{"Time & Date format", "1"},
                      {"a b/c d/e f", "2"},
                      {QStringLiteral("caf\u00e9/\u20ac \U0001F600"), "3"},
                      {"x%y=z;w", "4"},
                      {"Year1/Left", "1"}};
        QTest::newRow("text with quotes, commas, semicolons, lines and backslashes")
            << Values{{"q", "say \"hi\""},
                      {"c", "a, b"},
                      {"s", "a;b"},
                      {"e", "a=b"},
                      {"n", "one\ntwo\r\n"},
                      {"t", "tab\there"},
                      {"bs", "C:\\path\\"},
                      {"ctl", QString::fromLatin1("\x01\x1f\x7f")},
                      {"hex", "\x01"
                              "ab"}};
        // Texts starting with @ matter because that sign opens a typed value in this format. A
        // text that only looks like a typed value must come back as text.
        QTest::newRow("spaces at the ends, empty text, leading @")
            << Values{{"lead", " x"}, {"trail", "x "}, {"empty", ""},
                      {"at", "@x"},   {"atat", "@@x"}, {"fake", "@ByteArray(x)"}};
        QTest::newRow("non-ASCII text")
            << Values{{"u", QStringLiteral("caf\u00e9 \u20ac \U0001F600 \u00ff")}};
        // A zero character directly followed by other characters, so the way the zero is written
        // must not run into them.
        QTest::newRow("text with a zero character") << Values{{"z", QString(QChar(0)) + "1b"}};
        QTest::newRow("byte arrays") << Values{{"Alarm", everyByte()},
                                               {"empty", QByteArray()},
                                               {"comma", QByteArray("a,b;c=d")},
                                               {"Format_Items", QByteArray("a\r\nb\r\n")},
                                               {"zero then digit", QByteArray("\0"
                                                                              "1\xff"
                                                                              "A\x7f"
                                                                              "g",
                                                                              6)}};
        QTest::newRow("lists") << Values{{"l", QStringList{"a", "b, c", "@d", " e "}},
                                         {"none", QStringList{}},
                                         {"one", QStringList{"x"}},
                                         {"mixed", QVariantList{1, "s", QByteArray("b")}},
                                         {"single", QVariantList{7}}};
        QTest::newRow("other types")
            << Values{{"r", QRect(1, -2, 3, 4)},
                      {"sz", QSize(5, 6)},
                      {"p", QPoint(-7, 8)},
                      {"dt", QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC)},
                      {"date", QDate(2026, 12, 17)},
                      {"invalid", QVariant()}};
        // A key that is both a value and a group prefix (a/b and a/b/c), a dot in a group name,
        // and groups differing only in case.
        QTest::newRow("groups") << Values{
            {"a/b/c", "1"}, {"a/b", "2"}, {"a.b/c", "3"}, {"A/x", "4"}, {"b", "5"}};
    }
    // Four comparisons per row. The own format's bytes and SettingsIni::Write's bytes are each
    // checked against Qt's. Then the own reader and SettingsIni::Read are each checked against
    // Qt's reading of Qt's file.
    void sameBytesBothWays() {
        QFETCH(Values, values);
        const QByteArray qt = written(QSettings::IniFormat, values);
        const QByteArray own = written(SettingsFileFormat(), values);
        QCOMPARE(own, qt);

        // Write takes a SettingsMap, so the pairs are copied into one, which orders them by key.
        QSettings::SettingsMap map;
        for (const auto& [name, value] : values)
            map.insert(name, value);
        QCOMPARE(SettingsIni::Write(map), qt);

        const QVariantMap byQt = read(QSettings::IniFormat, qt);
        QCOMPARE(read(SettingsFileFormat(), qt), byQt);
        QCOMPARE(SettingsIni::Read(qt), byQt);
        // Qt's reading holds as many keys as were written, so no key was dropped, the invalid
        // variant included.
        QCOMPARE(byQt.size(), values.size());
    }

    // What a hand-edited file holds reads the same either way, as the program looks it up.
    void handWrittenFiles_data() {
        QTest::addColumn<QByteArray>("text");
        // Unquoted commas split a value into a list, including an empty item before or after a
        // comma.
        QTest::newRow("unquoted commas make a list") << QByteArray(
            "[Options]\nTimeandDateFormat=hh:mm, dd\nShadowX=1,2\nempty=,\nlast=a,\n");
        QTest::newRow("spaces, tabs and quotes")
            << QByteArray("[Options]\n  key  =  value  \nq= \"a b\" \nt=\ta\t\nmix=x \"y\" z\n");
        QTest::newRow("comments and blank lines")
            << QByteArray("; note\n\n[Options]\n;x=1\ny=2 ; trailing\n\n\nz=\"a;b\"\n");
        QTest::newRow("windows line ends and a byte order mark")
            << QByteArray("\xef\xbb\xbf[Options]\r\na=1\r\nb=2\r\n");
        // Escapes of every kind, known or not, with hex and octal runs of different lengths. They
        // end at a line end, or at the end of a file that has no final newline.
        QTest::newRow("escapes") << QByteArray(
            "v=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\ \\x41\\x4a4b \\101\\0 \\q \\xg\nlast=\\x41");
        QTest::newRow("line continued") << QByteArray("a=one\\\ntwo\nb=x\\\r\ny\n");
        QTest::newRow("raw UTF-8 and Latin-1 bytes")
            << QByteArray("t=caf\xc3\xa9 \xff\ns=@ByteArray(\xc3\xa9\xff)\n");
        // Raw UTF-8 sequences broken by an escape, a line end, a comma or a quote, and byte order
        // marks inside values. Both readers must decode the pieces alike.
        QTest::newRow("raw UTF-8 cut by escapes, quotes and commas")
            << QByteArray("a=x\xc3\\n\xa9z\nb=x\xc3\nc=\xa9z\nd=p\xc3,\xa9q\ne=\"\xc3\"\xa9\n"
                          "f=\xef\xbb\xbfx\ng=x\xef\xbb\xbf\n");
        QTest::newRow("raw UTF-8 in a key") << QByteArray("caf\xc3\xa9=1\n");
        // Percent escapes in keys and section names, both valid and malformed, including one that
        // spells General.
        QTest::newRow("escaped keys")
            << QByteArray("[a%20b]\nc\\d=1\n%U20AC=2\n%zz=3\n%4=4\n%U12=5\n[%General]\nx=6\n");
        // A section that appears twice and a key given twice, where both readers must settle on
        // the same value.
        QTest::newRow("section named twice, key named twice")
            << QByteArray("[s]\na=1\n[t]\nb=2\n[s]\na=3\nc=4\nc=5\n");
        QTest::newRow("odd sections")
            << QByteArray("[ spaced ]\na=1\n[no end\nb=2\n[]\nc=3\n[GENERAL]\nd=4\n");
        QTest::newRow("lines without a value") << QByteArray("[s]\njunk\na=1\n=2\n");
        QTest::newRow("values of other types")
            << QByteArray("r=@Rect(1 2 3 4)\ns=@Size(1 2)\np=@Point(3 4)\ni=@Invalid()\n"
                          "bad=@Rect(1 2)\nat=@@x\nl=@Invalid(), x\nstr=@String(a\\0b)\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void handWrittenFiles() {
        QFETCH(QByteArray, text);
        // Each read gets its own fresh file, so the own format cannot see anything QSettings kept
        // from the other reading.
        QCOMPARE(read(SettingsFileFormat(), text), read(QSettings::IniFormat, text));
    }

    // The alarm list's size: a 4 MB value of records, mostly zero bytes.
    void longBinaryValue() {
        // 10000 * 400 zero bytes plus 130000 bytes of label text and 38890 digits come to 4168890
        // bytes.
        QByteArray records;
        for (int i = 0; i < 10000; ++i)
            records += QByteArray("Alarm number ") + QByteArray::number(i) + QByteArray(400, '\0');
        const Values values{{"Alarm", records}, {"Options/Left", "5"}};
        const QByteArray qt = written(QSettings::IniFormat, values);
        QCOMPARE(written(SettingsFileFormat(), values), qt);
        // The reader is checked here only on the decoded value, compared with the records built
        // above.
        QCOMPARE(SettingsIni::Read(qt).value("Alarm").toByteArray(), records);
    }
};

QTEST_GUILESS_MAIN(TestSettingsIni)
#include "tst_settingsini.moc"
