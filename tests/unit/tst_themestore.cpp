/*
 * Tests ThemeStore against a themes.ini kept in a fresh temporary folder for each test. Most tests
 * lay down raw bytes with writeFile, build a ThemeStore over folder(), then check names, read,
 * write and remove against the bytes read back with readFile. Data-driven tests pair a _data slot
 * that fills a QTest table with a slot that takes each row by QFETCH. The last tests point the
 * store at a separate shipped folder or at the source tree's resources, and compare the shipped
 * default theme with a fresh Settings.
 */
#include "settings/LookSettings.h"
#include "settings/Settings.h"
#include "themes/ThemeStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Registers LookSettings as a meta-type so it can be a column of the readValues table and be taken
// out by QFETCH.
Q_DECLARE_METATYPE(LookSettings)

class TestThemeStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sortedNames();
    void readValues_data();
    void readValues();
    void writeKeepsTheRestOfTheFile();
    void commentsKept_data();
    void commentsKept();
    void newThemeKeysInTableOrder();
    void fontStyleWritten_data();
    void fontStyleWritten();
    void remove();
    void refusedNames_data();
    void refusedNames();
    void unusableFileLeftUntouched_data();
    void unusableFileLeftUntouched();
    void fifoDoesNotBlock();
    void shippedFileCopiedOnWrite();
    void shippedDefaultIsTheFirstStartLook();
    void settingsRoundTrip();

private:
    // The data folder and the user folder given to ProgramFolder are both the temporary folder,
    // with a default-constructed layout, so the store reads and writes the one file that path()
    // names.
    QString path() const { return m_dir->filePath(QStringLiteral("themes.ini")); }
    ProgramFolder folder() const {
        return ProgramFolder(m_dir->filePath(QStringLiteral("horvel")), m_dir->path(),
                             m_dir->path(), {});
    }
    void writeFile(const QByteArray& data) const;
    QByteArray readFile() const;

    // Replaced by init before each test, which deletes the previous folder with its themes.ini, so
    // no test sees another's file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestThemeStore::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestThemeStore::writeFile(const QByteArray& data) const {
    QFile file(path());
    // WriteOnly truncates an existing file; a failed open fails the test but only returns from
    // this helper.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray TestThemeStore::readFile() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A look with every theme key set; the picture names hold a space and an '=', so a value must run
// to the end of its line and not be split again at '='.
static LookSettings sampleLook() {
    LookSettings look = LookSettings::themeDefaults();
    // 0x123456 is 1193046 and 0x00FF00 below is 65280, the decimal forms used in the file texts of
    // readValues and newThemeKeysInTableOrder.
    look.Color = 0x123456;
    look.FName = QStringLiteral("Liberation Serif");
    look.FColor = 0x00FF00;
    look.FSize = 20;
    look.FCharset = 0;
    look.FontStyle = 9;
    look.TimerStyle = 2;
    look.ShadowX = -3;
    look.ShadowY = 7;
    look.BGBitMapChecked = true;
    look.FGBitMapChecked = true;
    look.BGBitMapFileName = QStringLiteral("/pictures/back ground.png");
    look.FGBitMapFileName = QStringLiteral("/pictures/fore=ground.bmp");
    look.BStretch = true;
    look.FStretch = true;
    return look;
}

void TestThemeStore::sortedNames() {
    ThemeStore store(folder());
    QCOMPARE(store.names(), QStringList());
    // A key before any section is no theme, a section holding only a comment still counts, and the
    // list comes out sorted whatever order the file has.
    writeFile("Orphan=1\n[zeta]\nFSize=1\n[Alpha]\n; note\n[beta]\nColor=3\n");
    QCOMPARE(store.names(), QStringList({"Alpha", "beta", "zeta"}));
}

