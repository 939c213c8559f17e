/*
 * Checks how CommandLauncher turns one command line into an action. It may play a sound through
 * MediaPlayer, open a document, folder or address through the shell, start a program with its
 * words as literal arguments, or do nothing. Most rows run against RecordingSoundDevice and
 * RecordingShell, and their logs are compared with expected call lists. In runCommand the fake
 * shell is told which bare names resolve to which paths, which files are programs and how home
 * forms expand. Sounds live in m_folder, the program folder. Other files live in m_files, whose
 * name has a blank. The final test uses the real DesktopShell and a script to show that no shell
 * interprets the line.
 */
#include "media/CommandLauncher.h"
#include "media/MediaPlayer.h"
#include "platform/linux/DesktopShell.h"
#include "platform/null/RecordingShell.h"
#include "platform/null/RecordingSoundDevice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed open returns from this helper only and marks the running test as failed; the caller
// goes on.
void writeFile(const QString& path, const QByteArray& content = "x") {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// Paths in m_files hold a blank, so rows wrap them in double quotes to keep them one word.
QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// The shebang and the owner and group execute bits are what make the file start as a program.
void writeScript(const QString& path, const QByteArray& body) {
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup);
}

} // namespace

class TestCommandLauncher : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder; // the program folder, where bare sound names are looked up
    // QTemporaryDir replaces the XXXXXX; the blank before it is what forces quoting of every path
    // in this folder.
    QTemporaryDir m_files{QDir::tempPath() + QStringLiteral("/horvel files XXXXXX")};
    // What the shell finds for the bare name of a program.
    const QString m_tool = QStringLiteral("horvel-test-tool");
    // This path never exists on disk; only the fake shell returns it, and its blank shows that
    // arguments are passed apart from the program path.
    const QString m_toolPath = QStringLiteral("/opt/horvel test/bin/horvel-test-tool");
    // The home folder the fake shell spells out for ~/a.mp3.
    const QString m_home = QStringLiteral("/home/tester");

    QString file(const QString& name) const { return m_files.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid() && m_files.isValid());
        // Lower, upper and mixed-case extensions and a blank in a name, so bare-name lookup and
        // extension matching are both tried.
        for (const char* name : {"alarm.mp3", "ring.WAV", "a b.Mid"})
            writeFile(m_folder.filePath(QString::fromLatin1(name)));
        writeFile(file(QStringLiteral("tune.rmi")));
        writeFile(file(QStringLiteral("sound.wav.txt")));
        writeFile(file(QStringLiteral("notes.txt")));
        writeFile(file(QStringLiteral("song one.mp3")));
        writeFile(file(QStringLiteral("Bob's.wav")));
        QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("folder")));
        // An executable script whose name has a blank, listed as a program file in runCommand.
        writeScript(file(QStringLiteral("my tool")), "exit 0\n");
    }

    // The extension is taken from the last dot of the last path part and upper-cased; a dot only
    // in a folder name, no dot or an empty name gives an empty extension.
    void extension_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("extension");
        QTest::newRow("lower case") << "a/b.wav"
                                    << ".WAV";
        QTest::newRow("blank in the name") << "a b.Mid"
                                           << ".MID";
        QTest::newRow("dot in a folder only") << "sounds.d/chime"
                                              << "";
        QTest::newRow("last dot") << "sound.wav.txt"
                                  << ".TXT";
        QTest::newRow("none") << "xclock"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void extension() {
        QFETCH(QString, fileName);
        QFETCH(QString, extension);
        QCOMPARE(CommandLauncher::extension(fileName), extension);
    }

    // What each command line turns into, recorded by the fakes. The shell's answers about names
    // are in runCommand().
    void runCommand_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("soundCalls");
        QTest::addColumn<QStringList>("shellCalls");
        // Expected device log for a sound found in the program folder: the player closes, opens
        // the full path, then plays.
        const auto played = [this](const char* name) {
            return QStringList{QStringLiteral("close"),
                               QStringLiteral("open ") + m_folder.filePath(QLatin1String(name)),
                               QStringLiteral("play")};
        };
        const auto playedAt = [](const QString& path) {
            return QStringList{QStringLiteral("close"), QStringLiteral("open ") + path,
                               QStringLiteral("play")};
        };
        // Documents, folders and addresses reach the shell as a URL, so local paths appear as file
        // URLs.
        const auto opened = [](const QString& path) {
            return QStringList{QStringLiteral("open ") + QUrl::fromLocalFile(path).toString()};
        };
        QTest::newRow("mp3") << "alarm.mp3" << played("alarm.mp3") << QStringList();
        QTest::newRow("WAV") << "ring.WAV" << played("ring.WAV") << QStringList();
        QTest::newRow("quoted Mid") << "\"a b.Mid\"" << played("a b.Mid") << QStringList();
        // A sound name that is not in the program folder neither plays nor opens.
        QTest::newRow("missing sound") << "gone.wav" << QStringList() << QStringList();
        // The files' folder has a blank in its name, so their paths are quoted.
        QTest::newRow("rmi is a document")
            << quoted(file(QStringLiteral("tune.rmi"))) << QStringList()
            << opened(file(QStringLiteral("tune.rmi")));
        QTest::newRow("wav.txt is a document")
            << quoted(file(QStringLiteral("sound.wav.txt"))) << QStringList()
            << opened(file(QStringLiteral("sound.wav.txt")));
        // Unlike the sound paths further down, an unquoted document path with a blank runs
        // nothing.
        QTest::newRow("unquoted path with a blank")
            << file(QStringLiteral("notes.txt")) << QStringList() << QStringList();
        // Words after a document are dropped; the document is still opened.
        QTest::newRow("document with parameters")
            << quoted(file(QStringLiteral("notes.txt"))) + " -x" << QStringList()
            << opened(file(QStringLiteral("notes.txt")));
        QTest::newRow("folder") << quoted(file(QStringLiteral("folder"))) << QStringList()
                                << opened(file(QStringLiteral("folder")));
        QTest::newRow("web address") << "https://example.org/a?b=c" << QStringList()
                                     << QStringList{"open https://example.org/a?b=c"};
        QTest::newRow("mail address") << "mailto:someone@example.org" << QStringList()
                                      << QStringList{"open mailto:someone@example.org"};
        // The quoted program path is accepted because the fake shell lists it as a program file;
        // the log joins program and arguments with |, quotes removed.
        QTest::newRow("program by path")
            << quoted(file(QStringLiteral("my tool"))) + " -a \"b c\"" << QStringList()
            << QStringList{"start " + file(QStringLiteral("my tool")) + "|-a|b c"};
        // Leading blanks are skipped, and the bare name is resolved through the shell's name
        // lookup.
        QTest::newRow("program by name, leading blanks")
            << "  " + m_tool + " x" << QStringList() << QStringList{"start " + m_toolPath + "|x"};
        QTest::newRow("program alone after blanks")
            << "  " + m_tool << QStringList() << QStringList{"start " + m_toolPath};
        // A quote left open is refused: what the line meant is not known.
        QTest::newRow("unclosed quote before a program")
            << "\"" + m_tool << QStringList() << QStringList();
        QTest::newRow("unclosed single quote")
            << m_tool + " 'a b" << QStringList() << QStringList();
        // A sound as an argument goes to the program, spelled out from the home folder.
        QTest::newRow("player and a sound")
            << "mpg123 ~/a.mp3" << QStringList()
            << QStringList{"start /usr/bin/mpg123|" + m_home + "/a.mp3"};
        QTest::newRow("quoted sound after a program")
            << m_tool + " \"a b.Mid\"" << QStringList()
            << QStringList{"start " + m_toolPath + "|a b.Mid"};
        // A sound followed by an extra word is neither played nor started.
        QTest::newRow("sound and a word") << "alarm.mp3 x" << QStringList() << QStringList();
        QTest::newRow("single-quoted sound") << "'a b.Mid'" << played("a b.Mid") << QStringList();
        QTest::newRow("sound with an escaped blank")
            << "a\\ b.Mid" << played("a b.Mid") << QStringList();
        // Typed without quotes, the path of an existing sound still plays as a whole.
        QTest::newRow("unquoted sound path with blanks")
            << file(QStringLiteral("song one.mp3"))
            << playedAt(file(QStringLiteral("song one.mp3"))) << QStringList();
        QTest::newRow("unquoted sound path with an apostrophe")
            << file(QStringLiteral("Bob's.wav")) << playedAt(file(QStringLiteral("Bob's.wav")))
            << QStringList();
        // Single quotes keep a backslash as it is, double quotes allow \" as a quote, a backslash
        // outside quotes escapes the blank, and $HOME stays literal text.
        QTest::newRow("quotes and backslashes")
            << m_tool + " 'a b' \"c\\\"d\" e\\ f 'g\\h' \"$HOME\"" << QStringList()
            << QStringList{"start " + m_toolPath + "|a b|c\"d|e f|g\\h|$HOME"};
        // Only an unquoted word that begins with ~/ is expanded; the quoted one and the one with ~
        // inside pass unchanged.
        QTest::newRow("home form of every unquoted word")
            << m_tool + " ~/notes.txt \"~/notes.txt\" x~/notes.txt" << QStringList()
            << QStringList{"start " + m_toolPath + "|" + file(QStringLiteral("notes.txt")) +
                           "|~/notes.txt|x~/notes.txt"};
        QTest::newRow("quoted home form is a name")
            << "\"~/notes.txt\"" << QStringList() << QStringList();
        // A home form alone is expanded and then opened as a document.
        QTest::newRow("home folder")
            << "~/notes.txt" << QStringList() << opened(file(QStringLiteral("notes.txt")));
        QTest::newRow("not found") << "/no/such/program -x" << QStringList() << QStringList();
        // A drive-letter path is neither started nor opened.
        QTest::newRow("drive path")
            << "C:\\WINDOWS\\control.exe timedate.cpl" << QStringList() << QStringList();
        QTest::newRow("empty") << "" << QStringList() << QStringList();
        QTest::newRow("blanks only") << "   " << QStringList() << QStringList();
        QTest::newRow("lone quote") << "\"" << QStringList() << QStringList();
        QTest::newRow("unclosed quote") << "\"/no/such dir/x" << QStringList() << QStringList();
        // A 300-character path that names nothing runs nothing.
        QTest::newRow("300 characters")
            << u'/' + QString(299, u'a') << QStringList() << QStringList();
    }
    // Fresh fakes for every row, so no log carries over. The shell log lists all opens before all
    // starts, so order between the two kinds is not checked.
    void runCommand() {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, soundCalls);
        QFETCH(QStringList, shellCalls);
        RecordingSoundDevice device;
        MediaPlayer player(device, ProgramFolder(m_folder.filePath(QStringLiteral("horvel")),
                                                 m_folder.path(), m_folder.path(), {}));
        RecordingShell shell;
        shell.programsByName.insert(m_tool, m_toolPath);
        shell.programFiles << file(QStringLiteral("my tool"));
        shell.homePaths.insert(QStringLiteral("~/notes.txt"), file(QStringLiteral("notes.txt")));
        shell.homePaths.insert(QStringLiteral("~/a.mp3"), m_home + QStringLiteral("/a.mp3"));
        shell.programsByName.insert(QStringLiteral("mpg123"), QStringLiteral("/usr/bin/mpg123"));
        CommandLauncher launcher(player, shell);
        launcher.RunCommand(commandLine);

        QStringList shellLog;
        for (const QUrl& url : shell.opened)
            shellLog << QStringLiteral("open ") + url.toString();
        for (const RecordingShell::Start& s : shell.started)
            shellLog
                << (QStringList{QStringLiteral("start ") + s.program} + s.arguments).join(u'|');
        QCOMPARE(device.calls, soundCalls);
        QCOMPARE(shellLog, shellCalls);
    }

    // A refused line says why under the media category.
    void unclosedQuoteLogged() {
        // Info messages of the media category are turned on so the refusal is logged, and turned
        // off again after the call so later tests are not affected.
        QLoggingCategory::setFilterRules(QStringLiteral("horvel.media.info=true"));
        RecordingSoundDevice device;
        MediaPlayer player(device, ProgramFolder(m_folder.filePath(QStringLiteral("horvel")),
                                                 m_folder.path(), m_folder.path(), {}));
        RecordingShell shell;
        shell.programsByName.insert(m_tool, m_toolPath);
        CommandLauncher launcher(player, shell);
        // The test fails if this message is not seen, and the matched message does not reach the
        // output.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression("^command not run, a quote is left open: .*'a b"));
        QCOMPARE(launcher.RunCommand(m_tool + " 'a b"), CommandLauncher::Outcome::Nothing);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(shell.started.isEmpty());
    }

    // A real start: the program gets every word literally, and no shell ever sees the line.
    void startsProgramWithoutShell() {
        // The markers folder holds the files a shell would create if it ran the substitution or
        // the chained command.
        QTemporaryDir markers;
        QVERIFY(markers.isValid());
        const QString script = file(QStringLiteral("record args.sh"));
        // The script writes one argument per line to a part file and renames it, so args.txt only
        // appears once it is complete.
        writeScript(script,
                    "out=\"$(dirname \"$0\")/args\"\n"
                    "printf '%s\\n' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out.txt\"\n");
        const QString substituted = markers.filePath(QStringLiteral("substituted"));
        const QString chained = markers.filePath(QStringLiteral("chained"));
        // The line mixes a quoted argument, $HOME, a command substitution and a ; chain, each of
        // which a shell would act on.
        const QString commandLine =
            quoted(script) + " \"first arg\" $HOME $(touch " + substituted + ") ; touch " + chained;

        RecordingSoundDevice device;
        MediaPlayer player(device, ProgramFolder(m_folder.filePath(QStringLiteral("horvel")),
                                                 m_folder.path(), m_folder.path(), {}));
        DesktopShell shell;
        CommandLauncher launcher(player, shell);
        QCOMPARE(launcher.RunCommand(commandLine), CommandLauncher::Outcome::Started);

        const QString argsFile = file(QStringLiteral("args.txt"));
        // The program runs apart from the test, so the result file is waited for, for up to 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(argsFile), 30000);
        QFile f(argsFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Words are split only at blanks: "$(touch" and the marker path with its closing
        // parenthesis arrive as two separate words.
        const QStringList expected{"first arg", "$HOME", "$(touch", substituted + u')',
                                   ";",         "touch", chained};
        QCOMPARE(QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts), expected);
        // A shell would have run the substitution before the program and the chained command
        // right after it.
        QVERIFY(!QFileInfo::exists(substituted));
        // The short wait gives a chained command time to have run before its marker is checked.
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(chained));
        // Starting a program plays no sound.
        QVERIFY(device.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandLauncher)
#include "tst_commandlauncher.moc"
