// What the alarms cost: one check pass over a long list in which nothing is due (every second
// while the clock runs), over an empty list, one in which many are due and the list is saved,
// and reading and writing a very long stored list.
#include "alarms/AlarmCheck.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmRules.h"
#include "alarms/AlarmStore.h"
#include "platform/null/FakeClock.h"
#include "settings/SettingsFileFormat.h"
#include "util/DateTimeValue.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// A Thursday afternoon; no alarm below is set to its minute.
const QDateTime Now(QDate(2026, 12, 24), QTime(12, 34, 56));

// A mix like a real list: mostly daily and dated alarms with times, some dated ones without a
// time that have rung today already, some that ring when overdue. Always the same list.
std::vector<AlarmRec> MakeAlarms(int count) {
    std::mt19937 random(20261224);
    const auto pick = [&random](int below) { return int(random() % unsigned(below)); };
    std::vector<AlarmRec> records;
    records.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        AlarmRec r;
        r.setMessage(QStringLiteral("Alarm number %1").arg(i));
        r.setCommand(i % 3 == 0 ? QStringLiteral("CAR.WAV") : QString());
        const bool overdue = pick(3) == 0;
        QTime at(pick(24), pick(60));
        // Not this minute, and not a missed one the first pass would catch up on.
        const QTime now(Now.time().hour(), Now.time().minute());
        const int before = at.secsTo(now);
        if (before == 0 || (overdue && before > 0 && before <= AlarmRules::OverdueMinutes * 60))
            at = at.addSecs(2 * 3600);
        r.setAlarmTime(DateTimeValues::EncodeTime(at.hour(), at.minute()));
        r.setAlarmDate(DateTimeValues::Encode(2026, 1 + pick(12), 1 + pick(28)));
        r.setExecuteIfOverdue(overdue);
        const int kind = pick(10);
        r.setUseTime(kind != 9);
        r.setUseDate(kind >= 4);
        r.setRecurrence(kind < 4   ? AlarmRec::EveryDay
                        : kind < 6 ? AlarmRec::EveryWeek
                        : kind < 8 ? AlarmRec::EveryYear
                                   : AlarmRec::Recurrence(pick(4)));
        if (kind == 9) // without a time: it rang today already
            r.setLastTrigger({2026, 12, 24, 0, 0});
        records.push_back(r);
    }
    return records;
}

// The list, the clock standing at Now, and a checker whose first pass (the catch-up) is done.
struct Checking {
    explicit Checking(int count) {
        list.assign(MakeAlarms(count));
        checker.Execute();
    }
    FakeClock clock{Now};
    AlarmList list;
    int fired = 0;
    AlarmCheck checker{list, clock,
                       [this](const std::vector<AlarmRec>& due) { fired += int(due.size()); }};
};

void CheckPass(benchmark::State& state) {
    Checking checking(int(state.range(0)));
    if (checking.fired != 0)
        state.SkipWithError("an alarm was due");
    for (auto _ : state)
        checking.checker.Execute();
    if (checking.fired != 0)
        state.SkipWithError("an alarm was due");
}

// For comparison with the empty pass: what the program's clock does for one reading.
void ReadClock(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QDateTime::currentDateTime());
}

void Parse(benchmark::State& state) {
    const QByteArray value = AlarmStore::Serialise(MakeAlarms(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(AlarmStore::Parse(value));
}

void Serialise(benchmark::State& state) {
    const std::vector<AlarmRec> records = MakeAlarms(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AlarmStore::Serialise(records));
}

// The settings file in a temporary folder, holding the list, in the program's own format.
struct StoredList {
    explicit StoredList(int count) {
        list.assign(MakeAlarms(count));
        QSettings key(path, SettingsFileFormat());
        AlarmStore::SaveAlarmList(key, list);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Timer.conf"));
    AlarmList list;
};

// As the program starts: the key opened and the list read from the file. Qt keeps the last
// settings files it parsed and parses one again only when its time or size changed, which is
// what the untimed part of each iteration does.
void LoadAlarmList(benchmark::State& state) {
    StoredList stored(int(state.range(0)));
    QFile file(stored.path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no settings file");
        return;
    }
    QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    AlarmList list;
    for (auto _ : state) {
        state.PauseTiming();
        modified = modified.addSecs(1);
        const bool touched = file.setFileTime(modified, QFileDevice::FileModificationTime);
        state.ResumeTiming();
        if (!touched) {
            state.SkipWithError("the file's time could not be set");
            break;
        }
        QSettings key(stored.path, SettingsFileFormat());
        AlarmStore::LoadAlarmList(key, list);
    }
    if (list.count() != stored.list.count())
        state.SkipWithError("the list did not load whole");
}

// As every change in the program: the key opened and the whole list written to disk.
void SaveAlarmList(benchmark::State& state) {
    StoredList stored(int(state.range(0)));
    for (auto _ : state) {
        QSettings key(stored.path, SettingsFileFormat());
        AlarmStore::SaveAlarmList(key, stored.list);
    }
    state.counters["file_bytes"] = double(QFileInfo(stored.path).size());
}

// A pass in which `count` alarms are due at once, between as many that are not (a third of the
// due ones to delete after execution), with the list saved on its change as the session saves it.
void DuePass(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<AlarmRec> records;
    const std::vector<AlarmRec> others = MakeAlarms(count);
    for (int i = 0; i < count; ++i) {
        AlarmRec r;
        r.setMessage(QStringLiteral("Due number %1").arg(i));
        r.setUseTime(true);
        r.setAlarmTime(DateTimeValues::EncodeTime(Now.time().hour(), Now.time().minute()));
        r.setDeleteAfterExecution(i % 3 == 0);
        records.push_back(r);
        records.push_back(others[size_t(i)]);
    }
    StoredList stored(0);
    Checking checking(0);
    bool saving = false;
    int saves = 0;
    QObject::connect(&checking.list, &AlarmList::changed, [&] {
        if (!saving)
            return;
        ++saves;
        QSettings key(stored.path, QSettings::IniFormat);
        AlarmStore::SaveAlarmList(key, checking.list);
    });
    for (auto _ : state) {
        state.PauseTiming();
        checking.list.assign(records); // every stamp cleared, the deleted ones back
        saving = true;
        state.ResumeTiming();
        checking.checker.Execute();
        state.PauseTiming();
        saving = false;
        state.ResumeTiming();
    }
    if (checking.fired != count * int(state.iterations()))
        state.SkipWithError("not every due alarm rang");
    state.counters["saves_per_pass"] = double(saves) / double(state.iterations());
    state.counters["file_bytes"] = double(QFileInfo(stored.path).size());
}

BENCHMARK(CheckPass)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckPass)->Arg(0)->Unit(benchmark::kNanosecond);
BENCHMARK(DuePass)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadClock)->Unit(benchmark::kNanosecond);
BENCHMARK(Parse)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Serialise)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAlarmList)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAlarmList)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
