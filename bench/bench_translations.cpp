// The cost of a translation at start-up: loading and installing the
// program's catalogue and the toolkit's own for one language (and removing
// them again), as the window side does once before its first window, against
// English, which loads none. Offscreen unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <cstdlib>

#include "ui/language.hpp"

namespace {

void BM_Catalogues(benchmark::State& state, const char* language) {
    const QString name = QString::fromLatin1(language);
    for (auto _ : state) {
        const kelvara::ui::Translation translation(name);
        benchmark::DoNotOptimize(translation.language().size());
    }
}

BENCHMARK_CAPTURE(BM_Catalogues, english, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Catalogues, german, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Catalogues, japanese, "ja")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Catalogues, arabic, "ar")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
