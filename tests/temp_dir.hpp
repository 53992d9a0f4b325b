#pragma once
// Small fixtures shared by the core tests: a temporary folder removed on
// destruction, and a log redirected into one so a test can read its records.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "logger.hpp"

namespace kelvara::testing_support {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("kelvara-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Points the one log configuration at a fresh file for the life of the object.
class LogCapture {
public:
    explicit LogCapture(std::uintmax_t max_bytes = logger::MAX_BYTES) {
        logger::Setup setup;
        setup.file = dir_.path() / "app.log";
        setup.max_bytes = max_bytes;
        (void)logger::configure(setup);
    }
    // Closes the file again (an empty path opens nothing) so the folder can go.
    ~LogCapture() { (void)logger::configure(logger::Setup{}); }

    [[nodiscard]] std::filesystem::path file() const { return dir_.path() / "app.log"; }
    [[nodiscard]] std::string text() const { return read_file(file()); }

    // "LEVEL | channel | message" of each record line, without the time stamp.
    [[nodiscard]] std::vector<std::string> records() const {
        std::vector<std::string> out;
        std::istringstream in(text());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > 22 && line.compare(19, 3, " | ") == 0) {
                std::string rest = line.substr(22);
                // Collapse the padded level field to "LEVEL |".
                const auto bar = rest.find(" | ");
                std::string level = rest.substr(0, bar);
                while (!level.empty() && level.back() == ' ') level.pop_back();
                out.push_back(level + rest.substr(bar));
            }
        }
        return out;
    }

private:
    TempDir dir_;
};

}  // namespace kelvara::testing_support
