// A restart on a busy desk, on the fake platform: the logic's own cost (wall
// time per restart) for a listing with 300 or 1000 other processes and a
// desktop of 2000 windows in 20 processes, and the time the restart spends
// on the desk (the fake clock: pauses and the listings' own duration). The
// Windows calls themselves are not in it; their cost on a real desk shows in
// the Wine suites.

#include <benchmark/benchmark.h>

#include <string>

#include "fake_platform.hpp"
#include "log/logger.hpp"
#include "outlook/outlook_service.hpp"

namespace {

using kelvara::testing_support::FakeWindows;

constexpr const char* TASKLIST = "C:\\Windows\\System32\\tasklist.exe";
constexpr const char* TASKKILL = "C:\\Windows\\System32\\taskkill.exe";
constexpr const char* OUTLOOK = "C:\\Office\\OUTLOOK.EXE";

// A desk where Outlook runs with one answering window among `windows` windows
// of 20 processes, beside `others` other processes; it closes when asked,
// and the new one appears at the first check.
void busy_desk(FakeWindows& os, int others, int windows) {
    os.environment["SystemRoot"] = "C:\\Windows";
    os.files = {TASKLIST, TASKKILL, OUTLOOK};
    os.registry[kelvara::platform::Hive::LocalMachine] = {
        kelvara::platform::RegistryValue::Kind::Text, OUTLOOK, 1, {}};
    os.run_seconds = 0.05;  // a listing of a busy desk
    std::string rest;
    for (int i = 0; i < others; ++i)
        rest += FakeWindows::csv_row("svc" + std::to_string(i) + ".exe", 10000 + i);
    const auto with = [&](const std::string& outlook) {
        return kelvara::platform::ProcessOutput{0, outlook + rest, ""};
    };
    os.listings = {with(FakeWindows::csv_row("OUTLOOK.EXE", 4242)), with(""),
                   with(FakeWindows::csv_row("OUTLOOK.EXE", 5151))};
    os.taskkill_result = kelvara::platform::ProcessOutput{0, "SUCCESS", ""};
    for (int i = 0; i < windows; ++i)
        os.add_window(100 + i, 20000 + i % 20, 1, "app" + std::to_string(i % 20) + ".exe");
    os.add_window(99, 4242);
}

void BM_RestartOnABusyDesk(benchmark::State& state) {
    double desk_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FakeWindows os;
        busy_desk(os, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(kelvara::outlook_service::restart_outlook(false, os));
        desk_seconds = os.now;
    }
    state.counters["desk_s"] = desk_seconds;
}
BENCHMARK(BM_RestartOnABusyDesk)
    ->Args({0, 0})
    ->Args({300, 0})
    ->Args({1000, 0})
    ->Args({0, 2000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The records go nowhere: no file is opened, not the user's log.
    (void)kelvara::logger::configure(kelvara::logger::Setup{});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
