/*
 * Moves the clock's look between the stored settings and the face: a chosen font and colour go
 * into the settings, and the settings are copied field by field into a FaceLook.
 */
#include "app/ClockLook.h"

#include "settings/ColorValue.h"

void StoreClockFont(const QFont& font, const QColor& color, LookSettings& look) {
    look.setFont(font);
    look.FColor = ColorValues::FromQColor(color);
}

FaceLook FaceLookOf(const LookSettings& s) {
    FaceLook look;
    look.font = s.font();
    look.fontColor = s.fontColor();
    look.borderColor = s.borderColor();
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
