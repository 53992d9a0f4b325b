#pragma once
// A platform that pretends to be Windows: it answers from tables the test
// fills in and records every start, run and pause it is asked for.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform.hpp"

namespace kelvara::testing_support {

struct Start {
    enum class Kind { RunAndWait, Detached, Shell };
    Kind kind;
    std::vector<std::string> argv;  // for Shell: the single name
    std::uint32_t flags = 0;
    std::chrono::milliseconds timeout{0};
};

class FakeWindows : public platform::Platform {
public:
    bool windows = true;
    std::map<std::string, std::string, std::less<>> environment;
    std::set<std::string, std::less<>> files;
    std::map<std::string, std::string, std::less<>> search_path;  // name -> full path
    std::map<platform::Hive, platform::RegistryValue> registry;
    // Answers of successive tasklist runs; the last one repeats.
    std::deque<platform::RunOutput> listings = {{{}, 0, "INFO: No tasks are running.", ""}};
    platform::RunOutput taskkill_result{{}, 128, "", "ERROR: not found"};
    platform::Status detached_result;
    platform::Status shell_result;
    std::function<void()> throw_on_run;  // when set, called by run_and_wait

    std::vector<Start> starts;
    std::vector<double> pauses;
    mutable std::vector<std::pair<platform::Hive, std::string>> registry_reads;

    bool is_windows() const override { return windows; }
    std::optional<std::string> env(std::string_view name) const override {
        auto it = environment.find(name);
        if (it == environment.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> find_executable(std::string_view name) const override {
        auto it = search_path.find(name);
        if (it == search_path.end()) return std::nullopt;
        return it->second;
    }
    platform::RunOutput run_and_wait(const std::vector<std::string>& argv, std::uint32_t flags,
                                     std::chrono::milliseconds timeout) override {
        starts.push_back({Start::Kind::RunAndWait, argv, flags, timeout});
        if (throw_on_run) throw_on_run();
        if (!argv.empty() && argv[0] == "tasklist") {
            platform::RunOutput out = listings.front();
            if (listings.size() > 1) listings.pop_front();
            return out;
        }
        return taskkill_result;
    }
    platform::Status start_detached(const std::vector<std::string>& argv,
                                    std::uint32_t flags) override {
        starts.push_back({Start::Kind::Detached, argv, flags, {}});
        return detached_result;
    }
    platform::RegistryValue read_default_value(platform::Hive hive,
                                               std::string_view key) const override {
        registry_reads.emplace_back(hive, std::string(key));
        auto it = registry.find(hive);
        if (it == registry.end())
            return {platform::RegistryValue::Kind::OsError, {}, 0, "The system cannot find the file specified."};
        return it->second;
    }
    platform::Status shell_run(std::string_view name) override {
        starts.push_back({Start::Kind::Shell, {std::string(name)}, 0, {}});
        return shell_result;
    }
    void pause(platform::Seconds s) override { pauses.push_back(s.count()); }

    // Helpers for the common listings.
    static platform::RunOutput listing_with(const std::string& image) {
        return {{},
                0,
                "\r\nImage Name                     PID Session Name        Session#    Mem Usage\r\n"
                "========================= ======== ================ =========== ============\r\n" +
                    image + "                 4242 Console                    1     98,304 K\r\n",
                ""};
    }
    static platform::RunOutput listing_empty() {
        return {{}, 0, "INFO: No tasks are running which match the specified criteria.\r\n", ""};
    }
};

}  // namespace kelvara::testing_support
