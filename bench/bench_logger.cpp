// Records per second through the log: four threads writing at once, one
// channel each, with the real 512 KiB rotation in the loop.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "logger.hpp"

namespace {

std::filesystem::path bench_folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "kelvara-bench-log";
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void BM_LogRecords(benchmark::State& state) {
    if (state.thread_index() == 0) {
        (void)kelvara::logger::configure({bench_folder() / "app.log"});
    }
    auto& channel = kelvara::logger::get_logger("bench" + std::to_string(state.thread_index()));
    long i = 0;
    for (auto _ : state) {
        channel.info("Restart Outlook (safe_mode=%s) record %s", (i & 1) == 0, i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogRecords)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
