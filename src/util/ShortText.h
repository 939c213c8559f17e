#pragma once

#include <QString>

// The length every text helper works within: texts are cut to it first, so their results never
// grow beyond it either.
constexpr int MaxTextLength = 255;

// The text cut to MaxTextLength characters, never splitting a surrogate pair.
QString ShortText(const QString& text);
