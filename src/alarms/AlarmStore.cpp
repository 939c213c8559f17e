/*
 * Converts the alarm list to and from one settings value made of fixed-size records with no
 * header. Loading warns about a trailing partial record and hands the whole records to the list.
 * Saving first removes the value, writes it only for a non-empty list, and then syncs the key.
 */
#include "alarms/AlarmStore.h"

#include "alarms/AlarmList.h"

#include <QLoggingCategory>
#include <QSettings>

namespace {
Q_LOGGING_CATEGORY(lcAlarms, "horvel.alarms", QtWarningMsg)
}

namespace AlarmStore {

std::vector<AlarmRec> Parse(const QByteArray& value) {
    std::vector<AlarmRec> records;
    // Integer division drops a partial tail. With 416-byte records, 900 bytes give 2 records (832
    // bytes) and leave 68 bytes over.
    const qsizetype count = value.size() / AlarmRec::Size;
    records.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        records.push_back(AlarmRec::fromBytes(value.constData() + i * AlarmRec::Size));
    return records;
}

QByteArray Serialise(const std::vector<AlarmRec>& records) {
    QByteArray value;
    value.reserve(qsizetype(records.size()) * AlarmRec::Size);
    for (const AlarmRec& record : records)
        value += record.bytes();
    return value;
}

void LoadAlarmList(QSettings& key, AlarmList& list) {
    const QByteArray value = key.value(AlarmValue).toByteArray();
    // The remainder is nonzero only when the value ends in a partial record. The warning gives its
    // byte count, and loading still goes on.
    if (const qsizetype rest = value.size() % AlarmRec::Size)
        qCWarning(lcAlarms) << "The stored alarms end in" << rest
                            << "bytes that make no whole alarm; they are left out.";
    list.assign(Parse(value));
}

void SaveAlarmList(QSettings& key, const AlarmList& list) {
    // Removing the value first means an empty list is saved as no value at all.
    key.remove(AlarmValue);
    if (!list.isEmpty())
        key.setValue(AlarmValue, Serialise(list.records()));
    key.sync();
}

} // namespace AlarmStore