void TestThemeStore::readValues_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<LookSettings>("expected");

    const LookSettings defaults = LookSettings::themeDefaults();
    // A missing theme, like the empty name below, reads as the theme defaults rather than failing.
    QTest::newRow("no such theme") << QByteArray("[other]\nFSize=20\n") << "dark" << defaults;
    QTest::newRow("empty name") << QByteArray("[other]\nFSize=20\n") << "" << defaults;
    // The section is found whatever the case of the name: DARK reads [Dark], and every key of
    // sampleLook comes back.
    QTest::newRow("every value, name in other case")
        << QByteArray("[Dark]\nColor=1193046\nFName=Liberation Serif\nFColor=65280\nFSize=20\n"
                      "FCharset=0\nFontStyle=9\nTimerStyle=2\nShadowX=-3\nShadowY=7\n"
                      "BGBitMapChecked=1\nFGBitMapChecked=1\n"
                      "BGBitMapFileName=/pictures/back ground.png\n"
                      "FGBitMapFileName=/pictures/fore=ground.bmp\nBStretch=1\nFStretch=1\n")
        << "DARK" << sampleLook();
    // Only FSize=9 and BStretch=5 are usable, 5 counting as true; the word, empty and blank
    // values, the fraction, the number too big for an int and FStretch=yes each leave their field
    // at the default.
    LookSettings truths = defaults;
    truths.BStretch = true;
    truths.FSize = 9;
    QTest::newRow("malformed values give defaults, any integer is true")
        << QByteArray("[x]\nColor=blue\nFSize=9\nFColor=\nShadowX=1.5\nShadowY=99999999999\n"
                      "BStretch=5\nFStretch=yes\nTimerStyle= \n")
        << "x" << truths;
    // The ranges are those of the settings; the edges are inside.
    LookSettings above = defaults;
    above.FColor = -2147483393; // the last system colour
    above.ShadowY = 10;
    // Only FColor and ShadowY, at their upper edges, are taken; Color 16777216, FSize 501,
    // FCharset 256, FontStyle 16, TimerStyle 3 and ShadowX 11 each fall back.
    QTest::newRow("above the ranges give defaults")
        << QByteArray("[x]\nColor=16777216\nFColor=-2147483393\nFSize=501\nFCharset=256\n"
                      "FontStyle=16\nTimerStyle=3\nShadowX=11\nShadowY=10\n")
        << "x" << above;
    LookSettings below = defaults;
    below.FColor = 0;
    below.FSize = 1;
    below.ShadowX = -10;
    // FColor 0, FSize 1 and ShadowX -10 sit on their lower edges and are taken; the -1 values and
    // ShadowY at the lowest int fall back.
    QTest::newRow("below the ranges give defaults")
        << QByteArray("[x]\nColor=-1\nFColor=0\nFSize=1\nFCharset=-1\nFontStyle=-1\n"
                      "TimerStyle=-1\nShadowX=-10\nShadowY=-2147483648\n")
        << "x" << below;
}

void TestThemeStore::readValues() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(LookSettings, expected);
    writeFile(file);
    // operator== compares the whole look, so one field read wrongly fails the row.
    QVERIFY(ThemeStore(folder()).read(name) == expected);
}

void TestThemeStore::writeKeepsTheRestOfTheFile() {
    writeFile("; my themes\n\n[Other]\n; kept too\nFSize=20\n\n; the dark one\n[Dark]\n"
              "Note=mine\nFSize=10\n");
    ThemeStore store(folder());
    // The name in another case replaces the existing [Dark] section rather than adding a second
    // one.
    QCOMPARE(store.write(QStringLiteral("dARK"), sampleLook()), ThemeStore::Result::Done);

    const QString text = QString::fromUtf8(readFile());
    // Comments at the top, inside another section and just above [Dark], and the Note key the
    // store does not know, all survive the rewrite.
    for (const char* kept : {"; my themes", "; kept too", "; the dark one", "Note=mine"})
        QVERIFY2(text.contains(QLatin1String(kept)), kept);
    // Exactly one header of that name in any case, keeping the file's own spelling [Dark].
    QCOMPARE(text.count(QStringLiteral("[Dark]"), Qt::CaseInsensitive), 1);
    QVERIFY(text.contains(QStringLiteral("[Dark]")));
    QCOMPARE(store.names(), QStringList({"Dark", "Other"}));
    QVERIFY(store.read(QStringLiteral("Dark")) == sampleLook());
    QCOMPARE(store.read(QStringLiteral("Other")).FSize, 20);
}

void TestThemeStore::commentsKept_data() {
    QTest::addColumn<QByteArray>("file");
    // Comments at the start, between blank lines and after the last key, with both ';' and '#'
    // markers.
    QTest::newRow("only a comment") << QByteArray("; nothing yet\n");
    QTest::newRow("only comments with a blank line") << QByteArray("; one\n\n; two\n");
    QTest::newRow("blank line first") << QByteArray("\n; one\n\n; two\n");
    QTest::newRow("file comment, then a theme") << QByteArray("; file\n\n[a]\nFSize=1\n");
    QTest::newRow("comments after the last key") << QByteArray("[a]\nFSize=1\n\n; end\n# too\n");
}

