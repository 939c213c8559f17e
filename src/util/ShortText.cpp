/*
 * Cuts a text to MaxTextLength, one character shorter when the cut would leave a lone high
 * surrogate.
 */
#include "util/ShortText.h"

QString ShortText(const QString& text) {
    if (text.size() <= MaxTextLength)
        return text;
    int cut = MaxTextLength;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}
