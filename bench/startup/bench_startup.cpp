// Whole-process start-up, as the user meets it: from exec of a program to its
// first frame on the screen and its exit, for several programs side by side.
// Each program is started afresh per run and ended by the exit_at_first_frame
// plug-in (the caller sets QT_QPA_GENERIC_PLUGINS and, where needed,
// QT_PLUGIN_PATH), so every one of them ends the same way; a second start of
// the program, which hands over and ends by itself, is timed the same way
// without the plug-in. Rounds are interleaved (one run of each program per
// round, in a rotating order) so that drifts of the machine hit all alike;
// one warm-up round is not counted. Reports wall time and peak RSS (min,
// median, max) and, per round, the ratio of each program to each reference.
//   bench_startup [--runs N] [--wrap PROGRAM] [--title TEXT] [--markdown]
//                 [--refs LABEL,...] [--reset GLOB]... [--cold] LABEL=PATH...
// --wrap starts every PATH through PROGRAM (for example Wine's loader);
// --refs names the references of the ratios (default: the first program and,
// when there is one, "floor"); --reset removes the files matching GLOB before
// every run (a lock file that the plug-in's sudden end leaves behind, so that
// every run takes the path of a lock released at exit); --cold adds one run
// of each program after the page cache has been dropped, or says why it
// cannot be; --markdown prints the results as rows of scripts/bench.sh's table.

#include <fcntl.h>
#include <glob.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr auto RUN_TIMEOUT = std::chrono::seconds(60);

struct Program {
    std::string label;
    std::string path;
    std::vector<double> wall_ms;
    std::vector<double> rss_mb;
};

struct Sample {
    double wall_ms;
    double rss_mb;
};

