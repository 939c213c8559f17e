/*
 * Checks SplitShellWords against a table of command lines, each row giving the expected words,
 * whether the line is refused, and whether /bin/sh should split it the same way. split() first
 * compares the result, as written by Written, with the row's words. For rows the shell should
 * agree with, it then spells each home-form word out under Home and requires SplitBySh to give the
 * same list. For refused rows, the shell must refuse the line too.
 */
#include "util/ShellWords.h"

#include <QProcess>
#include <QtTest>

namespace {

constexpr char Home[] = "/home/tester";

// Words as the table writes them: a home-form word marked with a leading '+'.
QStringList Written(const QList<ShellWord>& words) {
    QStringList result;
    for (const ShellWord& word : words)
        result << (word.homeForm ? QStringLiteral("+") : QString()) + word.text;
    return result;
}

// The same line split by the system's own shell, with patterns off and HOME at `Home`; the
// home-form words come back spelled out. None when the shell refuses the line.
std::optional<QStringList> SplitBySh(const QString& line) {
    QProcess sh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QLatin1String(Home));
    sh.setProcessEnvironment(env);
    // The line is pasted into the script itself, so the shell parses its quoting; set -f keeps
    // patterns such as "*" as they are, and each positional word is printed followed by a NUL so
    // that blanks and newlines inside a word survive.
    sh.start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), QStringLiteral("set -f; set -- ") + line +
                                        QStringLiteral("\nfor w; do printf '%s\\0' \"$w\"; done")});
    // A shell that hangs past ten seconds, crashes or exits non-zero (as on an unclosed quote)
    // counts as refusing the line.
    if (!sh.waitForFinished(10000) || sh.exitStatus() != QProcess::NormalExit || sh.exitCode() != 0)
        return std::nullopt;
    QStringList words = QString::fromUtf8(sh.readAllStandardOutput()).split(QChar(0));
    // Every word ends in a NUL, so splitting leaves one empty element after the last; dropping it
    // keeps real empty words, e.g. "\"\" x ''" gives "", "x", "" and then the trailing element,
    // which goes. Empty output splits to one element, which becomes no words.
    words.removeLast();
    return words;
}

} // namespace

class TestShellWords : public QObject {
    Q_OBJECT

private slots:
    void split_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words"); // "+" before a home-form word
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("asSh"); // the system's shell splits it the same way
        const auto row = [](const char* name, const QString& line, const QStringList& words) {
            QTest::newRow(name) << line << words << false << true;
        };
        // Where a shell does more: a newline ends its command, a backslash at the end of the
        // test's script would join the next line, and it knows other users' homes.
        const auto unlikeSh = [](const char* name, const QString& line, const QStringList& words) {
            QTest::newRow(name) << line << words << false << false;
        };
        const auto refused = [](const char* name, const QString& line) {
            // Refused rows expect no words and skip the agreement check, but split() still
            // requires the shell to refuse them.
            QTest::newRow(name) << line << QStringList() << true << false;
        };
        row("program and argument", "xclock -digital", {"xclock", "-digital"});
        row("leading blanks, program and argument", "   xclock -digital", {"xclock", "-digital"});
        row("leading and trailing blanks", "   xclock  ", {"xclock"});
        row("two blanks", "prog  -x", {"prog", "-x"});
        unlikeSh("tab and newline", "a\tb\nc", {"a", "b", "c"});
        row("empty", "", {});
        row("blanks only", "   ", {});
        row("double-quoted path with a blank", "\"/opt/text editor/edit\" notes.txt",
            {"/opt/text editor/edit", "notes.txt"});
        row("quote after blanks", "  \"a b\" c", {"a b", "c"});
        row("single quotes", "touch 'a b'", {"touch", "a b"});
        row("backslash in single quotes", "'a\\b' 'c\\'", {"a\\b", "c\\"});
        row("double quote in single quotes", "'say \"hi\"'", {"say \"hi\""});
        row("single quote in double quotes", "\"Bob's\"", {"Bob's"});
        row("escaped quote in double quotes", "\"a\\\"b\"", {"a\"b"});
        row("escaped backslash in double quotes", "\"a\\\\b\"", {"a\\b"});
        row("escaped dollar and backquote", "\"\\$x \\`y\\`\"", {"$x `y`"});
        row("other backslash in double quotes stays", "\"a\\nb\\'\"", {"a\\nb\\'"});
        row("line continuation in double quotes", "\"a\\\nb\"", {"ab"});
        row("escaped blank", "a\\ b c", {"a b", "c"});
        row("escaped quotes", "\\\"a \\'b", {"\"a", "'b"});
        row("escaped backslash", "a\\\\b", {"a\\b"});
        row("line continuation", "a\\\nb c", {"ab", "c"});
        unlikeSh("backslash at the end stays", "a\\", {"a\\"});
        // Outside quotes a backslash before an ordinary character is dropped and the character
        // kept, so the drive path loses every backslash.
        row("a drive path loses its backslashes", "C:\\WINDOWS\\control.exe timedate.cpl",
            {"C:WINDOWScontrol.exe", "timedate.cpl"});
        row("quotes join the text beside them", "a\"b c\"'d e'f", {"ab cd ef"});
        row("empty quotes as the program", "\"\" x", {"", "x"});
        row("empty quotes are a word", "\"\" x ''", {"", "x", ""});
        row("home folder", "~ ~/a.mp3", {"+~", "+~/a.mp3"});
        row("home form in an argument", "mpg123 ~/a.mp3", {"mpg123", "+~/a.mp3"});
        row("quoted tilde", "\"~/a\" '~' \\~/b", {"~/a", "~", "~/b"});
        row("tilde with quoted rest", "~\"/a\"", {"~/a"});
        unlikeSh("another user's home is not spelled out", "~root/a", {"~root/a"});
        row("tilde inside a word", "a~/b x=~/c", {"a~/b", "x=~/c"});
        // A 300-character word comes back whole, with no length limit on words.
        row("300 characters", u'/' + QString(299, u'a'), {u'/' + QString(299, u'a')});
        refused("unclosed double quote", "\"/opt/a b/edit notes.txt");
        refused("unclosed quote after blanks", "  \"a b");
        refused("lone double quote", "\"");
        refused("unclosed single quote", "touch 'a b");
        // The apostrophe opens a single quote that never closes.
        refused("apostrophe", "/home/me/Bob's song.mp3");
        // The backslash escapes the last double quote, so the quote opened at the start is never
        // closed.
        refused("escaped closing double quote", "\"a\\\"");
    }
    void split() {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QFETCH(bool, refused);
        QFETCH(bool, asSh);
        const std::optional<QList<ShellWord>> split = SplitShellWords(line);
        QCOMPARE(!split.has_value(), refused);
        if (refused) {
            QVERIFY(!SplitBySh(line)); // a shell refuses it too
            return;
        }
        QCOMPARE(Written(*split), words);
        if (!asSh)
            return;
        // The system's shell agrees, once the home forms are spelled out.
        QStringList spelled;
        for (const ShellWord& word : *split)
            spelled << (word.homeForm ? QLatin1String(Home) + word.text.mid(1) : word.text);
        QCOMPARE(SplitBySh(line), std::optional<QStringList>(spelled));
    }
};

QTEST_GUILESS_MAIN(TestShellWords)
#include "tst_shellwords.moc"
