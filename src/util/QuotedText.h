#pragma once

#include <QString>

// A text that begins with a double quote gives the quoted string: a doubled quote inside stands
// for one, anything after the closing quote is dropped, an unclosed quote runs to the end.
// Any other text is returned unchanged. Works on the text cut to MaxTextLength
// (util/ShortText.h).
QString Unquote(const QString& text);
