// What the timers cost: one tick with a long list of running timers (every second while any
// runs), the shown window's list drawn once after it, writing the timers file, and reading a long
// one at the start.
#include "format/FormatLocale.h"
#include "platform/null/FakeClock.h"
#include "settings/Settings.h"
#include "timers/Timers.h"
#include "timers/TimersFile.h"
#include "timers/TimersWindow.h"
#include "util/DateTimeValue.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDateTime Now(QDate(2026, 12, 24), QTime(12, 34, 56));

// Running countdowns and stopwatches, none of which finishes while the clock stands still.
TimerList MakeTimers(int count) {
    TimerList timers;
    const DateTimeValue started = DateTimeValues::FromQDateTime(Now.addSecs(-600));
    for (int i = 0; i < count; ++i) {
        TimerRec t;
        t.Mode = i % 4 == 0 ? TimerRec::Stopwatch : TimerRec::Countdown;
        t.Running = 1;
        t.Value = t.InitialValue = DateTimeValues::EncodeTime(1 + i % 20, i % 60, i % 60);
        t.StartedAt = started;
        t.Caption = QStringLiteral("Timer number %1, with a message").arg(i);
        timers.push_back(t);
    }
    return timers;
}

void Tick(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("timers.ini"));
    TimersFile::SaveTimers(file, MakeTimers(int(state.range(0))), QLocale::c());
    Settings settings;
    FakeClock clock(Now);
    Timers timers(clock, FormatLocale::english(), QLocale::c(), file);
    TimersWindow window(timers, settings.timers, {});
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        clock.advance(1000);
        timers.onTick();
        QApplication::processEvents(); // the one redraw the tick causes
    }
}

void Save(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("timers.ini"));
    const TimerList timers = MakeTimers(int(state.range(0)));
    for (auto _ : state)
        TimersFile::SaveTimers(file, timers, QLocale::c());
    state.counters["file_bytes"] = double(QFile(file).size());
}

// The start: the file read, every line's start moment taken to UTC, and the model filled.
void Load(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("timers.ini"));
    TimerList timers = MakeTimers(int(state.range(0)));
    // Each a second apart, as a file of timers added one by one would have them.
    for (size_t i = 0; i < timers.size(); ++i)
        timers[i].StartedAt -= double(i) / 86400.0;
    TimersFile::SaveTimers(file, timers, QLocale::system());
    FakeClock clock(Now);
    for (auto _ : state) {
        Timers loaded(clock, FormatLocale::english(), QLocale::system(), file);
        benchmark::DoNotOptimize(loaded.count());
    }
}

BENCHMARK(Tick)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
