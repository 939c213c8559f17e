/*
 * Parses the durations and clock times that a script's request names, using anchored regular
 * expressions, and checks each field's range before the total is accepted. Durations try the
 * H:MM:SS form first and the unit form second. Both forms end in withinRange, which also turns a
 * total of zero into no result.
 */
#include "util/RequestTimes.h"

#include <QRegularExpression>

namespace {

// Enough for any valid duration; longer text is refused before a number could overflow.
constexpr int MaxDurationLength = 12;

// Both duration forms use this check. It refuses zero and anything beyond MaxRequestSeconds, which
// also keeps the conversion to int in range.
std::optional<int> withinRange(qint64 seconds) {
    if (seconds <= 0 || seconds > MaxRequestSeconds)
        return std::nullopt;
    return int(seconds);
}

} // namespace

std::optional<int> ParseDuration(const QString& text) {
    if (text.size() > MaxDurationLength)
        return std::nullopt;
    static const QRegularExpression clock(
        QStringLiteral(R"(^([0-9]{1,2}):([0-9]{2}):([0-9]{2})$)"));
    if (const QRegularExpressionMatch m = clock.match(text); m.hasMatch()) {
        const int minutes = m.captured(2).toInt();
        const int seconds = m.captured(3).toInt();
        if (minutes >= 60 || seconds >= 60)
            return std::nullopt;
        // Worked: "1:30:05" gives 3600 + 1800 + 5 = 5405 seconds.
        return withinRange(m.captured(1).toInt() * 3600LL + minutes * 60 + seconds);
    }
    static const QRegularExpression units(
        QStringLiteral(R"(^(?:([0-9]{1,6})h)?(?:([0-9]{1,6})m)?(?:([0-9]{1,6})s)?$)"));
    const QRegularExpressionMatch m = units.match(text);
    // Every group of the unit pattern is optional, so the empty text would match and has to be
    // refused here.
    if (text.isEmpty() || !m.hasMatch())
        return std::nullopt;
    // The 60 limit applies only below a larger unit that was actually given, so "90s" alone is 90
    // seconds and "75m" alone is 4500.
    const bool hasHours = m.hasCaptured(1);
    const bool hasMinutes = m.hasCaptured(2);
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    // "1h61m" is a typing error, not 2h1m.
    if ((hasHours && minutes >= 60) || ((hasHours || hasMinutes) && seconds >= 60))
        return std::nullopt;
    return withinRange(hours * 3600 + minutes * 60 + seconds);
}

std::optional<QTime> ParseClockTime(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(R"(^([0-9]{1,2}):([0-9]{2})$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    // The pattern lets either field reach 99, so the ranges are checked here.
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}
