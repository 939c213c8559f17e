#pragma once

#include "alarms/AlarmSnoozes.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QSettings;

// The pending snoozes as the binary value "Snooze" beside "Alarm": per snooze, the minute it rings
// in as five little-endian 16-bit words (year, month, day, hour, minute, as an alarm's stamp is
// kept) and then the alarm's 416-byte record; no header. No snooze is the value's absence.
namespace SnoozeStore {

inline const QString SnoozeValue = QStringLiteral("Snooze");
constexpr int EntrySize = 10 + AlarmRec::Size;

// Every whole entry whose minute is a real one. A trailing part shorter than an entry, and an
// entry naming no real minute, were never written by the program and are left out.
std::vector<Snooze> Parse(const QByteArray& value);
QByteArray Serialise(const std::vector<Snooze>& snoozes);

void LoadSnoozes(QSettings& key, AlarmSnoozes& snoozes);
// Replaces the stored value and commits the key to disk at once.
void SaveSnoozes(QSettings& key, const AlarmSnoozes& snoozes);

} // namespace SnoozeStore
