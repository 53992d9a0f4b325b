// Hashing throughput of the trust lookup's executable digest on a 64 MiB
// file, beside the system's sha256sum on the same file, started directly
// (no shell) and waited for. The digest runs on the trust worker when the
// trust lookup is switched on (it is off in the shipped build), so this
// bounds how long a large build keeps the badge at "checking" then. Five
// samples of each.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "linked_steps.hpp"
#include "log/logger.hpp"
#include "trust/virustotal.hpp"

namespace {

namespace fs = std::filesystem;
namespace vt = kelvara::virustotal;

constexpr std::int64_t FILE_BYTES = 64LL * 1024 * 1024;

fs::path work_dir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "kelvara_bench_sha256";
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

// 64 MiB of pseudo-random bytes, written once per run.
const fs::path& bench_file() {
    static const fs::path file = [] {
        const fs::path f = work_dir() / "payload.bin";
        std::mt19937_64 random(20261220);
        std::vector<std::uint64_t> block(1 << 16);
        std::ofstream out(f, std::ios::binary | std::ios::trunc);
        for (std::int64_t written = 0; written < FILE_BYTES;
             written += static_cast<std::int64_t>(block.size() * sizeof(std::uint64_t))) {
            for (auto& word : block) word = random();
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size() * sizeof(std::uint64_t)));
        }
        return f;
    }();
    return file;
}

void BM_compute_executable_sha256(benchmark::State& state) {
    vt::Settings settings;
    settings.executable = bench_file();
    settings.steps = kelvara::testing_support::linked_steps;
    for (auto _ : state) {
        auto digest = vt::compute_executable_sha256(settings);
        if (!digest) {
            state.SkipWithError(digest.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * FILE_BYTES);
}
BENCHMARK(BM_compute_executable_sha256)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5);

// The reference: coreutils' sha256sum in a child process, its output to
// /dev/null (start-up included, about a millisecond of the figure).
void BM_sha256sum(benchmark::State& state) {
    const std::string file = bench_file().string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("sha256sum"), const_cast<char*>(file.c_str()), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "sha256sum", &actions, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("sha256sum failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetBytesProcessed(state.iterations() * FILE_BYTES);
}
BENCHMARK(BM_sha256sum)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // Each digest writes an INFO record; keep them out of the user's data folder.
    if (!kelvara::logger::configure({.file = work_dir() / "bench.log"})) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(work_dir(), ec);
    return 0;
}
