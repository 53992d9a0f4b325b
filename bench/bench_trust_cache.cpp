// Loading the trust cache: the parse of 1k to 300k entries (linear in the
// file's size), and a whole load of 300k short entries within the size bound. Also the HTTP answer
// reader on an answer of 400k tiny chunks arriving in 16 KiB pieces, as TLS records bring them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "trust/https_get.hpp"
#include "trust/virustotal.hpp"

namespace {

namespace fs = std::filesystem;
namespace vt = kelvara::virustotal;

// `entries` cache entries keyed by digests, each a stamp and a small result.
std::string cache_text(long entries) {
    std::string text = "{";
    char digest[65];
    for (long i = 0; i < entries; ++i) {
        std::snprintf(digest, sizeof digest, "%064lx", i);
        if (i != 0) text += ", ";
        text += std::string("\"") + digest +
                R"(": {"fetched_at": 1700000000, "data": {"status": "unseen"}})";
    }
    return text + "}";
}

// The parse alone, so that it can be shown beyond the file's size bound.
void BM_parse_cache(benchmark::State& state) {
    const std::string text = cache_text(state.range(0));
    for (auto _ : state) {
        if (vt::parse_cache(text).size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the cache did not load whole");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_parse_cache)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

// A whole load of 300k entries with short names, which fit within the size bound.
void BM_load_cache_of_300k_short_entries(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "kelvara_bench_trust_cache";
    fs::create_directories(dir);
    vt::Settings settings;
    settings.cache_file = dir / "vt_cache.json";
    std::string text = "{";
    char name[8];
    for (long i = 0; i < 300000; ++i) {
        std::snprintf(name, sizeof name, "%05lx", i);
        text += (i != 0 ? ", \"" : "\"") + std::string(name) + "\": {}";
    }
    std::ofstream(settings.cache_file, std::ios::binary) << text + "}";
    for (auto _ : state) {
        if (vt::_load_cache(settings).size() != 300000) {
            state.SkipWithError("the cache did not load whole");
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_load_cache_of_300k_short_entries)->Unit(benchmark::kMillisecond);

void BM_read_answer_of_tiny_chunks(benchmark::State& state) {
    std::string bytes = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 400000; ++i) bytes += "1\r\nx\r\n";
    bytes += "0\r\n\r\n";
    for (auto _ : state) {
        kelvara::https::AnswerReader reader;
        for (std::size_t from = 0; from < bytes.size(); from += 16384)
            reader.feed(std::string_view(bytes).substr(from, 16384));
        if (reader.feed({}).body.size() != 400000) state.SkipWithError("incomplete");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_read_answer_of_tiny_chunks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
