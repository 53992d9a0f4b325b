#pragma once
// Reading the log's records back in tests: one parser of the record line
// ("time | LEVEL   | channel | message"), and a log redirected into a
// temporary folder for the life of a test.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "log/logger.hpp"
#include "temp_dir.hpp"

namespace kelvara::testing_support {

struct LogRecord {
    std::string time;
    std::string level;  // without its padding
    std::string channel;
    std::string message;
};

// The fields of a record line; nullopt for any other line (a trace's lines).
inline std::optional<LogRecord> parse_record(std::string_view line) {
    constexpr std::string_view BAR = " | ";
    constexpr std::size_t TIME_LENGTH = 19;  // "YYYY-MM-DD HH:MM:SS"
    if (line.size() <= TIME_LENGTH + BAR.size() || line.substr(TIME_LENGTH, BAR.size()) != BAR)
        return std::nullopt;
    const std::size_t level_at = TIME_LENGTH + BAR.size();
    const std::size_t level_end = line.find(BAR, level_at);
    if (level_end == std::string_view::npos) return std::nullopt;
    const std::size_t channel_at = level_end + BAR.size();
    const std::size_t channel_end = line.find(BAR, channel_at);
    if (channel_end == std::string_view::npos) return std::nullopt;
    LogRecord record{std::string(line.substr(0, TIME_LENGTH)),
                     std::string(line.substr(level_at, level_end - level_at)),
                     std::string(line.substr(channel_at, channel_end - channel_at)),
                     std::string(line.substr(channel_end + BAR.size()))};
    while (!record.level.empty() && record.level.back() == ' ') record.level.pop_back();
    return record;
}

// The lines of a log text, each without its CR LF or LF.
inline std::vector<std::string> log_lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
    }
    return out;
}

// Points the one log configuration at a fresh file for the life of the object.
class LogCapture {
  public:
    explicit LogCapture(std::uintmax_t max_bytes = logger::MAX_FILE_BYTES) {
        logger::Setup setup;
        setup.file = dir_.path() / "app.log";
        setup.max_bytes = max_bytes;
        (void)logger::configure(setup);
    }
    // Closes the file again (an empty path opens nothing) so the folder can go.
    ~LogCapture() { (void)logger::configure(logger::Setup{}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::filesystem::path file() const { return dir_.path() / "app.log"; }
    [[nodiscard]] std::string text() const { return read_file(file()); }

    // "LEVEL | channel | message" of each record line, without the time stamp.
    [[nodiscard]] std::vector<std::string> records() const {
        std::vector<std::string> out;
        for (const std::string& line : log_lines(text())) {
            if (auto r = parse_record(line))
                out.push_back(r->level + " | " + r->channel + " | " + r->message);
        }
        return out;
    }

  private:
    TempDir dir_;
};

}  // namespace kelvara::testing_support
