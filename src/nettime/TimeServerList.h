#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariant>

// The time-server history of the Internet page: the combo box's list, kept across runs as the
// root value "Servers" of the settings key (one line per host, see TextLines).
namespace TimeServerList {

inline const QString ValueName = QStringLiteral("Servers");

// From this many entries on, entering a server drops the last one first.
constexpr int HistoryLimit = 20;
// A stored list keeps its first this many lines; the built-in list is no longer.
constexpr int MaxEntries = 100;
// A stored value larger than this is no server list.
constexpr qsizetype MaxStoredBytes = 64 * 1024;

// The list a stored value gives: its lines without surrounding blanks, empty lines dropped, the
// first MaxEntries. A value that is missing or empty, larger than MaxStoredBytes, not text (not
// a byte string, not UTF-8, or with control characters in a line) or without any line left
// gives the built-in list.
QStringList FromStoredValue(const QVariant& value);
QStringList Load(const QSettings& key);
// The value is deleted first and written again only when the list is not empty.
void Save(QSettings& key, const QStringList& servers);

// The server the Internet page shows when it is made, and a synchronisation uses: the entry at
// `serverId` when the list has one there, otherwise `server`.
QString ListedServer(const QStringList& servers, int serverId, const QString& server);

// A server the user applied: with HistoryLimit or more entries the last one goes, then the
// server goes to the top unless the list already holds it in any case. True when the list
// changed.
bool Enter(QStringList& servers, const QString& server);

} // namespace TimeServerList