// Kills pid unless disarmed within the time-out: a program whose plug-in did
// not load would otherwise run for ever.
class Watchdog {
  public:
    explicit Watchdog(pid_t pid)
        : thread_([this, pid] {
              std::unique_lock lock(mutex_);
              if (!cv_.wait_for(lock, RUN_TIMEOUT, [this] { return done_; })) kill(pid, SIGKILL);
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

std::optional<Sample> run_once(const std::string& wrap, const std::string& path) {
    std::vector<char*> argv;
    if (!wrap.empty()) argv.push_back(const_cast<char*>(wrap.c_str()));
    argv.push_back(const_cast<char*>(path.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The programs' own chatter would only interleave with the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    {
        Watchdog watchdog(pid);
        if (wait4(pid, &status, 0, &usage) != pid) return {};
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return Sample{std::chrono::duration<double, std::milli>(end - start).count(),
                  static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void remove_matching(const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        glob_t found{};
        if (glob(pattern.c_str(), 0, nullptr, &found) == 0) {
            for (std::size_t i = 0; i < found.gl_pathc; ++i) (void)unlink(found.gl_pathv[i]);
        }
        globfree(&found);
    }
}

// Drops the page cache (written-back pages first); the reason when the
// machine does not allow it.
std::optional<std::string> drop_page_cache() {
    sync();
    const int fd = open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::string("/proc/sys/vm/drop_caches: ") + std::strerror(errno);
    const bool written = write(fd, "3", 1) == 1;
    const int error = errno;
    close(fd);
    if (!written) return std::string("/proc/sys/vm/drop_caches: ") + std::strerror(error);
    return std::nullopt;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double min_of(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double max_of(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i) r.push_back(a[i] / b[i]);
    return r;
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: bench_startup [--runs N] [--wrap PROGRAM] [--title TEXT] [--markdown] "
                 "[--refs LABEL,...] [--reset GLOB]... [--cold] LABEL=PATH...\n");
    std::exit(2);
}

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::string wrap;
    std::string title = "start-up";
    bool markdown = false;
    bool cold = false;
    std::vector<std::string> ref_labels;
    std::vector<std::string> reset;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--wrap" && i + 1 < argc) {
            wrap = argv[++i];
        } else if (arg == "--markdown") {
            markdown = true;
        } else if (arg == "--cold") {
            cold = true;
        } else if (arg == "--title" && i + 1 < argc) {
            title = argv[++i];
        } else if (arg == "--refs" && i + 1 < argc) {
            ref_labels = split(argv[++i]);
        } else if (arg == "--reset" && i + 1 < argc) {
            reset.emplace_back(argv[++i]);
        } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
            programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
        } else {
            usage();
        }
    }
    if (programs.empty()) usage();
    if (ref_labels.empty()) {
        ref_labels.push_back(programs.front().label);
        for (const Program& p : programs) {
            if (p.label == "floor" && p.label != ref_labels.front()) ref_labels.push_back("floor");
        }
    }
    std::vector<const Program*> refs;
    for (const std::string& label : ref_labels) {
        const auto it = std::find_if(programs.begin(), programs.end(),
                                     [&](const Program& p) { return p.label == label; });
        if (it == programs.end()) usage();
        refs.push_back(&*it);
    }

    const auto sample = [&](Program& p) {
        remove_matching(reset);
        const auto got = run_once(wrap, p.path);
        if (!got) {
            std::fprintf(stderr, "%s (%s) did not start and end cleanly\n", p.label.c_str(),
                         p.path.c_str());
            std::exit(1);
        }
        return *got;
    };
    const std::size_t n = programs.size();
    for (int round = -1; round < runs; ++round) {  // round -1 warms the caches up
        for (std::size_t k = 0; k < n; ++k) {
            Program& p = programs[(k + static_cast<std::size_t>(round + 1)) % n];
            const Sample got = sample(p);
            if (round < 0) continue;
            p.wall_ms.push_back(got.wall_ms);
            p.rss_mb.push_back(got.rss_mb);
        }
    }
    // One run of each from a dropped page cache, after the warm rounds.
    std::vector<double> cold_ms;
    std::optional<std::string> cold_problem;
    if (cold) {
        for (Program& p : programs) {
            cold_problem = drop_page_cache();
            if (cold_problem) break;
            cold_ms.push_back(sample(p).wall_ms);
        }
    }

    const Program& first = programs.front();
    for (const Program& p : programs) {
        if (markdown) {
            std::printf("| %s, %d rounds | %s | %.1f / %.1f / %.1f ms, %.1f MB | ", title.c_str(),
                        runs, p.label.c_str(), min_of(p.wall_ms), median(p.wall_ms),
                        max_of(p.wall_ms), median(p.rss_mb));
        } else {
            std::printf("%s: %-10s wall %7.1f / %7.1f / %7.1f ms, peak RSS %6.1f MB;",
                        title.c_str(), p.label.c_str(), min_of(p.wall_ms), median(p.wall_ms),
                        max_of(p.wall_ms), median(p.rss_mb));
        }
        for (const Program* ref : refs) {
            const auto r = ratios(p.wall_ms, ref->wall_ms);
            std::printf("to %s %.2f / %.2f / %.2f; ", ref->label.c_str(), min_of(r), median(r),
                        max_of(r));
        }
        std::printf("peak RSS to %s %.2f", first.label.c_str(),
                    median(p.rss_mb) / median(first.rss_mb));
        std::printf(markdown ? " |\n" : "\n");
    }
    if (cold) {
        std::string line;
        if (cold_problem) {
            line = "not measured: the page cache cannot be dropped here (" + *cold_problem + ")";
        } else {
            for (std::size_t i = 0; i < programs.size(); ++i) {
                char piece[96];
                std::snprintf(piece, sizeof piece, "%s%s %.1f ms", i == 0 ? "" : ", ",
                              programs[i].label.c_str(), cold_ms[i]);
                line += piece;
            }
        }
        if (markdown) {
            std::printf("| %s, cold: one run each, page cache dropped before it | all | %s | |\n",
                        title.c_str(), line.c_str());
        } else {
            std::printf("%s, cold (page cache dropped before each): %s\n", title.c_str(),
                        line.c_str());
        }
    }
    return 0;
}
