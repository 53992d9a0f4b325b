#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>

#include "base/config.hpp"
#include "base/system.hpp"
#include "temp_dir.hpp"

namespace {

using namespace kelvara;
using kelvara::testing_support::TempDir;
namespace fs = std::filesystem;

config::EnvLookup env_of(std::map<std::string, std::string, std::less<>> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// The version is three numbers, and the user agent names the program and
// that version in the one form the service's logs are searched by.
TEST(Settings, UserAgentNamesTheProgramAndItsVersion) {
    EXPECT_TRUE(std::regex_match(std::string(config::APP_VERSION), std::regex(R"(\d+\.\d+\.\d+)")))
        << config::APP_VERSION;
    const std::string agent(config::USER_AGENT);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(agent, parts, std::regex(R"(KelvaraOutlook/(\S+) \(Windows\))")))
        << agent;
    EXPECT_EQ(parts[1].str(), config::APP_VERSION);
}

TEST(Settings, ShippedBuildKeepsTheTrustLookupOff) {
    EXPECT_FALSE(config::VIRUSTOTAL_ENABLED);
    EXPECT_TRUE(config::VIRUSTOTAL_API_KEY.empty());
    EXPECT_EQ(config::APP_WEBSITE.substr(0, 8), "https://");
}

TEST(BaseFolder, PrefersLocalAppDataThenAppDataThenHome) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        std::string expected;
    };
    const Case cases[] = {
        {{{"LOCALAPPDATA", "/l"}, {"APPDATA", "/r"}}, "/l"},
        {{{"LOCALAPPDATA", ""}, {"APPDATA", "/r"}}, "/r"},
        {{{"APPDATA", "/r"}}, "/r"},
        {{{"LOCALAPPDATA", ""}, {"APPDATA", ""}}, "/home/u"},
        {{}, "/home/u"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config::_base_folder(env_of(c.env), "/home/u"), fs::path(c.expected))
            << c.expected;
    }
}

TEST(ResolveAppDir, CreatesVendorAndProductFoldersWithParents) {
    TempDir tmp;
    const fs::path base = tmp.path() / "deep" / "Local";
    const auto dir = config::_resolve_app_dir(env_of({{"LOCALAPPDATA", base.string()}}), "/nope");
    ASSERT_TRUE(dir) << dir.error();
    EXPECT_EQ(dir.value(), base / "ZORVIK" / "KelvaraOutlook");
    EXPECT_TRUE(fs::is_directory(dir.value()));
#ifndef _WIN32
    // The folders made for the program are the user's alone.
    for (const fs::path& made : {dir.value(), dir.value().parent_path()})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
#endif
}

TEST(ResolveAppDir, AcceptsAnExistingFolderUnchanged) {
    TempDir tmp;
    const fs::path existing = tmp.path() / "ZORVIK" / "KelvaraOutlook";
    fs::create_directories(existing);
    std::ofstream(existing / "app.log", std::ios::binary) << "earlier run\n";
    const auto dir = config::_resolve_app_dir(env_of({{"APPDATA", tmp.path().string()}}), {});
    ASSERT_TRUE(dir) << dir.error();
    EXPECT_EQ(testing_support::read_file(dir.value() / "app.log"), "earlier run\n");
#ifndef _WIN32
    fs::permissions(existing, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_TRUE(config::_resolve_app_dir(env_of({{"APPDATA", tmp.path().string()}}), {}));
    EXPECT_EQ(fs::status(existing).permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
#endif
}

TEST(ResolveAppDir, AFileInTheWayIsAnErrorWithItsReason) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "ZORVIK");
    std::ofstream(tmp.path() / "ZORVIK" / "KelvaraOutlook") << "not a folder";
    const auto dir = config::_resolve_app_dir(env_of({}), tmp.path());
    ASSERT_FALSE(dir);
    EXPECT_NE(dir.error().find("cannot create data folder"), std::string::npos) << dir.error();
    EXPECT_NE(dir.error().find("KelvaraOutlook"), std::string::npos) << dir.error();
}

TEST(ResolveAppDir, HomeIsTheLastFallback) {
    TempDir tmp;
    const auto dir = config::_resolve_app_dir(env_of({{"LOCALAPPDATA", ""}}), tmp.path());
    ASSERT_TRUE(dir) << dir.error();
    EXPECT_EQ(dir.value(), tmp.path() / "ZORVIK" / "KelvaraOutlook");
}

TEST(ResourcePath, IsAbsoluteBesideTheExecutableWhateverTheCurrentFolder) {
    TempDir tmp;
    const fs::path before = fs::current_path();
    fs::current_path(tmp.path());
    const std::string logo = config::resource_path("assets/logo.png");
    fs::current_path(before);

    const std::u8string exe_dir = sys::executable_path().parent_path().generic_u8string();
    EXPECT_TRUE(fs::path(sys::path_from_utf8(logo)).is_absolute()) << logo;
    EXPECT_EQ(logo, std::string(exe_dir.begin(), exe_dir.end()) + "/assets/logo.png");
    EXPECT_EQ(logo.find('\\'), std::string::npos) << logo;
}

TEST(ResourcePath, DoesNotTestWhetherTheFileExists) {
    const std::string missing = config::resource_path("assets/no-such-file.bin");
    EXPECT_FALSE(fs::exists(sys::path_from_utf8(missing)));
    EXPECT_TRUE(missing.ends_with("/assets/no-such-file.bin"));
}

}  // namespace
