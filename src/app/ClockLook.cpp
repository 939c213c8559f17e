#include "ClockLook.h"

#include "ColorValue.h"

QFont ClockFontFromSettings(const Settings& s) {
    QFont font(s.FName);
    font.setPointSize(qMax(1, s.FSize));
    font.setBold(s.FontStyle & 1);
    font.setItalic(s.FontStyle & 2);
    font.setUnderline(s.FontStyle & 4);
    font.setStrikeOut(s.FontStyle & 8);
    return font;
}

void StoreClockFont(const QFont& font, const QColor& color, Settings& s) {
    s.FName = font.family();
    s.FSize = font.pointSize();
    s.FontStyle = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                  (font.strikeOut() ? 8 : 0);
    s.FColor = ColorValues::FromQColor(color);
}

FaceLook LookFromSettings(const Settings& s) {
    FaceLook look;
    look.font = ClockFontFromSettings(s);
    look.fontColor = ColorValues::ToQColor(s.FColor);
    look.borderColor = ColorValues::ToQColor(s.Color);
    look.style = s.TimerStyle;
    look.shadowX = s.ShadowX;
    look.shadowY = s.ShadowY;
    look.backgroundOn = s.BGBitMapChecked;
    look.backgroundFile = s.BGBitMapFileName;
    look.backgroundStretch = s.BStretch;
    look.foregroundOn = s.FGBitMapChecked;
    look.foregroundFile = s.FGBitMapFileName;
    look.foregroundStretch = s.FStretch;
    return look;
}

void CopyLook(const Settings& from, Settings& to) {
    to.Color = from.Color;
    to.FName = from.FName;
    to.FColor = from.FColor;
    to.FSize = from.FSize;
    to.FCharset = from.FCharset;
    to.FontStyle = from.FontStyle;
    to.TimerStyle = from.TimerStyle;
    to.ShadowX = from.ShadowX;
    to.ShadowY = from.ShadowY;
    to.BGBitMapChecked = from.BGBitMapChecked;
    to.BGBitMapFileName = from.BGBitMapFileName;
    to.BStretch = from.BStretch;
    to.FGBitMapChecked = from.FGBitMapChecked;
    to.FGBitMapFileName = from.FGBitMapFileName;
    to.FStretch = from.FStretch;
    to.theme_id = from.theme_id;
}
