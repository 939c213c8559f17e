#pragma once

#include <QList>
#include <QString>
#include <optional>

// One word of a command line.
struct ShellWord {
    QString text;
    // Begins with an unquoted "~" that is the whole word or followed by "/": the short form of
    // the home folder, for the caller to spell out.
    bool homeForm = false;
};

// Splits a command line into words the way a POSIX shell does for quotes and backslashes, and
// does nothing else: no variables, no commands, no patterns, no operators. Blanks (space, tab,
// newline) separate words. Single quotes keep everything up to the next one as it is. Double
// quotes do too, except that a backslash there escapes $ ` " \ and newline (a backslash before a
// newline removes both). Outside quotes a backslash keeps the next character as it is, a
// backslash before a newline removes both, and one at the very end stays. Quotes next to other
// text join it in one word; "" alone is an empty word. A quote left open gives no words at all.
std::optional<QList<ShellWord>> SplitShellWords(const QString& commandLine);