// Writing, then removing the new theme, keeps every comment exactly once.
void TestThemeStore::commentsKept() {
    QFETCH(QByteArray, file);
    writeFile(file);
    ThemeStore store(folder());
    QCOMPARE(store.write(QStringLiteral("b"), LookSettings::themeDefaults()),
             ThemeStore::Result::Done);
    QCOMPARE(store.remove(QStringLiteral("b")), ThemeStore::Result::Done);
    const QByteArray text = readFile();
    // Each comment line of the input must appear exactly once afterwards, so the write and the
    // remove neither drop nor repeat any; a failure prints the whole file.
    const QList<QByteArray> lines = file.split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(';') || line.startsWith('#'))
            QVERIFY2(text.count(line) == 1, text.constData());
    }
}

void TestThemeStore::newThemeKeysInTableOrder() {
    ThemeStore store(folder());
    QCOMPARE(store.write(QStringLiteral("New one"), sampleLook()), ThemeStore::Result::Done);
    // Into a missing file a new theme goes as its header and then every key in a fixed order,
    // booleans as 1, the picture names unquoted.
    QCOMPARE(readFile(), QByteArray("[New one]\nColor=1193046\nFName=Liberation Serif\n"
                                    "FColor=65280\nFSize=20\nFCharset=0\nFontStyle=9\n"
                                    "TimerStyle=2\nShadowX=-3\nShadowY=7\nBGBitMapChecked=1\n"
                                    "FGBitMapChecked=1\nBGBitMapFileName=/pictures/back "
                                    "ground.png\nFGBitMapFileName=/pictures/fore=ground.bmp\n"
                                    "BStretch=1\nFStretch=1\n"));
}

void TestThemeStore::fontStyleWritten_data() {
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QByteArray>("line");
    // A bold font alone gives FontStyle 1; bold, italic and underline together give 7.
    QTest::newRow("bold") << false << false << QByteArray("FontStyle=1\n");
    QTest::newRow("bold italic underline") << true << true << QByteArray("FontStyle=7\n");
}

void TestThemeStore::fontStyleWritten() {
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QByteArray, line);
    QFont font(QStringLiteral("Liberation Sans"), 11);
    font.setBold(true);
    font.setItalic(italic);
    font.setUnderline(underline);
    LookSettings look = LookSettings::themeDefaults();
    // setFont derives FontStyle from the font's flags; the write must put that number in the file.
    look.setFont(font);
    QCOMPARE(ThemeStore(folder()).write(QStringLiteral("t"), look), ThemeStore::Result::Done);
    QVERIFY(readFile().contains(line));
}

void TestThemeStore::remove() {
    const QByteArray original("; top\n[a]\nFSize=1\n; about b\n[b]\nFSize=2\n[c]\nFSize=3\n");
    writeFile(original);
    ThemeStore store(folder());
    // Removing a theme that is not there succeeds and leaves the file byte for byte the same.
    QCOMPARE(store.remove(QStringLiteral("missing")), ThemeStore::Result::Done);
    QCOMPARE(readFile(), original);
    // Removal matches the name in any case; the themes around it and the top comment stay.
    QCOMPARE(store.remove(QStringLiteral("B")), ThemeStore::Result::Done);
    QCOMPARE(store.names(), QStringList({"a", "c"}));
    QVERIFY(readFile().contains("; top"));
    QCOMPARE(store.read(QStringLiteral("c")).FSize, 3);
}

void TestThemeStore::refusedNames_data() {
    QTest::addColumn<QString>("name");
    // Names the store refuses: empty, a blank at either end, a bracket, or a line break; a refused
    // write creates no file.
    QTest::newRow("empty") << "";
    QTest::newRow("leading blank") << " dark";
    QTest::newRow("trailing blank") << "dark ";
    QTest::newRow("closing bracket") << "da]rk";
    QTest::newRow("opening bracket") << "[dark";
    QTest::newRow("line break") << "da\nrk";
    QTest::newRow("carriage return") << "da\rrk";
}

void TestThemeStore::refusedNames() {
    QFETCH(QString, name);
    QVERIFY(!ThemeStore::isValidName(name));
    QCOMPARE(ThemeStore(folder()).write(name, LookSettings::themeDefaults()),
             ThemeStore::Result::InvalidName);
    QVERIFY(!QFileInfo::exists(path()));
    QVERIFY(!ThemeStore::describe(ThemeStore::Result::InvalidName).isEmpty());
}

