#pragma once

#include <QColor>

// Colours as the settings and themes keep them: 0x00BBGGRR for a plain colour (red in the low
// byte), or 0x80000000 plus an index for one of the system's colours.
namespace ColorValues {

// A value the program writes: a plain colour (0 to 0xFFFFFF) or a system colour
// (0x80000000 to 0x800000FF, negative as an int).
bool IsColorValue(int value);
QColor ToQColor(int value);
// A plain colour; the system colours have no way back.
int FromQColor(const QColor& color);

} // namespace ColorValues
