#include "calendar/CalendarFont.h"

#include "settings/ColorValue.h"
#include "settings/Settings.h"
#include "themes/LookValues.h"

namespace CalendarFont {
namespace {

// The clock's look already maps a name, a size and the style bits to a font and back.
LookValues asLook(const Settings& s) {
    LookValues look;
    look.FName = s.CalFName;
    look.FSize = s.CalFSize;
    look.FontStyle = s.CalFontStyle;
    return look;
}

} // namespace

QFont Font(const Settings& settings) {
    return asLook(settings).font();
}

QColor Color(const Settings& settings) {
    return ColorValues::ToQColor(settings.CalFColor);
}

void Store(Settings& settings, const QFont& font, const QColor& color) {
    LookValues look = asLook(settings);
    look.setFont(font);
    settings.CalFName = look.FName;
    settings.CalFSize = look.FSize;
    settings.CalFontStyle = look.FontStyle;
    settings.CalFColor = ColorValues::FromQColor(color);
}

} // namespace CalendarFont
