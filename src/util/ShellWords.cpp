/*
 * Splits a command line into words in a single left-to-right scan that follows POSIX shell rules
 * for quotes and backslashes. Two flags track the word being built. atStart marks that none of its
 * characters has been read yet, so the tilde check runs once per word. started marks that the word
 * exists, so an empty "" still becomes a word. A blank closes the current word, and a quote left
 * open aborts the whole split.
 */
#include "util/ShellWords.h"

#include <utility>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// What a backslash escapes inside double quotes; before anything else it stays.
bool EscapableInDoubleQuotes(QChar c) {
    return c == u'$' || c == u'`' || c == u'"' || c == u'\\' || c == u'\n';
}

} // namespace

std::optional<QList<ShellWord>> SplitShellWords(const QString& line) {
    QList<ShellWord> words;
    ShellWord word;
    bool atStart = true;  // nothing of the next word read yet
    bool started = false; // the word exists, even when it is an empty ""
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (IsBlank(c)) {
            if (started)
                words.append(std::exchange(word, ShellWord()));
            started = false;
            atStart = true;
            continue;
        }
        // This runs before the atStart check, so a continuation at the start of a word neither
        // begins the word nor hides a following "~" from that check.
        if (c == u'\\' && i + 1 < n && line.at(i + 1) == u'\n') {
            ++i; // a line continuation is removed before words are made
            continue;
        }
        if (atStart) {
            // Worked: "~" and "~/x" set homeForm, while "~user" does not, and in "a~" the check
            // runs on the "a" instead.
            const bool homeEnds = i + 1 == n || IsBlank(line.at(i + 1)) || line.at(i + 1) == u'/';
            word.homeForm = c == u'~' && homeEnds;
            atStart = false;
        }
        started = true;
        if (c == u'\'') {
            // Everything up to the next single quote is copied as it is, backslashes included, and
            // i is left on the closing quote.
            const qsizetype close = line.indexOf(u'\'', i + 1);
            if (close < 0)
                return std::nullopt;
            word.text += QStringView(line).sliced(i + 1, close - i - 1);
            i = close;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i == n)
                    return std::nullopt;
                const QChar q = line.at(i);
                if (q == u'"')
                    break;
                if (q == u'\\' && i + 1 < n && EscapableInDoubleQuotes(line.at(i + 1))) {
                    ++i;
                    // An escaped newline inside double quotes disappears together with its
                    // backslash, while any other escape keeps just the escaped character.
                    if (line.at(i) != u'\n')
                        word.text += line.at(i);
                } else {
                    word.text += q;
                }
            }
        } else if (c == u'\\' && i + 1 < n) {
            // This is reached only when a character follows, so a backslash at the very end falls
            // through to the last branch and is kept.
            word.text += line.at(++i);
        } else {
            word.text += c;
        }
    }
    // The last word has no blank after it to close it.
    if (started)
        words.append(word);
    return words;
}
