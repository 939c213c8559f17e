#include "calendar/CalendarFont.h"

#include "settings/ColorValue.h"
#include "settings/LookSettings.h"
#include "settings/Settings.h"

namespace CalendarFont {
namespace {

// The clock's look already maps a name, a size and the style bits to a font and back.
LookSettings asLook(const CalendarSettings& s) {
    LookSettings look;
    look.FName = s.CalFName;
    look.FSize = s.CalFSize;
    look.FontStyle = s.CalFontStyle;
    return look;
}

} // namespace

QFont Font(const CalendarSettings& settings) {
    return asLook(settings).font();
}

QColor Color(const CalendarSettings& settings) {
    return ColorValues::ToQColor(settings.CalFColor);
}

void Store(CalendarSettings& settings, const QFont& font, const QColor& color) {
    LookSettings look = asLook(settings);
    look.setFont(font);
    settings.CalFName = look.FName;
    settings.CalFSize = look.FSize;
    settings.CalFontStyle = look.FontStyle;
    settings.CalFColor = ColorValues::FromQColor(color);
}

} // namespace CalendarFont
