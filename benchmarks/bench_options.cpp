// What the Options dialog costs the user: showing it (every page loaded from the clock's settings)
// and one Apply of unchanged settings into a running clock, with the clock's real session on the
// test fakes. Settings and the program folder go to a temporary folder, never the user's own.
#include "FakePlatform.h"
#include "app/ClockSession.h"
#include "options/OptionsDialog.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

ClockSession* g_session = nullptr;

void OpenDialog(benchmark::State& state) {
    OptionsDialog& dialog = g_session->options();
    for (auto _ : state) {
        dialog.show(); // the activation loads every page
        dialog.hide();
    }
}

void ApplyDefaults(benchmark::State& state) {
    OptionsDialog& dialog = g_session->options();
    dialog.show();
    for (auto _ : state)
        dialog.apply();
    dialog.hide();
}

BENCHMARK(OpenDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyDefaults)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "HORVEL_TEST_ROOT"})
        qputenv(name, QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VelmontDev"));
    FakePlatform fakes(QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)));
    ClockSession session(fakes.platform);
    g_session = &session;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
