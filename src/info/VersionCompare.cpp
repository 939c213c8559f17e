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
    return fields[3].toUInt();
}

} // namespace

VersionAnswer CompareBuildNumber(const QByteArray& ours, const QByteArray& answer) {
    const std::optional<quint32> mine = BuildNumber(ours);
    const qsizetype lineEnd = answer.indexOf('\n');
    const QByteArray firstLine = lineEnd < 0 ? answer : answer.left(lineEnd);
    const std::optional<quint32> theirs = BuildNumber(firstLine.trimmed());
    if (!mine || !theirs)
        return VersionAnswer::Unreadable;
    return *theirs > *mine ? VersionAnswer::Newer : VersionAnswer::NotNewer;
}
