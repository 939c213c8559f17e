/*
 * Turns the stored settings value into the time-server history, falling back to the built-in
 * servers whenever the value does not read as text, and writes the list back; Enter keeps the
 * history bounded with the newest server on top.
 */
#include "nettime/TimeServerList.h"

#include "nettime/BuiltInTimeServers.h"
#include "settings/TextLines.h"

#include <QStringDecoder>
#include <algorithm>

namespace TimeServerList {
namespace {

bool IsUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes); // decodes only when converted
    Q_UNUSED(text);
    return !decoder.hasError();
}

bool HasControlCharacter(const QString& line) {
    return std::any_of(line.begin(), line.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QStringList FromStoredValue(const QVariant& value) {
    QByteArray bytes;
    if (value.typeId() == QMetaType::QByteArray)
        bytes = value.toByteArray();
    else if (value.typeId() == QMetaType::QString) // a hand-edited value without the binary mark
        bytes = value.toString().toUtf8();
    if (bytes.isEmpty() || bytes.size() > MaxStoredBytes || !IsUtf8(bytes))
        return BuiltInTimeServers();
    QStringList servers;
    for (const QString& line : TextLines::Split(bytes)) {
        // One control character anywhere rejects the whole value, not only that line.
        if (HasControlCharacter(line))
            return BuiltInTimeServers();
        const QString server = line.trimmed();
        // Lines past MaxEntries are still checked for control characters, so a bad line after the
        // cap still gives the built-in list.
        if (!server.isEmpty() && servers.size() < MaxEntries)
            servers << server;
    }
    return servers.isEmpty() ? BuiltInTimeServers() : servers;
}

QStringList Load(const QSettings& key) {
    return FromStoredValue(key.value(ValueName));
}

void Save(QSettings& key, const QStringList& servers) {
    // With an empty list no value remains, and the next Load then gives the built-in list.
    key.remove(ValueName);
    if (!servers.isEmpty())
        key.setValue(ValueName, TextLines::Join(servers));
}

QString ListedServer(const QStringList& servers, int serverId, const QString& server) {
    return serverId >= 0 && serverId < servers.size() ? servers[serverId] : server;
}

bool Enter(QStringList& servers, const QString& server) {
    bool changed = false;
    // The drop comes before the duplicate check: at 20 entries, entering a server already listed
    // still removes the last one and leaves 19.
    if (servers.size() >= HistoryLimit) {
        servers.removeLast();
        changed = true;
    }
    if (!servers.contains(server, Qt::CaseInsensitive)) {
        servers.prepend(server);
        changed = true;
    }
    return changed;
}

} // namespace TimeServerList
