#include "app/ClockLook.h"

#include "settings/ColorValue.h"
#include "themes/LookValues.h"

void StoreClockFont(const QFont& font, const QColor& color, Settings& s) {
    LookValues look = LookValues::FromSettings(s);
    look.setFont(font);
    look.FColor = ColorValues::FromQColor(color);
    look.storeInto(s);
}

FaceLook LookFromSettings(const Settings& s) {
    FaceLook look;
    const LookValues values = LookValues::FromSettings(s);
    look.font = values.font();
    look.fontColor = values.fontColor();
    look.borderColor = values.borderColor();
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
    LookValues::FromSettings(from).storeInto(to);
    to.theme_id = from.theme_id;
}
