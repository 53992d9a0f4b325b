// Time from constructing the main window to its first painted frame, against
// a bare QMainWindow of the same size. Runs on the platform QT_QPA_PLATFORM
// names (offscreen when unset); under xvfb-run it measures a real X server:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb ./bench_first_paint

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_support.hpp"
#include "log/logger.hpp"
#include "ui/main_window.hpp"

namespace {

using kelvara::bench::FirstPaint;

template <class MakeWindow>
void time_first_paint(benchmark::State& state, MakeWindow make) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QMainWindow> window = make();
        FirstPaint watch;
        window->installEventFilter(&watch);
        window->resize(1020, 720);
        window->show();
        // The event that paints the window also flushes the whole frame.
        while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        window->removeEventFilter(&watch);
        window.reset();
        QApplication::processEvents();
    }
}

std::unique_ptr<QMainWindow> bare_window() { return std::make_unique<QMainWindow>(); }

std::unique_ptr<QMainWindow> main_window_from(std::string asset_root) {
    return std::make_unique<kelvara::ui::MainWindow>(
        kelvara::bench::quiet_deps(std::move(asset_root)));
}

std::unique_ptr<QMainWindow> main_window() { return main_window_from(KELVARA_SOURCE_DIR); }
std::unique_ptr<QMainWindow> main_window_without_assets() {
    return main_window_from("/nonexistent");
}

void BM_BareMainWindowFirstPaint(benchmark::State& state) { time_first_paint(state, bare_window); }
void BM_MainWindowFirstPaint(benchmark::State& state) { time_first_paint(state, main_window); }
void BM_MainWindowFirstPaintWithoutAssets(benchmark::State& state) {
    time_first_paint(state, main_window_without_assets);
}
// Construction alone, without showing: how much of the total is building.
void BM_MainWindowConstruct(benchmark::State& state) {
    for (auto _ : state) {
        auto window = main_window();
        benchmark::DoNotOptimize(window.get());
    }
}

BENCHMARK(BM_BareMainWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowFirstPaintWithoutAssets)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowConstruct)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)kelvara::logger::configure({"/dev/null"});
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    // Font database, style and the first window's one-time costs are paid
    // here, so that both series measure one more window.
    main_window()->show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0);
}
