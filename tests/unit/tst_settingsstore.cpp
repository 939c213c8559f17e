/*
 * Checks how SettingsStore loads and saves a Settings value in the INI file it opens in the user's
 * config folder. Two helpers support the tests: one turns every option field into a name=text line
 * for whole-set comparison, and one loads a store that holds a single raw value. init() empties
 * the store before each test. The cases cover defaults, each field's accepted range and fallback,
 * a full round trip, the line list kept as CR LF bytes, values the save does not own, the
 * run-at-logon entry and its quoting, and settings or lock paths that are FIFOs, folders or links.
 */
#include "FifoGuard.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/null/MemoryRunAtLogon.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsStore.h"

#include <QtTest>

// The test runner gives every test its own HOME and XDG folders, so the store's real location
// (an INI file in the user's config folder) is a fresh, empty one here.
class TestSettingsStore : public QObject {
    Q_OBJECT

    static QStringList allTexts(const Settings& s) {
        // One comparison of these lists covers every option field, and a failure shows the line of
        // the field that differs.
        QStringList texts;
        for (const SettingField& field : OptionFields())
            texts << field.name + u'=' + FieldText(field, s);
        return texts;
    }

    // Empties the store, puts the raw text under the options section, and loads. Every other field
    // then takes its default, so only the named field can differ.
    static Settings loadWith(const QString& name, const QString& text) {
        const auto key = SettingsStore::OpenKey();
        key->clear();
        key->setValue(SettingsStore::OptionsSection + u'/' + name, text);
        return SettingsStore::LoadSettings(*key);
    }

private slots:
    // Runs before every test, so values one test leaves behind cannot reach the next.
    void init() { SettingsStore::OpenKey()->clear(); }

    void storeLivesInTheUsersConfigFolder() {
        const QString file = SettingsStore::OpenKey()->fileName();
        // Built from XDG_CONFIG_HOME, so this also shows that the store follows that variable.
        QCOMPARE(file, qEnvironmentVariable("XDG_CONFIG_HOME") + "/VelmontDev/Timer.conf");
    }

    void emptyStoreGivesEveryDefault() {
        const Settings loaded = SettingsStore::LoadSettings(*SettingsStore::OpenKey());
        QCOMPARE(allTexts(loaded), allTexts(Settings{}));
        // An absent inet_time gives 12:00. Unreadable text gives 00:00:00 in the rows below.
        QCOMPARE(loaded.internet.inet_time, QTime(12, 0));
        QVERIFY(loaded.window.FormatItems.isEmpty());
        // 84 = 70 values + 14 hot keys. Adding or removing a field changes this count.
        QCOMPARE(OptionFields().size(), size_t(84)); // 70 values and HotKey0 to HotKey13
    }

