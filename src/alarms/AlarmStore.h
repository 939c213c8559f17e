#pragma once

#include "alarms/AlarmRec.h"

#include <QByteArray>
#include <QString>
#include <vector>

class AlarmList;
class QSettings;

// The alarm list as the binary value "Alarm" at the root of the settings key: the records in
// list order, 416 bytes each, with no header; an empty list is the value's absence.
namespace AlarmStore {

inline const QString AlarmValue = QStringLiteral("Alarm");

// Every whole record of the value. A trailing part shorter than a record was never written by
// the program and is left out; the records before it are kept.
std::vector<AlarmRec> Parse(const QByteArray& value);
QByteArray Serialise(const std::vector<AlarmRec>& records);

void LoadAlarmList(QSettings& key, AlarmList& list);
// Replaces the stored value and commits the key to disk at once.
void SaveAlarmList(QSettings& key, const AlarmList& list);

} // namespace AlarmStore
