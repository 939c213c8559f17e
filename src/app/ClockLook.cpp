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
