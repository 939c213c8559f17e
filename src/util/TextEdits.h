#pragma once

#include <QString>

// Edits of a text by character. Each works on the text cut to MaxTextLength (util/ShortText.h).

// The text in upper case by the user's locale.
QString StrUpper(const QString& text);

// The text up to the first `ch` (with it when inclusive); the whole text when `ch` does not occur.
QString CopyBefore(const QString& text, QChar ch, bool inclusive);

// Repeats n times: cut the text to begin at the first `ch` (inclusive) or just after it. When `ch`
// does not occur the result is empty. Inclusive cuts land on `ch` again, so they cut only once.
QString FieldAfter(const QString& text, QChar ch, bool inclusive, int n);

// Every `from` replaced by `to` when enabled; the text unchanged otherwise.
QString ReplaceChar(const QString& text, QChar from, QChar to, bool enabled);

// The text without any character that occurs in `chars`.
QString StripChars(const QString& text, const QString& chars);
