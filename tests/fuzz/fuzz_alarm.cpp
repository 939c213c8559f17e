// The "Alarm" value: records of 416 bytes read from the settings file, every field read and the
// rules that decide when an alarm rings run on it.
#include "FuzzInput.h"
#include "alarms/AlarmRules.h"
#include "alarms/AlarmStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray value = FuzzBytes(data, size);
    const std::vector<AlarmRec> records = AlarmStore::Parse(value);
    // The records are the bytes: what is read is written back as it came.
    const qsizetype whole = qsizetype(records.size()) * AlarmRec::Size;
    if (whole > value.size() || value.size() - whole >= AlarmRec::Size ||
        AlarmStore::Serialise(records) != value.left(whole))
        __builtin_trap();

    static const QDateTime now(QDate(2026, 3, 29), QTime(2, 30));
    const QDateTime minute = AlarmRules::Minute(now);
    for (const AlarmRec& record : records) {
        (void)AlarmText(record);
        (void)record.command();
        (void)record.recurrence();
        (void)AlarmRules::MinuteOf(record.lastTrigger());
        (void)AlarmRules::TimeMatches(record, minute);
        (void)AlarmRules::DateMatches(record, minute.date());
        (void)AlarmRules::MissedOccurrence(record, minute.addDays(-1), minute, now);
        (void)AlarmRules::MissedOccurrence(record, QDateTime(), minute, now);
    }
    return 0;
}
