#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>
#include <optional>

// How single values are kept as text: integers as decimal text, booleans as "0" or "1".
namespace SettingsValues {

// A decimal integer with an optional sign, nothing else; no value when the text is anything else
// or does not fit in 32 bits.
std::optional<int> ParseInteger(const QString& text);
// Any integer other than 0 is true.
std::optional<bool> ParseBoolean(const QString& text);
// A time of day as H:mm or H:mm:ss, optionally followed by AM or PM.
std::optional<QTime> ParseTimeOfDay(const QString& text);

QString IntegerText(int value);
QString BooleanText(bool value);
QString TimeOfDayText(const QTime& time);

} // namespace SettingsValues
