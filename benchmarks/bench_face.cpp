// What the clock costs per tick: formatting the text when nothing changed, redrawing the face when
// it did, and cutting the window region of a large face.
#include "face/ClockFace.h"
#include "face/GlyphLine.h"
#include "format/DateTimeFormatter.h"
#include "util/DateTimeValue.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const QString DefaultFormat = QStringLiteral("hh:mm:ss mm-dd-yyy dddd");

FaceLook DefaultLook(int pointSize = 12) {
    FaceLook look;
    look.font = QFont(QStringLiteral("Arial"), pointSize, QFont::Bold, true);
    return look;
}

DateTimeValue FixedValue() {
    return DateTimeValues::Encode(2000, 8, 1, 14, 0, 56);
}

// Most ticks: the text comes out as before and nothing is redrawn.
void UnchangedRefresh(benchmark::State& state) {
    const FormatLocale locale = FormatLocale::english();
    const DateTimeValue value = FixedValue();
    const QString previous = FormatDateTime(DefaultFormat, value, locale);
    for (auto _ : state) {
        const QString text = FormatDateTime(DefaultFormat, value, locale);
        bool same = text == previous;
        benchmark::DoNotOptimize(same);
    }
}

// A new second: the region and the face for a text of the same length, which redraws the glyphs
// that changed; with `whole`, everything is drawn again, as after a change of look.
void Redraw(benchmark::State& state, bool whole) {
    const FormatLocale locale = FormatLocale::english();
    const QString texts[2] = {FormatDateTime(DefaultFormat, FixedValue(), locale),
                              FormatDateTime(DefaultFormat, FixedValue() + 1.0 / 86400, locale)};
    ClockFace face;
    face.setLook(DefaultLook());
    face.resize(face.sizeFor(texts[0]));
    int i = 0;
    for (auto _ : state) {
        const QString& text = texts[i++ & 1];
        if (whole)
            face.invalidate();
        QRegion region = face.BuildWindowRegion(text);
        const QRect changed = face.DrawFace(text);
        benchmark::DoNotOptimize(region);
        benchmark::DoNotOptimize(changed);
    }
}

void Region72(benchmark::State& state) {
    const QString text = FormatDateTime(DefaultFormat, FixedValue(), FormatLocale::english());
    ClockFace face;
    face.setLook(DefaultLook(72));
    face.resize(face.sizeFor(text));
    for (auto _ : state) {
        face.invalidate(); // the whole region, not only what changed since the last text
        QRegion region = face.BuildWindowRegion(text);
        benchmark::DoNotOptimize(region);
    }
    state.counters["rects"] = face.BuildWindowRegion(text).rectCount();
    state.counters["width"] = face.faceSize().width();
    state.counters["height"] = face.faceSize().height();
}

// The clock's first minute after a start or a new look: the text laid out whole, then the
// change of each second, on a line that has laid out nothing yet. A fixed number of iterations,
// so that an instruction count (callgrind) divides into minutes.
void FirstMinute(benchmark::State& state) {
    const FormatLocale locale = FormatLocale::english();
    QStringList texts;
    for (int second = 0; second <= 60; ++second)
        texts << FormatDateTime(DefaultFormat, FixedValue() + second / 86400.0, locale);
    const QFont font = DefaultLook().font;
    for (auto _ : state) {
        GlyphLine line;
        line.setFont(font);
        for (const QString& text : texts)
            benchmark::DoNotOptimize(line.layOut(text).data());
    }
}

} // namespace

BENCHMARK(UnchangedRefresh)->Name("unchanged refresh")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, changed, false)->Name("changed refresh")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, whole, true)->Name("whole redraw")->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstMinute)->Name("first minute")->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(Region72)->Name("72-point region")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
