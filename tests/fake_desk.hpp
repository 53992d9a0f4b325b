#pragma once
// A desk held in memory for the tests: a registry of values and keys in both
// hives and views, Outlook's event records, installed packages, file
// versions and the environment, and a list of the programs it was asked to
// start. Shared by the core and the widget tests.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "desk/next_steps.hpp"

namespace kelvara::testing_support {

class FakeDesk final : public desk::Desk {
  public:
    using Key = std::tuple<desk::Hive, desk::RegistryView, std::string>;

    void set(const desk::ValuePath& where, desk::RawValue value) {
        add_key(where.hive, where.view, where.key);
        values[{where.hive, where.view, where.key, where.name}] = std::move(value);
    }
    // The key and every key above it.
    void add_key(desk::Hive hive, desk::RegistryView view, const std::string& key) {
        for (std::size_t end = key.find('\\');; end = key.find('\\', end + 1)) {
            keys.insert({hive, view, key.substr(0, end)});
            if (end == std::string::npos) break;
        }
    }
    [[nodiscard]] std::optional<desk::RawValue> value(const desk::ValuePath& where) const {
        return read_value(where);
    }

    std::optional<desk::RawValue> read_value(const desk::ValuePath& where) const override {
        auto found = values.find({where.hive, where.view, where.key, where.name});
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    Result<> write_value(const desk::ValuePath& where, const desk::RawValue& value) override {
        if (!writable) return failure("RegSetValueExW failed: Access is denied. (error 5)");
        writes.push_back(where);
        set(where, value);
        return {};
    }
    Result<> delete_value(const desk::ValuePath& where) override {
        if (!writable) return failure("RegDeleteValueW failed: Access is denied. (error 5)");
        if (values.erase({where.hive, where.view, where.key, where.name}) == 0) {
            return failure("RegDeleteValueW failed: The system cannot find the file specified.");
        }
        return {};
    }
    bool key_exists(desk::Hive hive, desk::RegistryView view, std::string_view key) const override {
        return keys.count({hive, view, std::string(key)}) > 0;
    }
    std::vector<std::string> subkeys(desk::Hive hive, desk::RegistryView view,
                                     std::string_view key) const override {
        std::vector<std::string> names;
        const std::string prefix = std::string(key) + "\\";
        for (const auto& [h, v, k] : keys) {
            if (h != hive || v != view || k.rfind(prefix, 0) != 0) continue;
            const std::string rest = k.substr(prefix.size());
            if (rest.find('\\') == std::string::npos) names.push_back(rest);
        }
        return names;
    }
    std::vector<std::string> value_names(desk::Hive hive, desk::RegistryView view,
                                         std::string_view key) const override {
        std::vector<std::string> names;
        for (const auto& [where, value] : values) {
            const auto& [h, v, k, n] = where;
            if (h == hive && v == view && k == key) names.push_back(n);
        }
        return names;
    }
    std::vector<desk::OutlookEvent> outlook_events(int limit) const override {
        std::vector<desk::OutlookEvent> out = events;
        if (out.size() > static_cast<std::size_t>(limit)) out.resize(limit);
        return out;
    }
    bool package_installed(std::string_view family) const override {
        return packages.count(std::string(family)) > 0;
    }
    std::optional<std::string> file_version(const std::string& path) const override {
        auto found = versions.find(path);
        if (found == versions.end()) return std::nullopt;
        return found->second;
    }
    std::string display_language() const override { return language; }
    std::optional<std::string> env(std::string_view name) const override {
        auto found = environment.find(std::string(name));
        if (found == environment.end()) return std::nullopt;
        return found->second;
    }
    bool exists(const std::string& path) const override { return files.count(path) > 0; }
    Result<> start_program(const std::vector<std::string>& argv) override {
        started.push_back(argv);
        return {};
    }

    std::map<std::tuple<desk::Hive, desk::RegistryView, std::string, std::string>, desk::RawValue>
        values;
    std::set<Key> keys;
    std::vector<desk::OutlookEvent> events;
    std::set<std::string> packages;
    std::map<std::string, std::string> versions;
    std::map<std::string, std::string> environment;
    std::set<std::string> files;
    std::string language = "en-GB";
    bool writable = true;
    std::vector<desk::ValuePath> writes;
    std::vector<std::vector<std::string>> started;
};

// Desks as users have them.
inline constexpr char CLASSIC_EXE[] =
    "C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE";

inline void register_classic(FakeDesk& d) {
    d.set({desk::Hive::LocalMachine, desk::RegistryView::Bits64,
           std::string(desk::CLASSIC_APP_PATHS_KEY), ""},
          desk::text_value(CLASSIC_EXE));
}

inline void install_new_outlook(FakeDesk& d) {
    d.packages.insert(std::string(desk::NEW_OUTLOOK_FAMILY));
    d.environment["LOCALAPPDATA"] = "C:\\Users\\ann\\AppData\\Local";
}

inline void add_addin(FakeDesk& d, desk::Hive hive, const std::string& prog_id,
                      std::uint32_t load_behavior, const std::string& name = {},
                      desk::RegistryView view = desk::RegistryView::Bits64) {
    const std::string key = std::string(desk::ADDINS_KEY) + "\\" + prog_id;
    d.set({hive, view, key, "LoadBehavior"}, desk::dword_value(load_behavior));
    if (!name.empty()) d.set({hive, view, key, "FriendlyName"}, desk::text_value(name));
}

inline void list_addin_in_policy(FakeDesk& d, desk::Hive hive, const std::string& prog_id) {
    d.set({hive, desk::RegistryView::Bits64, std::string(desk::ADDIN_POLICY_KEY), prog_id},
          desk::text_value("1"));
}

}  // namespace kelvara::testing_support
