#pragma once

#include <QColor>
#include <QFont>

struct CalendarSettings;

// The calendar's font as the settings keep it (CalFName, CalFSize, CalFontStyle, CalFColor),
// with the same style bits as the clock's font; the character set is carried along untouched.
namespace CalendarFont {

QFont Font(const CalendarSettings& settings);
QColor Color(const CalendarSettings& settings);
void Store(CalendarSettings& settings, const QFont& font, const QColor& color);

} // namespace CalendarFont
