// Start-up as the user meets it: from the top of main() in a fresh process to
// the first painted frame of the window, for the main window and for a bare
// QMainWindow of the same size. Each run is a new process (this program
// started again with --child), so the toolkit, the fonts and the style are
// set up from nothing every time; the median of the runs is reported.
//   ./bench_cold_start [runs]          (offscreen unless QT_QPA_PLATFORM is set)
//   xvfb-run -a env QT_QPA_PLATFORM=xcb ./bench_cold_start

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "logger.hpp"
#include "main_window.hpp"

#include "bench_support.hpp"

namespace {

using kelvara::bench::FirstPaint;

// One measured start; prints the milliseconds and ends the process.
[[noreturn]] void child(bool bare, char* program) {
    const auto start = std::chrono::steady_clock::now();
    (void)kelvara::logger::configure({"/dev/null"});
    int argc = 1;
    char* argv[] = {program, nullptr};
    auto* app = new QApplication(argc, argv);
    (void)app;
    QMainWindow* window = nullptr;
    if (bare) {
        window = new QMainWindow;
    } else {
        window = new kelvara::ui::MainWindow(kelvara::bench::quiet_deps());
    }
    FirstPaint watch;
    window->installEventFilter(&watch);
    window->resize(1020, 720);
    window->show();
    while (!watch.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto end = std::chrono::steady_clock::now();
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(end - start).count());
    std::fflush(stdout);
    std::_Exit(0);
}

double run_child(const char* self, const char* kind) {
    QProcess process;
    process.start(QString::fromLocal8Bit(self),
                  {QStringLiteral("--child"), QString::fromLatin1(kind)});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return -1;
    return process.readAllStandardOutput().trimmed().toDouble();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        child(std::strcmp(argv[2], "bare") == 0, argv[0]);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::vector<double> bare;
    std::vector<double> ours;
    for (int i = 0; i < runs; ++i) {  // alternating, so drifts hit both alike
        bare.push_back(run_child(argv[0], "bare"));
        ours.push_back(run_child(argv[0], "main"));
    }
    if (std::count(bare.begin(), bare.end(), -1.0) + std::count(ours.begin(), ours.end(), -1.0) >
        0) {
        std::fprintf(stderr, "a measured start failed\n");
        return 1;
    }
    const double b = median(bare);
    const double m = median(ours);
    std::printf("platform %s, %d runs each, start of main() to first paint (median):\n",
                qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf(
        "  bare QMainWindow  %8.2f ms\n  MainWindow        %8.2f ms\n  ratio             %8.2f\n",
        b, m, m / b);
    return 0;
}
