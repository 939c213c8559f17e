/*
 * Turns each version string into its build number and compares the two. The answer is first
 * checked for any point at all, so an empty or pointless reply is told apart from a malformed one;
 * only then are both strings parsed.
 */
#include "info/VersionCompare.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace {

// Nine digits at most, so that every number fits without a check for overflow.
std::optional<quint32> BuildNumber(const QByteArray& version) {
    if (version.count('.') != 3)
        return std::nullopt;
    const QList<QByteArray> fields = version.split('.');
    for (const QByteArray& field : fields)
        if (field.isEmpty() || field.size() > 9 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    // Leading zeros are allowed, so "1.0.0.0007" gives 7.
    return fields[3].toUInt();
}

} // namespace

VersionAnswer CompareBuildNumber(const QByteArray& ours, const QByteArray& answer) {
    QByteArray cleaned = answer;
    cleaned.removeIf([](char c) { return c == '\r' || c == '\n'; });
    if (!cleaned.contains('.'))
        return VersionAnswer::NoVersion;
    const std::optional<quint32> mine = BuildNumber(ours);
    // Only the answer is trimmed of blanks; `ours` must already be exact.
    const std::optional<quint32> theirs = BuildNumber(cleaned.trimmed());
    if (!mine || !theirs)
        return VersionAnswer::Unreadable;
    return *theirs > *mine ? VersionAnswer::Newer : VersionAnswer::NotNewer;
}
