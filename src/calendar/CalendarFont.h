#pragma once

#include <QColor>
#include <QFont>

struct Settings;

// The calendar's font as the settings keep it (CalFName, CalFSize, CalFontStyle, CalFColor),
// with the same style bits as the clock's font; the character set is carried along untouched.
namespace CalendarFont {

QFont Font(const Settings& settings);
QColor Color(const Settings& settings);
void Store(Settings& settings, const QFont& font, const QColor& color);

} // namespace CalendarFont
