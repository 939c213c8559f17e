/*
 * Turns setting values to and from text and checks addresses typed into the settings. Each Parse
 * function gives no value for text it does not accept. Each Text function writes the form that the
 * matching Parse function reads back.
 */
#include "settings/SettingsValues.h"

#include <QRegularExpression>
#include <limits>

namespace SettingsValues {

std::optional<int> ParseInteger(const QString& text) {
    // The pattern rejects spaces, hex and empty text. Up to 20 digits still pass, so toLongLong
    // can overflow; ok reports that, and the range check then keeps only 32-bit values:
    // "+2147483648" gives no value, and "007" gives 7.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]{1,20}$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<bool> ParseBoolean(const QString& text) {
    // Only integer text counts: "2" and "-1" are true, while "true" or "yes" give no value.
    const std::optional<int> value = ParseInteger(text);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<QTime> ParseTimeOfDay(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString half = m.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 AM is midnight and 12 PM is noon: "12:30 AM" gives 00:30 and "1:05 pm" gives 13:05.
        // Without AM or PM the hour stays as written, and QTime then rejects hours of 24 or more
        // and minutes or seconds of 60 or more.
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

bool IsMailAddress(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]{1,63}(\\.[A-Za-z0-9-]{1,63}){1,8}$"));
    return address.match(text).hasMatch();
}

namespace {

bool IsWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

bool IsWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && IsWebScheme(url.scheme()) && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

std::optional<QUrl> ParseServerAddress(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text.contains(QLatin1String("://")) ? text : QLatin1String("http://") + text,
                   QUrl::StrictMode);
    if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty() ||
        !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != u"/") ||
        url.hasQuery() || url.hasFragment())
        return std::nullopt;
    QUrl base;
    base.setScheme(url.scheme());
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}

bool IsServerAddressOrEmpty(const QString& text) {
    return text.isEmpty() || ParseServerAddress(text).has_value();
}

QString IntegerText(int value) {
    return QString::number(value);
}

QString BooleanText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Always 24-hour with two digits per part, which ParseTimeOfDay reads back to the same time.
QString TimeOfDayText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace SettingsValues
