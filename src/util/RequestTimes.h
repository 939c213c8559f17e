#pragma once

#include <QString>
#include <QTime>
#include <optional>

// The times a request from a script names, as typed on its command line.

// The longest countdown a request may start: four days and some hours.
constexpr int MaxRequestSeconds = 99 * 3600 + 59 * 60 + 59;

// Seconds of a duration: units ("90s", "10m", "1h30m", "2h5s": hours, minutes, seconds in that
// order, each at most once; a unit below a larger one given stays under 60) or "H:MM:SS". Nothing
// for zero, a sign, anything else, or more than MaxRequestSeconds.
std::optional<int> ParseDuration(const QString& text);

// A time of day as "HH:MM" or "H:MM", 00:00 to 23:59.
std::optional<QTime> ParseClockTime(const QString& text);
