#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>
#include <QUrl>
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

// An address to mail to: a plain local part and a domain with a dot, nothing a mail program
// would read as a subject, a body or an attachment.
bool IsMailAddress(const QString& text);
// An http or https address with a host and without a user name or password.
bool IsWebAddress(const QString& text);
// A server as "host", "host:port" or "http(s)://host[:port]", as the base address to ask (a bare
// host is asked over http); no value for anything else, the empty text included.
std::optional<QUrl> ParseServerAddress(const QString& text);
// Empty, or a server as ParseServerAddress reads it.
bool IsServerAddressOrEmpty(const QString& text);

QString IntegerText(int value);
QString BooleanText(bool value);
QString TimeOfDayText(const QTime& time);

} // namespace SettingsValues
