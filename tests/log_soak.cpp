// The log under load from several processes at once: a writer and a checker
// in one program, driven by log_soak.sh.
//
//   log_soak write FOLDER TAG THREADS RECORDS [INTERVAL_MS]
//       Points the log at FOLDER/app.log with the real limits, creates
//       FOLDER/ready-TAG, waits for FOLDER/go, then has THREADS threads write
//       RECORDS numbered records each ("soak TAG THREAD NUMBER padding"),
//       pausing INTERVAL_MS between records when given. The last record of
//       each thread waits: the writer creates FOLDER/done-TAG when all its
//       threads are that far, and each thread writes its last record once
//       FOLDER/finish exists.
//   log_soak check FOLDER TAG:THREADS:RECORDS...
//       Reads app.log.3, .2, .1 and app.log in that order (oldest first) and
//       fails on a torn or foreign line, a line not ended by the platform's
//       line ending, a file at or over the limit, a file the rotation should
//       not leave, or any stream (TAG, THREAD) whose kept records are not
//       consecutive or do not end with its last record.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/system.hpp"
#include "log/logger.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kelvara;

// Record n of a stream carries a padding whose length and letter follow from
// the stream and the number, so a line that lost or gained bytes is seen.
std::string padding(int thread, long n) {
    return std::string(static_cast<std::size_t>(20 + (n * 7) % 61),
                       static_cast<char>('a' + thread % 26));
}

bool wait_for(const fs::path& file) {
    for (int i = 0; i < 60000; ++i) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

int write_records(const fs::path& folder, const std::string& tag, int threads, long records,
                  int interval_ms) {
    if (const auto configured = logger::configure({folder / "app.log"}); !configured) {
        std::fprintf(stderr, "log_soak: %s\n", configured.error().c_str());
        return 2;
    }
    std::ofstream(folder / ("ready-" + tag)).put('1');
    if (!wait_for(folder / "go")) {
        std::fprintf(stderr, "log_soak: no go signal\n");
        return 2;
    }
    std::atomic<int> running = threads;
    std::atomic<bool> finished = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            auto& channel = logger::get_logger("soak");
            auto write = [&](long n) {
                channel.info("soak %s %s %s %s", tag, t, n, padding(t, n));
            };
            for (long n = 0; n + 1 < records; ++n) {
                write(n);
                if (interval_ms > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(interval_ms));
            }
            // The last record of every stream waits until all writers are
            // done, so each stream ends among the newest records.
            if (--running == 0) std::ofstream(folder / ("done-" + tag)).put('1');
            if (!wait_for(folder / "finish")) finished = false;
            write(records - 1);
        });
    }
    for (auto& w : workers) w.join();
    (void)logger::configure(logger::Setup{});
    if (!finished) std::fprintf(stderr, "log_soak: no finish signal\n");
    return finished ? 0 : 2;
}

struct Tally {
    long torn = 0, lost = 0, reordered = 0, oversized = 0, strays = 0, kept = 0;
};

// One record line: "YYYY-MM-DD HH:MM:SS | INFO    | soak | soak TAG T N PAD".
bool parse(const std::string& line, std::string& tag, int& thread, long& n) {
    static const std::string head = " | INFO    | soak | soak ";
    if (line.size() < 19 + head.size() || line.compare(19, head.size(), head) != 0) return false;
    static const std::string stamp = "0000-00-00 00:00:00";
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (stamp[i] == '0' ? !digit : line[i] != stamp[i]) return false;
    }
    std::istringstream in(line.substr(19 + head.size()));
    std::string pad, extra;
    if (!(in >> tag >> thread >> n >> pad) || (in >> extra) || thread < 0 || n < 0) return false;
    return pad == padding(thread, n);
}

struct Writer {
    std::string tag;
    int threads = 0;
    long records = 0;
};

