/*
 * Carries the clock's look between Settings, Qt's font and colour types, and comparisons. One
 * tuple of references to the fifteen members serves copying in, copying out and equality. The
 * Settings side is listed by hand, in the same order, in both directions.
 */
#include "themes/LookValues.h"

#include "settings/ColorValue.h"
#include "settings/Settings.h"

#include <tuple>

namespace {

enum StyleBits { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

// Every member once, so that copying and comparing cannot forget one.
template <typename Look> auto fields(Look& l) {
    return std::tie(l.Color, l.FName, l.FColor, l.FSize, l.FCharset, l.FontStyle, l.TimerStyle,
                    l.ShadowX, l.ShadowY, l.BGBitMapChecked, l.FGBitMapChecked, l.BGBitMapFileName,
                    l.FGBitMapFileName, l.BStretch, l.FStretch);
}

} // namespace

QFont LookValues::font() const {
    QFont f(FName);
    // QFont needs a positive point size, so a stored size of 0 or less draws at 1 point.
    f.setPointSize(qMax(1, FSize));
    f.setBold(FontStyle & Bold);
    f.setItalic(FontStyle & Italic);
    f.setUnderline(FontStyle & Underline);
    f.setStrikeOut(FontStyle & StrikeOut);
    return f;
}

void LookValues::setFont(const QFont& f) {
    FName = f.family();
    // A font sized in pixels reports -1 points; in that case the stored size is kept.
    if (f.pointSize() > 0)
        FSize = f.pointSize();
    // Rebuilt from the four flags alone, so any higher bits of the old value are dropped: bold
    // with underline gives 5.
    FontStyle = (f.bold() ? Bold : 0) | (f.italic() ? Italic : 0) |
                (f.underline() ? Underline : 0) | (f.strikeOut() ? StrikeOut : 0);
}

QColor LookValues::fontColor() const {
    return ColorValues::ToQColor(FColor);
}

QColor LookValues::borderColor() const {
    return ColorValues::ToQColor(Color);
}

LookValues LookValues::FromSettings(const Settings& s) {
    LookValues look;
    // The tuple assigns element by element in order, so this list has to match fields() member for
    // member.
    fields(look) =
        std::tie(s.Color, s.FName, s.FColor, s.FSize, s.FCharset, s.FontStyle, s.TimerStyle,
                 s.ShadowX, s.ShadowY, s.BGBitMapChecked, s.FGBitMapChecked, s.BGBitMapFileName,
                 s.FGBitMapFileName, s.BStretch, s.FStretch);
    return look;
}

void LookValues::storeInto(Settings& s) const {
    std::tie(s.Color, s.FName, s.FColor, s.FSize, s.FCharset, s.FontStyle, s.TimerStyle, s.ShadowX,
             s.ShadowY, s.BGBitMapChecked, s.FGBitMapChecked, s.BGBitMapFileName,
             s.FGBitMapFileName, s.BStretch, s.FStretch) = fields(*this);
}

bool LookValues::operator==(const LookValues& other) const {
    // Tuple equality compares every member, the file names and the carried character set included.
    return fields(*this) == fields(other);
}