void TestThemeStore::unusableFileLeftUntouched_data() {
    QTest::addColumn<QByteArray>("file");
    // Files the store will not use: a line that is no header, key or comment, bytes that are not
    // UTF-8, and a NUL byte.
    QTest::newRow("a line that is no ini line")
        << QByteArray("[a]\nFSize=1\nthis line is not a key\n");
    QTest::newRow("not UTF-8") << QByteArray("[a\xff\xfe]\nFSize=1\n");
    // The length 13 is given because the literal holds a NUL, where a constructor taking only a C
    // string would stop.
    QTest::newRow("a NUL byte") << QByteArray("[a]\nFSize=1\0\n", 13);
}

void TestThemeStore::unusableFileLeftUntouched() {
    QFETCH(QByteArray, file);
    writeFile(file);
    ThemeStore store(folder());
    // An unusable file reads like no file, and both changes return FileNotUsable, leaving the
    // bytes as they were.
    QCOMPARE(store.names(), QStringList());
    QVERIFY(store.read(QStringLiteral("a")) == LookSettings::themeDefaults());
    QCOMPARE(store.write(QStringLiteral("a"), sampleLook()), ThemeStore::Result::FileNotUsable);
    QCOMPARE(store.remove(QStringLiteral("a")), ThemeStore::Result::FileNotUsable);
    QCOMPARE(readFile(), file);
}

void TestThemeStore::fifoDoesNotBlock() {
    // A FIFO stands where the file should be; opening a FIFO for reading waits for a writer, so
    // the test would hang if the store opened it as a file.
    QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    ThemeStore store(folder());
    QCOMPARE(store.names(), QStringList());
    QVERIFY(store.read(QStringLiteral("a")) == LookSettings::themeDefaults());
    QCOMPARE(store.write(QStringLiteral("a"), sampleLook()), ThemeStore::Result::FileNotUsable);
    QCOMPARE(store.remove(QStringLiteral("a")), ThemeStore::Result::FileNotUsable);
    QVERIFY(!QFileInfo(path()).isFile());
}

// An installed copy reads the shipped file from the data folder and writes the user's own copy,
// even where it could write into the data folder, as when run by root.
void TestThemeStore::shippedFileCopiedOnWrite() {
    const QString shared = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    QFile shipped(QDir(shared).filePath(QStringLiteral("themes.ini")));
    QVERIFY(shipped.open(QIODevice::WriteOnly));
    shipped.write("[Shipped]\nFSize=18\n");
    shipped.close();
    // The user's folder is made by the first write.
    const QString user = m_dir->filePath(QStringLiteral("user/Horvel"));
    // With the Installed layout the shipped file is read from the data folder and the user's copy
    // goes to the user folder, which does not exist yet.
    ThemeStore store(ProgramFolder(m_dir->filePath(QStringLiteral("horvel")), shared, user,
                                   ProgramFolder::Layout::Installed));
    QCOMPARE(store.names(), QStringList({"Shipped"}));
    QCOMPARE(store.write(QStringLiteral("Mine"), sampleLook()), ThemeStore::Result::Done);
    // The write created the user's themes.ini; afterwards both themes are listed and the shipped
    // one still reads FSize 18.
    QVERIFY(QFileInfo(QDir(user).filePath(QStringLiteral("themes.ini"))).isFile());
    QCOMPARE(store.names(), QStringList({"Mine", "Shipped"}));
    QCOMPARE(store.read(QStringLiteral("Shipped")).FSize, 18);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), QByteArray("[Shipped]\nFSize=18\n"));
}

void TestThemeStore::shippedDefaultIsTheFirstStartLook() {
    const QString resources = qEnvironmentVariable("HORVEL_SOURCE_DIR") + "/resources";
    // HORVEL_SOURCE_DIR names the source tree; the user folder is the temporary one, so nothing is
    // written into the sources.
    ThemeStore store(ProgramFolder(resources + "/horvel", resources, m_dir->path(), {}));
    const QStringList names = store.names();
    QVERIFY(names.size() > 1);
    QVERIFY(names.contains(QStringLiteral("default")));
    // The shipped file must hold more than one theme, and its default must be the look a fresh
    // Settings starts with.
    QVERIFY(store.read(QStringLiteral("default")) == Settings().look);
}

void TestThemeStore::settingsRoundTrip() {
    Settings settings;
    settings.look = sampleLook();
    QVERIFY(settings.look == sampleLook());
    // Setting the look leaves other groups, here the window's time-and-date format, at a fresh
    // Settings' values.
    QCOMPARE(settings.window.TimeandDateFormat, Settings().window.TimeandDateFormat);
}

// QTEST_MAIN runs init before each private slot; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestThemeStore)
#include "tst_themestore.moc"
