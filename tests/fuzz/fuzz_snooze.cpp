// The "Snooze" value: entries of a minute and an alarm record read from the settings file, written
// back, and taken by a pass as the clock would.
#include "FuzzInput.h"
#include "alarms/AlarmRules.h"
#include "alarms/SnoozeStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray value = FuzzBytes(data, size);
    const std::vector<Snooze> snoozes = SnoozeStore::Parse(value);
    if (qsizetype(snoozes.size()) > value.size() / SnoozeStore::EntrySize)
        __builtin_trap();
    // What reads is written back so that it reads the same.
    if (!(SnoozeStore::Parse(SnoozeStore::Serialise(snoozes)) == snoozes))
        __builtin_trap();

    AlarmSnoozes pending;
    pending.assign(snoozes);
    for (const Snooze& snooze : pending.pending()) {
        (void)snooze.alarm.message();
        (void)snooze.alarm.command();
    }
    static const QDateTime now(QDate(2026, 3, 29), QTime(2, 30));
    const std::vector<AlarmRec> due = pending.takeDue(AlarmRules::Minute(now));
    if (due.size() > snoozes.size())
        __builtin_trap();
    return 0;
}
