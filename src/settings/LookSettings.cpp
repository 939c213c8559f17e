/*
 * Converts the clock's look between its stored integers and Qt objects. font() and setFont() map
 * the FontStyle bits to and from QFont's bold, italic, underline and strike-out flags, the colours
 * go through ColorValues, and equality compares every stored field, the character set included.
 */
#include "settings/LookSettings.h"

#include "settings/ColorValue.h"

#include <tuple>

namespace {

enum StyleBits { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

} // namespace

LookSettings LookSettings::themeDefaults() {
    LookSettings look;
    // Only the window colour and the size differ from the members' own defaults.
    look.Color = 0xFF0000;
    look.FSize = 14;
    return look;
}

QFont LookSettings::font() const {
    QFont f(FName);
    // A stored size of 0 or less still gives a valid 1-point font.
    f.setPointSize(qMax(1, FSize));
    // The default FontStyle of 3 sets bits 0 and 1, so bold and italic.
    f.setBold(FontStyle & Bold);
    f.setItalic(FontStyle & Italic);
    f.setUnderline(FontStyle & Underline);
    f.setStrikeOut(FontStyle & StrikeOut);
    return f;
}

void LookSettings::setFont(const QFont& f) {
    FName = f.family();
    // pointSize() is −1 for a font sized in pixels; the stored size then stays as it was.
    if (f.pointSize() > 0)
        FSize = f.pointSize();
    FontStyle = (f.bold() ? Bold : 0) | (f.italic() ? Italic : 0) |
                (f.underline() ? Underline : 0) | (f.strikeOut() ? StrikeOut : 0);
}

QColor LookSettings::fontColor() const {
    return ColorValues::ToQColor(FColor);
}

QColor LookSettings::borderColor() const {
    return ColorValues::ToQColor(Color);
}

bool LookSettings::operator==(const LookSettings& o) const {
    return std::tie(Color, FName, FColor, FSize, FCharset, FontStyle, TimerStyle, ShadowX, ShadowY,
                    BGBitMapChecked, BGBitMapFileName, BStretch, FGBitMapChecked, FGBitMapFileName,
                    FStretch, theme_id) ==
           std::tie(o.Color, o.FName, o.FColor, o.FSize, o.FCharset, o.FontStyle, o.TimerStyle,
                    o.ShadowX, o.ShadowY, o.BGBitMapChecked, o.BGBitMapFileName, o.BStretch,
                    o.FGBitMapChecked, o.FGBitMapFileName, o.FStretch, o.theme_id);
}