int check(const fs::path& folder, const std::vector<Writer>& writers) {
    Tally tally;
    const fs::path log = folder / "app.log";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool marker = name == "go" || name == "finish" || name.starts_with("ready-") ||
                            name.starts_with("done-");
        // The lock file beside the log (POSIX) is the log's own.
        if (!marker && name != "app.log" && name != "app.log.1" && name != "app.log.2" &&
            name != "app.log.3" && name != "app.log.lock") {
            std::printf("stray file %s\n", name.c_str());
            ++tally.strays;
        }
    }
    std::map<std::pair<std::string, int>, long> last;  // stream -> last number seen
    const std::string eol(sys::LINE_END);
    for (const char* suffix : {".3", ".2", ".1", ""}) {
        fs::path file = log;
        file += suffix;
        if (!fs::exists(file)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        if (text.size() >= logger::MAX_FILE_BYTES) {
            std::printf("%s holds %zu bytes\n", file.filename().string().c_str(), text.size());
            ++tally.oversized;
        }
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t end = text.find(eol, at);
            const bool unterminated = end == std::string::npos;
            if (unterminated) end = text.size();
            const std::string line = text.substr(at, end - at);
            at = unterminated ? end : end + eol.size();
            std::string tag;
            int thread = 0;
            long n = 0;
            const bool whole = !unterminated && parse(line, tag, thread, n);
            const auto writer = std::find_if(writers.begin(), writers.end(),
                                             [&](const Writer& w) { return w.tag == tag; });
            if (!whole || writer == writers.end() || thread >= writer->threads ||
                n >= writer->records) {
                if (tally.torn++ < 5) std::printf("torn line: %.160s\n", line.c_str());
                continue;
            }
            ++tally.kept;
            auto [it, first] = last.try_emplace({tag, thread}, n);
            if (first) continue;
            if (n <= it->second) {
                ++tally.reordered;
            } else {
                tally.lost += n - it->second - 1;
                it->second = n;
            }
        }
    }
    // Every stream must end with its last record, written after all others.
    long streams = 0;
    for (const Writer& w : writers) {
        for (int t = 0; t < w.threads; ++t) {
            const auto it = last.find({w.tag, t});
            if (it == last.end()) {
                std::printf("no record of %s thread %d kept\n", w.tag.c_str(), t);
                ++tally.lost;
                continue;
            }
            ++streams;
            tally.lost += w.records - 1 - it->second;
        }
    }
    std::printf(
        "kept %ld records of %ld streams: %ld torn, %ld lost, %ld out of order, "
        "%ld files at or over %ju bytes, %ld stray files\n",
        tally.kept, streams, tally.torn, tally.lost, tally.reordered, tally.oversized,
        logger::MAX_FILE_BYTES, tally.strays);
    const bool ok = tally.torn == 0 && tally.lost == 0 && tally.reordered == 0 &&
                    tally.oversized == 0 && tally.strays == 0 && tally.kept > 0;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 5 && args[0] == "write") {
        return write_records(sys::path_from_utf8(args[1]), args[2], std::stoi(args[3]),
                             std::stol(args[4]), args.size() > 5 ? std::stoi(args[5]) : 0);
    }
    if (args.size() >= 3 && args[0] == "check") {
        std::vector<Writer> writers;
        for (std::size_t i = 2; i < args.size(); ++i) {
            Writer w;
            std::istringstream in(args[i]);
            char colon = 0;
            if (!std::getline(in, w.tag, ':') || !(in >> w.threads >> colon >> w.records) ||
                colon != ':') {
                std::fprintf(stderr, "log_soak: bad writer %s\n", args[i].c_str());
                return 2;
            }
            writers.push_back(w);
        }
        return check(sys::path_from_utf8(args[1]), writers);
    }
    std::fprintf(stderr,
                 "usage: log_soak write FOLDER TAG THREADS RECORDS [INTERVAL_MS]\n"
                 "       log_soak check FOLDER TAG:THREADS:RECORDS...\n");
    return 2;
}