    void singleValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loaded");
        // Any nonzero integer reads as true and prints back as 1.
        QTest::newRow("boolean 5 is true") << "HBeepEnabled"
                                           << "5"
                                           << "1";
        QTest::newRow("boolean -1 is true") << "PlayHalfHourly"
                                            << "-1"
                                            << "1";
        QTest::newRow("boolean 0") << "ShowTrayIcon"
                                   << "0"
                                   << "0";
        // Text that is not an integer leaves the field at its default, here true.
        QTest::newRow("boolean text gives default") << "ShowTrayIcon"
                                                    << "yes"
                                                    << "1";
        QTest::newRow("integer text gives default") << "ShadowX"
                                                    << "abc"
                                                    << "4";
        QTest::newRow("integer negative") << "ShadowX"
                                          << "-10"
                                          << "-10";
        // A plus sign is accepted, but leading blanks and a 0x prefix are not, so those rows fall
        // back to the default 12.
        QTest::newRow("integer with plus") << "FSize"
                                           << "+20"
                                           << "20";
        QTest::newRow("integer with blanks") << "FSize"
                                             << " 20"
                                             << "12";
        QTest::newRow("integer hexadecimal") << "FSize"
                                             << "0x14"
                                             << "12";
        // 2147483648 is INT_MAX + 1, out of int range, so the default 700 stays.
        QTest::newRow("integer too large") << "Left"
                                           << "2147483648"
                                           << "700";
        // INT_MIN is kept because it opens the accepted band of system colours, which runs up to
        // -2147483393 in the rows further down.
        QTest::newRow("integer smallest") << "CalFColor"
                                          << "-2147483648"
                                          << "-2147483648";
        QTest::newRow("empty integer") << "Top"
                                       << ""
                                       << "1";
        QTest::newRow("system colour") << "CalFColor"
                                       << "-2147483640"
                                       << "-2147483640";
        // A negative server_id falls back to 0.
        QTest::newRow("server_id negative") << "server_id"
                                            << "-3"
                                            << "0";
        QTest::newRow("server_id") << "server_id"
                                   << "4"
                                   << "4";
        // Every other number has a range; outside it, the default. Sizes, sums and shadows made
        // of these can neither overflow nor hide the clock.
        QTest::newRow("ShadowX huge") << "ShadowX"
                                      << "10000"
                                      << "4";
        QTest::newRow("ShadowX largest") << "ShadowX"
                                         << "2147483647"
                                         << "4";
        // ShadowX accepts -10 to 10 with default 4. FSize accepts 1 to 500 with default 12.
        QTest::newRow("ShadowX below") << "ShadowX"
                                       << "-11"
                                       << "4";
        QTest::newRow("ShadowX highest") << "ShadowX"
                                         << "10"
                                         << "10";
        QTest::newRow("ShadowY below") << "ShadowY"
                                       << "-1000000"
                                       << "4";
        QTest::newRow("FSize largest") << "FSize"
                                       << "2147483647"
                                       << "12";
        QTest::newRow("FSize zero") << "FSize"
                                    << "0"
                                    << "12";
        QTest::newRow("FSize highest") << "FSize"
                                       << "500"
                                       << "500";
        // 1440 minutes is one day, the longest snooze the rows accept. 0 and 1441 give the default
        // 10.
        QTest::newRow("SnoozeMinutes a day") << "SnoozeMinutes"
                                             << "1440"
                                             << "1440";
        QTest::newRow("SnoozeMinutes one") << "SnoozeMinutes"
                                           << "1"
                                           << "1";
        QTest::newRow("SnoozeMinutes zero") << "SnoozeMinutes"
                                            << "0"
                                            << "10";
        QTest::newRow("SnoozeMinutes over a day") << "SnoozeMinutes"
                                                  << "1441"
                                                  << "10";
        QTest::newRow("SnoozeMinutes text") << "SnoozeMinutes"
                                            << "5m"
                                            << "10";
        QTest::newRow("CalFSize negative") << "CalFSize"
                                           << "-5"
                                           << "10";
        QTest::newRow("Left largest") << "Left"
                                      << "2147483647"
                                      << "700";
        // Left and Top are held to the 16-bit range -32768 to 32767. One step past it gives the
        // defaults 700 and 1.
        QTest::newRow("Left lowest") << "Left"
                                     << "-32768"
                                     << "-32768";
        QTest::newRow("Top highest") << "Top"
                                     << "32767"
                                     << "32767";
        QTest::newRow("Top beyond") << "Top"
                                    << "32768"
                                    << "1";
        // Screen sizes must be positive and at most 32767. Outside that, the defaults are 1024 by
        // 768.
        QTest::newRow("screen width smallest") << "ScreenResolution.x"
                                               << "-2147483648"
                                               << "1024";
        QTest::newRow("screen height zero") << "ScreenResolution.y"
                                            << "0"
                                            << "768";
        QTest::newRow("screen width highest") << "ScreenResolution.x"
                                              << "32767"
                                              << "32767";
        // Anchor stops at 3, and 4 gives the default 2.
        QTest::newRow("Anchor 3") << "Anchor"
                                  << "3"
                                  << "3";
        QTest::newRow("Anchor 4") << "Anchor"
                                  << "4"
                                  << "2";
        QTest::newRow("FontStyle 16") << "FontStyle"
                                      << "16"
                                      << "3";
        QTest::newRow("HBeepInterval 21") << "HBeepInterval"
                                          << "21"
                                          << "0";
        QTest::newRow("port 65536") << "port"
                                    << "65536"
                                    << "37";
        QTest::newRow("inet_timeout negative") << "inet_timeout"
                                               << "-1"
                                               << "5000";
        // TInterval stops at 5 with default 1. The round trip below keeps 0.
        QTest::newRow("TInterval out of range") << "TInterval"
                                                << "6"
                                                << "1";
        QTest::newRow("TInterval highest") << "TInterval"
                                           << "5"
                                           << "5";
        // TimerPriority's default is 3. The round trip keeps 6, while 7 and -1 are refused.
        QTest::newRow("TimerPriority out of range") << "TimerPriority"
                                                    << "7"
                                                    << "3";
        QTest::newRow("TimerPriority negative") << "TimerPriority"
                                                << "-1"
                                                << "3";
        // inet_time takes hours and minutes, with optional seconds, on a 24-hour clock or with AM
        // or PM. What cannot be read becomes 00:00:00.
        QTest::newRow("inet_time not a time") << "inet_time"
                                              << "noon"
                                              << "00:00:00";
        QTest::newRow("inet_time 24-hour") << "inet_time"
                                           << "7:05"
                                           << "07:05:00";
        QTest::newRow("inet_time with seconds") << "inet_time"
                                                << "23:59:58"
                                                << "23:59:58";
        QTest::newRow("inet_time PM") << "inet_time"
                                      << "7:30 PM"
                                      << "19:30:00";
        // 12 AM is the first hour of the day, so 12:15 AM reads as 00:15:00.
        QTest::newRow("inet_time 12 AM") << "inet_time"
                                         << "12:15 AM"
                                         << "00:15:00";
        QTest::newRow("inet_time out of range") << "inet_time"
                                                << "25:00"
                                                << "00:00:00";
        QTest::newRow("string kept") << "FName"
                                     << "DejaVu Sans"
                                     << "DejaVu Sans";
        QTest::newRow("empty string kept") << "theme_id"
                                           << ""
                                           << "";
        // Text fields keep their commas, and the comma here does not split the value into a list.
        QTest::newRow("format with comma") << "TimeandDateFormat"
                                           << "mmm d, yyy"
                                           << "mmm d, yyy";
        // A hot key is a 16-bit integer. A key name such as F12 is not read and gives 0.
        QTest::newRow("hotkey") << "HotKey6"
                                << "24699"
                                << "24699";
        QTest::newRow("hotkey malformed") << "HotKey13"
                                          << "F12"
                                          << "0";
        // The addresses: anything that is not one of its kind reads as the default.
        const struct {
            // Row name, field name, raw stored text, and the text expected after loading.
            const char* row;
            const char* name;
            const char* stored;
            const char* loaded;
        } addresses[] = {
            {"mail", "AuthorMail", "me@mail.example.net", "me@mail.example.net"},
            {"mail empty", "AuthorMail", "", "horvel@example.org"},
            {"mail without domain", "AuthorMail", "me@localhost", "horvel@example.org"},
            {"mail with a header", "AuthorMail", "me@example.net?attach=/etc/passwd",
             "horvel@example.org"},
            {"mail with a blank", "AuthorMail", "me @example.net", "horvel@example.org"},
            {"site", "AuthorSite", "http://example.net/horvel", "http://example.net/horvel"},
            {"site empty", "AuthorSite", "", "https://horvel.example.org/"},
            {"site file", "AuthorSite", "file:///etc/passwd", "https://horvel.example.org/"},
            {"site javascript", "AuthorSite", "javascript:alert(1)", "https://horvel.example.org/"},
            {"site with password", "AuthorSite", "https://a:b@example.net/",
             "https://horvel.example.org/"},
            {"server host", "UpdateServer", "updates.example.net", "updates.example.net"},
            {"server with port", "UpdateServer", "127.0.0.1:8080", "127.0.0.1:8080"},
            {"server https", "UpdateServer", "https://updates.example.net",
             "https://updates.example.net"},
            {"server empty", "UpdateServer", "", ""},
            {"server ftp", "UpdateServer", "ftp://updates.example.net", ""},
            {"server with path", "UpdateServer", "updates.example.net/x", ""},
            {"server with blank", "UpdateServer", "updates example", ""},
            {"user", "UpdateUser", "someone", "someone"},
            {"password", "UpdatePassword", "p:w@d", "p:w@d"},
        };
        // Mail needs a dotted domain and no query or blank. Sites must be http or https without a
        // user and password. The update server is a host with an optional port or an https
        // address; a path, a blank or another scheme empties it, and an empty server stays empty.
        // User and password are kept as given.
        for (const auto& a : addresses)
            QTest::newRow(a.row) << a.name << a.stored << a.loaded;
        // Colours, character sets, styles, schedules and shortcut words: every value the program
        // writes, and nothing past it.
        const struct {
            const char* row;
            const char* name;
            const char* stored;
            const char* loaded;
        } ranges[] = {
            {"colour white", "FColor", "16777215", "16777215"},
            {"colour beyond white", "Color", "16777216", "0"},
            {"colour -1", "Color", "-1", "0"},
            {"last system colour", "CalFColor", "-2147483393", "-2147483393"},
            {"beyond the system colours", "CalFColor", "-2147483392", "-2147483640"},
            {"charset 255", "FCharset", "255", "255"},
            {"charset 256", "FCharset", "256", "1"},
            {"charset negative", "CalFCharset", "-1", "1"},
            {"TimerStyle shadow", "TimerStyle", "2", "2"},
            {"TimerStyle 3", "TimerStyle", "3", "0"},
            {"inet_when monthly", "inet_when", "3", "3"},
            {"inet_when 4", "inet_when", "4", "0"},
            {"inet_when negative", "inet_when", "-1", "0"},
            {"hotkey every flag", "HotKey0", "65535", "65535"},
            {"hotkey beyond 16 bits", "HotKey1", "65536", "0"},
            {"hotkey negative", "HotKey2", "-1", "0"},
        };
        // Colours run 0 to 16777215 or through the system band. Outside them, Color falls back to
        // 0 and CalFColor to -2147483640. Character sets accept up to 255 with default 1,
        // TimerStyle 0 to 2, inet_when 0 to 3, and hot keys 0 to 65535, with the default 0 for
        // each.
        for (const auto& r : ranges)
            QTest::newRow(r.row) << r.name << r.stored << r.loaded;
    }
    void singleValues() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, loaded);
        const Settings s = loadWith(name, stored);
        // Finds the field by name. A misspelt row name then fails at the QVERIFY instead of
        // dereferencing the end iterator.
        const auto field = std::find_if(OptionFields().begin(), OptionFields().end(),
                                        [&](const SettingField& f) { return f.name == name; });
        QVERIFY(field != OptionFields().end());
        QCOMPARE(FieldText(*field, s), loaded);
    }

    // A hand-edited file with an unquoted comma is read back as the text it was.
    void handEditedListValue() {
        const QString file = SettingsStore::OpenKey()->fileName();
        // The config folder may not exist yet. The file is written by hand, without QSettings.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Options]\nTimeandDateFormat=hh:mm, dd\nShadowX=1,2\n");
        f.close();
        const Settings s = SettingsStore::LoadSettings(*SettingsStore::OpenKey());
        QCOMPARE(s.window.TimeandDateFormat, QString("hh:mm, dd"));
        // The comma makes 1,2 a list that is not an integer, so ShadowX keeps its default 4. The
        // format text is joined back as it was.
        QCOMPARE(s.look.ShadowX, 4);
    }

    void roundTrip() {
        Settings s;
        s.window.Left = -20;
        s.window.Top = 3000;
        s.window.Anchor = 3;
        s.window.Locked = true;
        s.general.ShowTrayIcon = false;
        // Quotes, an equals sign, a percent sign and slashes, all of which the file must store and
        // restore unchanged.
        s.window.TimeandDateFormat = "hh'h'mm \"x\" d/m/y = 100%";
        s.look.FName = "Liberation Serif";
        s.look.FColor = 0x123456;
        // A value inside the system colour band.
        s.calendar.CalFColor = -2147483643;
        s.window.TInterval = 0;
        s.general.TimerPriority = 6;
        s.chimes.FileName1 = "/tmp/a b/chime.wav";
        // The last hot key sets bit 15: 0x8000 | 65 = 32833, still inside the 16-bit range.
        s.hotkeys.HotKeyTable = {1, 2, 3, 4, 5, 6, 24699, 8, 9, 10, 11, 12, 13, 0x8000 | 65};
        s.general.StartWithWindows = false;
        s.internet.server = "time.example.test";
        s.internet.server_id = 2;
        s.internet.port = 3737;
        s.internet.inet_time = QTime(18, 45, 10);
        s.look.theme_id = "Dark & bold";
        // An empty item and non-ASCII text test the CR LF joining of the line list and its
        // encoding.
        s.window.FormatItems = {"hh:mm", "", "dddd, d mmmm yyy", "ünïcödé"};
        MemoryRunAtLogon run;
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, run, "/opt/horvel/horvel");
        const Settings loaded = SettingsStore::LoadSettings(*SettingsStore::OpenKey());
        QCOMPARE(allTexts(loaded), allTexts(s));
        QCOMPARE(loaded.window.FormatItems, s.window.FormatItems);
        QCOMPARE(loaded.internet.inet_time, s.internet.inet_time);
    }

    void formatItemsLineEnds_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("lines");
        // CR, LF and CR LF each end one line, and a final line end adds no empty item.
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty line") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        // LF then CR is not one line end. LF closes a, CR closes an empty line, and b follows.
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // A lone line end still gives one empty item, while an absent value gives an empty list.
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    }
    void formatItemsLineEnds() {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, lines);
        // The bytes go straight under the value's key, as another writer might leave them, not
        // through SaveSettings.
        SettingsStore::OpenKey()->setValue(SettingsStore::FormatItemsValue, stored);
        QCOMPARE(SettingsStore::LoadSettings(*SettingsStore::OpenKey()).window.FormatItems, lines);
    }

    void formatItemsSavedWithCrLfOrNotAtAll() {
        Settings s;
        MemoryRunAtLogon run;
        s.window.FormatItems = {"a", "b"};
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, run, "/x");
        // Every item is followed by CR LF, the last one too: a and b become a\r\nb\r\n.
        QCOMPARE(SettingsStore::OpenKey()->value(SettingsStore::FormatItemsValue).toByteArray(),
                 QByteArray("a\r\nb\r\n"));
        s.window.FormatItems.clear();
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, run, "/x");
        // An empty list removes the key instead of storing an empty value.
        QVERIFY(!SettingsStore::OpenKey()->contains(SettingsStore::FormatItemsValue));
    }

    // The save keeps values it does not own, such as the lists other windows write.
    void saveKeepsOtherValues() {
        // A top-level value outside the options section, written before the save and expected to
        // be unchanged after it.
        SettingsStore::OpenKey()->setValue("Servers", QByteArray("a\r\n"));
        MemoryRunAtLogon run;
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), Settings{}, run, "/x");
        QCOMPARE(SettingsStore::OpenKey()->value("Servers").toByteArray(), QByteArray("a\r\n"));
    }

    void runEntryFollowsStartWithWindows() {
        XdgAutostart autostart;
        // The entry lies in the autostart folder under XDG_CONFIG_HOME, named after the
        // application in lower case.
        const QString entry = XdgAutostart::entryPath("Horvel");
        QVERIFY(entry.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
        QVERIFY(entry.endsWith("/horvel.desktop"));

        Settings s; // StartWithWindows defaults to on, so the first save creates the entry
        // A path with blanks and a percent sign. The Exec line quotes the path and doubles the
        // percent sign.
        const QString exe = "/opt/my clock/100%/horvel";
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, autostart, exe);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("\nExec=\"/opt/my clock/100%%/horvel\"\n"), qPrintable(text));
        QVERIFY(text.contains("\nName=Horvel\n"));
        file.close();

        // Saving again while the entry exists keeps it in place.
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, autostart, exe); // rewritten
        QVERIFY(autostart.exists("Horvel"));
        s.general.StartWithWindows = false;
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, autostart, exe);
        // Turning StartWithWindows off and saving deletes the entry file.
        QVERIFY(!QFile::exists(entry));
    }

    void execLineQuoting() {
        QCOMPARE(XdgAutostart::execLine("/usr/bin/horvel"), QString("\"/usr/bin/horvel\""));
        // Inside the quotes, each quote, dollar sign, backquote and backslash gets a backslash.
        // The file's string escaping then doubles every backslash, so a quote is written as \\\"
        // and one backslash as four.
        QCOMPARE(XdgAutostart::execLine("/a\"b$c`d\\e"),
                 QString("\"/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e\""));
    }

    // A settings file that is not a regular file is neither read (a FIFO would block for good)
    // nor replaced by a save: the values are the defaults, and the file stays what it was.
    void fileThatIsNoRegularFile_data() {
        QTest::addColumn<QString>("file");   // in the config folder
        QTest::addColumn<QString>("target"); // what it links to, or empty
        QTest::newRow("fifo") << "VelmontDev/Timer.conf"
                              << "";
        QTest::newRow("link to a fifo") << "VelmontDev/Timer.conf"
                                        << "fifo";
        QTest::newRow("link to a folder") << "VelmontDev/Timer.conf"
                                          << "folder";
        QTest::newRow("shared file a fifo") << "VelmontDev.conf"
                                            << "";
    }
    void fileThatIsNoRegularFile() {
        QFETCH(QString, file);
        QFETCH(QString, target);
        // The FIFO and the folder live in this temporary folder and are removed with it.
        const QTemporaryDir dir(qEnvironmentVariable("HORVEL_TEST_ROOT") + "/odd-XXXXXX");
        const QString fifo = dir.filePath("fifo");
        QVERIFY(MakeFifo(fifo));
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + u'/' + file;
        // Clears anything left at the path, so MakeFifo or the link can create it.
        QFile::remove(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QString linked = dir.filePath(target);
        // An empty target puts a FIFO at the settings path itself. Otherwise the path becomes a
        // symbolic link to the FIFO or the folder.
        QVERIFY(target.isEmpty() ? MakeFifo(path) : QFile::link(linked, path));
        const auto removeIt = qScopeGuard([&] { QFile::remove(path); }); // init() opens it

        Settings loaded;
        MemoryRunAtLogon runAtLogon;
        // The FIFO passed is either the path itself or the one in the temporary folder. Load and
        // save both run inside the call.
        QVERIFY(ReturnsWithoutWriter(target.isEmpty() ? path : fifo, [&] {
            loaded = SettingsStore::LoadSettings(*SettingsStore::OpenKey());
            SettingsStore::SaveSettings(*SettingsStore::OpenKey(), loaded, runAtLogon, "horvel");
        }));
        // Nothing was read, so every field holds its default.
        QCOMPARE(allTexts(loaded), allTexts(Settings{}));
        const QFileInfo info(path);
        // The path is still not a regular file, and it is still a link pointing to the same place
        // where it was one. The save replaced nothing.
        QVERIFY(!info.isFile());
        QCOMPARE(info.isSymLink(), !target.isEmpty());
        if (!target.isEmpty())
            QCOMPARE(info.symLinkTarget(), linked);
        // The FIFO behind a link was not turned into a regular file either.
        QVERIFY(!QFileInfo(fifo).isFile());
    }

    // A lock companion that is not a regular file is never waited for: the key is the stand-in,
    // and the real settings file keeps every byte.
    void lockThatIsNoRegularFile_data() {
        QTest::addColumn<bool>("fifo"); // or else a folder
        QTest::newRow("fifo") << true;
        QTest::newRow("folder") << false;
    }
    void lockThatIsNoRegularFile() {
        QFETCH(bool, fifo);
        // The real file holds Top=77, so either a load that read it or a save that wrote Top=5
        // would show.
        const QString path = SettingsStore::OpenKey()->fileName();
        const QByteArray bytes = "[Options]\nTop=77\n";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The lock companion sits beside the settings file, with .lock added to its name.
        const QString lock = path + QStringLiteral(".lock");
        QVERIFY(fifo ? MakeFifo(lock) : QDir().mkdir(lock));
        // Removes the FIFO or, if that fails, the folder.
        const auto removeIt = qScopeGuard([&] { QFile::remove(lock) || QDir().rmdir(lock); });

        Settings loaded;
        MemoryRunAtLogon runAtLogon;
        // Ends any wait on the lock. A non-blocking open for writing releases a reader blocked
        // opening the FIFO; with no reader, the open fails and there is nothing to close. Removing
        // the folder handles the other case.
        const auto release = [&] {
            if (fifo) {
                const int fd = ::open(QFile::encodeName(lock).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            } else {
                QDir().rmdir(lock);
            }
        };
        QVERIFY(ReturnsBeforeRelease(
            [&] {
                SettingsStore::OpenKey()->clear(); // the stand-in outlives one case
                loaded = SettingsStore::LoadSettings(*SettingsStore::OpenKey());
                Settings changed = loaded;
                changed.window.Top = 5;
                SettingsStore::SaveSettings(*SettingsStore::OpenKey(), changed, runAtLogon,
                                            "horvel");
            },
            release));
        // The load saw nothing of the real file's Top=77, so every field is at its default.
        QCOMPARE(allTexts(loaded), allTexts(Settings{}));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The save of Top=5 left the real file exactly as written.
        QCOMPARE(f.readAll(), bytes);
        const QFileInfo info(lock);
        // The lock still exists, and it is still not a regular file.
        QVERIFY(info.exists() && !info.isFile());
    }

    // A link to a regular file is read and written through.
    void linkToRegularFile() {
        // The real file lives outside the config folder, and the settings path becomes a symbolic
        // link to it.
        const QTemporaryDir dir(qEnvironmentVariable("HORVEL_TEST_ROOT") + "/linked-XXXXXX");
        const QString real = dir.filePath("real.conf");
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Options]\nTop=77\n");
        f.close();
        const QString path = SettingsStore::OpenKey()->fileName();
        QFile::remove(path);
        QVERIFY(QFile::link(real, path));

        Settings s = SettingsStore::LoadSettings(*SettingsStore::OpenKey());
        // Top=77 was read through the link.
        QCOMPARE(s.window.Top, 77);
        s.window.Left = 5;
        MemoryRunAtLogon runAtLogon;
        SettingsStore::SaveSettings(*SettingsStore::OpenKey(), s, runAtLogon, "horvel");
        // After the save the path is still a link, so the write went to the target and did not
        // replace the link.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QSettings(real, QSettings::IniFormat).value("Options/Left").toString(), "5");
        // Removes the link so that later tests find no file at the settings path.
        QVERIFY(QFile::remove(path));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
