// Records per second through the log against spdlog's rotating_file_sink_mt,
// both with the same line text, the 512 KiB x 3 rotation and a flush after
// every record: one and four threads in one process, and the log written by
// two processes at once against its own one-process figure.
//
//   bench_logger [RECORDS]      (records per case, default 100000)
//
// The Windows build (under Wine) has no two-process case.

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "log/logger.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RUNS = 5;

fs::path fresh_folder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("kelvara-bench-log-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs body(thread) on `threads` threads; seconds from start to the last join.
double timed_threads(int threads, const std::function<void(int)>& body) {
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(body, t);
    for (auto& w : workers) w.join();
    return seconds_since(start);
}

void write_ours(int thread, long records) {
    auto& channel = kelvara::logger::get_logger("bench" + std::to_string(thread));
    for (long i = 0; i < records; ++i)
        channel.info("Restart Outlook (safe_mode=%s) record %s", (i & 1) == 0, i);
}

double ours(int threads, long records) {
    const fs::path dir = fresh_folder("ours");
    (void)kelvara::logger::configure({dir / "app.log"});
    const double s = timed_threads(threads, [&](int t) { write_ours(t, records); });
    (void)kelvara::logger::configure(kelvara::logger::Setup{});
    return static_cast<double>(threads) * records / s;
}

double spdlog_rotating(int threads, long records) {
    const fs::path dir = fresh_folder("spdlog");
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        (dir / "app.log").string(), kelvara::logger::MAX_FILE_BYTES, kelvara::logger::BACKUP_COUNT);
    // The same line text as the log's: every record here is an INFO record.
    sink->set_pattern("%Y-%m-%d %H:%M:%S | INFO    | %n | %v");
    std::vector<std::shared_ptr<spdlog::logger>> loggers;
    for (int t = 0; t < threads; ++t) {
        loggers.push_back(std::make_shared<spdlog::logger>("bench" + std::to_string(t), sink));
        loggers.back()->flush_on(spdlog::level::info);
    }
    const double s = timed_threads(threads, [&](int t) {
        auto& log = *loggers[static_cast<std::size_t>(t)];
        for (long i = 0; i < records; ++i)
            log.info("Restart Outlook (safe_mode={}) record {}", (i & 1) == 0 ? "True" : "False",
                     i);
    });
    return static_cast<double>(threads) * records / s;
}

#ifndef _WIN32
// `processes` processes of `threads` threads each on one log, started
// together; records per second of all of them.
double ours_processes(int processes, int threads, long records) {
    const fs::path dir = fresh_folder("processes");
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) std::exit(1);
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            (void)kelvara::logger::configure({dir / "app.log"});
            char c = 1;
            if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(1);
            timed_threads(threads, [&](int t) { write_ours(t, records); });
            (void)kelvara::logger::configure(kelvara::logger::Setup{});
            _exit(0);
        }
        children.push_back(pid);
    }
    char c = 0;
    for (int p = 0; p < processes; ++p)
        if (read(ready[0], &c, 1) != 1) std::exit(1);
    const auto start = Clock::now();
    const std::string all(static_cast<std::size_t>(processes), '1');
    if (write(go[1], all.data(), all.size()) != static_cast<ssize_t>(all.size())) std::exit(1);
    for (pid_t pid : children) waitpid(pid, nullptr, 0);
    const double s = seconds_since(start);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
    return static_cast<double>(processes) * threads * records / s;
}
#endif

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the reference and the case in turn, RUNS times, so that a change in
// the machine's load between them weighs on few pairs; prints the median
// rates and the median of the pairs' ratios with their least and greatest,
// all measured in this run.
void compare(const char* reference_name, const std::function<double()>& reference, const char* name,
             const std::function<double()>& run) {
    std::vector<double> reference_rates, rates, ratios;
    for (int i = 0; i < RUNS; ++i) {
        reference_rates.push_back(reference());
        rates.push_back(run());
        ratios.push_back(rates.back() / reference_rates.back());
    }
    std::printf("%-46s %10.0f records/s\n", reference_name, median(reference_rates));
    std::printf("%-46s %10.0f records/s   ratio %.2f (%.2f-%.2f)\n", name, median(rates),
                median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

}  // namespace

int main(int argc, char** argv) {
    const long records = argc > 1 ? std::atol(argv[1]) : 100000;
    std::printf("%ld records in all per case, flush per record, median of %d runs\n", records,
                RUNS);

    compare(
        "spdlog rotating_file_sink_mt, 1 thread", [&] { return spdlog_rotating(1, records); },
        "log, 1 thread", [&] { return ours(1, records); });
    compare(
        "spdlog rotating_file_sink_mt, 4 threads", [&] { return spdlog_rotating(4, records / 4); },
        "log, 4 threads", [&] { return ours(4, records / 4); });
#ifndef _WIN32  // the processes start by fork()
    compare(
        "log, 1 process, 1 thread", [&] { return ours(1, records); }, "log, 2 processes x 1 thread",
        [&] { return ours_processes(2, 1, records / 2); });
#endif
    return 0;
}
