// The trust lookup as the program runs it: its HTTPS GET and its digest come
// from the module that the program loads on the first lookup (linked here the
// program's way, from the widgets' library, which holds neither), against the
// local stand-in for the scan service; and the lookup without its module. The
// lookup's own cases, with its steps linked in, are in test_virustotal.cpp.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "base/config.hpp"
#include "base/system.hpp"
#include "fake_vt_service.hpp"
#include "log/logger.hpp"
#include "temp_dir.hpp"
#include "trust/trust_module.hpp"
#include "trust/virustotal.hpp"

#ifndef KELVARA_TEST_CERT_DIR
#error "KELVARA_TEST_CERT_DIR names the folder of the test certificates"
#endif
#ifndef KELVARA_TRUST_MODULE
#error "KELVARA_TRUST_MODULE names the built module"
#endif
#ifndef KELVARA_FOREIGN_MODULE
#error "KELVARA_FOREIGN_MODULE names a module with the entry of another build"
#endif
#ifndef KELVARA_CORE_LIBRARY
#error "KELVARA_CORE_LIBRARY names a library without the module's entry"
#endif

namespace {

namespace fs = std::filesystem;
namespace vt = kelvara::virustotal;
using kelvara::testing::FakeVtService;

// SHA-256 of "abc", the stand-in executable's content.
const std::string ABC_SHA = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

kelvara::testing::FakeAnswer http_200(QByteArray body) {
    kelvara::testing::FakeAnswer answer;
    answer.body = std::move(body);
    return answer;
}

#ifdef __linux__
// Whether this process has mapped a file whose name ends in name.
bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.size() >= name.size() && line.ends_with(name)) return true;
    }
    return false;
}
#endif

class TrustModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kelvara::trust_module::use_module_at(KELVARA_TRUST_MODULE);
        ASSERT_TRUE(service_.listening());
        write_bytes(exe(), "abc");
        ASSERT_TRUE(kelvara::logger::configure({.file = log()}));
    }

    [[nodiscard]] fs::path exe() const { return dir_.path() / "KelvaraOutlook.exe"; }
    [[nodiscard]] fs::path log() const { return dir_.path() / "test.log"; }

    // The program's settings, its steps from the module, for the test's service.
    [[nodiscard]] vt::Settings settings() const {
        vt::Settings s = vt::Settings::defaults();
        s.enabled = true;
        s.api_key = "module-test-key";
        s.service_url = service_.url();
        s.user_agent = std::string(kelvara::config::USER_AGENT);
        s.timeout_seconds = 2;
        s.deadline_seconds = 5;
        s.cache_file = dir_.path() / "vt_cache.json";
        s.executable = exe();
        s.now = [] { return 1700000000.0; };
        s.trusted_roots_pem =
            FakeVtService::read_file(QStringLiteral(KELVARA_TEST_CERT_DIR "/ca.pem")).toStdString();
        return s;
    }

    kelvara::testing_support::TempDir dir_;
    FakeVtService service_{QStringLiteral(KELVARA_TEST_CERT_DIR)};
};

TEST_F(TrustModuleTest, TheDigestComesFromTheModule) {
    const kelvara::Result<vt::Steps> steps = settings().steps();
    ASSERT_TRUE(steps) << steps.error();
    const kelvara::Result<std::string> digest = steps.value().sha256_file(exe());
    ASSERT_TRUE(digest) << digest.error();
    EXPECT_EQ(digest.value(), ABC_SHA);
#ifdef __linux__
    EXPECT_TRUE(mapped(kelvara::trust_module::FILE_NAME));
#endif
    const kelvara::Result<std::string> missing = steps.value().sha256_file(dir_.path() / "absent");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("absent"), std::string::npos) << missing.error();
}

TEST_F(TrustModuleTest, ALookupThroughTheModuleAsksTheServiceAndKeepsItsAnswer) {
    service_.answer(
        http_200(R"({"data": {"attributes": {"last_analysis_stats": )"
                 R"({"malicious": 0, "suspicious": 0, "harmless": 60, "undetected": 10}}}})"));
    const kelvara::Result<vt::TrustReport> result = vt::fetch_trust_score(settings());
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result.value().status, vt::TrustReport::Status::Ok);
    EXPECT_EQ(result.value().sha256, ABC_SHA);
    EXPECT_EQ(result.value().label, "70/70 clean engines");
    EXPECT_EQ(service_.request_count(), 1);
    EXPECT_NE(read_bytes(settings().cache_file).find(ABC_SHA), std::string::npos);
    EXPECT_NE(read_bytes(log()).find("Computed SHA-256 of KelvaraOutlook.exe"), std::string::npos);
}

TEST_F(TrustModuleTest, AnUntrustedServerIsRefusedThroughTheModuleToo) {
    service_.use_certificate(FakeVtService::Certificate::SelfSigned);
    service_.answer(http_200("{}"));
    const kelvara::Result<vt::TrustReport> result = vt::fetch_trust_score(settings());
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(result.value().status, vt::TrustReport::Status::Unavailable);
    EXPECT_NE(read_bytes(log()).find("VT network error"), std::string::npos) << read_bytes(log());
}

// Without its module (the file named) the lookup neither hashes the program
// nor asks the service, and gives no report; the failure and the record say
// why, and begin with `why`. Its folder is gone when it returns.
bool lookup_without_the_module_says_why(const fs::path& module, const std::string& why) {
    const kelvara::testing_support::TempDir dir;
    kelvara::trust_module::use_module_at(module.empty() ? dir.path() / "kelvara_trust" : module);
    (void)kelvara::logger::configure({.file = dir.path() / "test.log"});
    write_bytes(dir.path() / "program", "abc");
    vt::Settings s = vt::Settings::defaults();
    s.enabled = true;
    s.api_key = "module-test-key";
    s.executable = dir.path() / "program";
    s.cache_file = dir.path() / "vt_cache.json";
    s.now = [] { return 0.0; };
    const kelvara::Result<vt::TrustReport> report = vt::fetch_trust_score(s);
    const std::string log = read_bytes(dir.path() / "test.log");
    std::fprintf(stderr, "%s\n%s", report ? "a report" : report.error().c_str(), log.c_str());
    return !report && report.error().starts_with("no lookup module: " + why) &&
           log.find("WARNING | virustotal | VT: no lookup module: " + why) != std::string::npos &&
           log.find("Computed SHA-256") == std::string::npos && !fs::exists(s.cache_file);
}

// The data folder the test program made for this process (LOCALAPPDATA), which
// a process ended by std::exit would leave in the temporary folder.
void remove_own_data_folder() {
    const char* named = std::getenv("LOCALAPPDATA");
    if (named == nullptr) return;
    const fs::path folder(named);
    std::error_code ec;
    if (folder.filename().string().starts_with("kelvara-test-") &&
        fs::equivalent(folder.parent_path(), fs::temp_directory_path(), ec)) {
        fs::remove_all(folder, ec);
    }
}

// A process of its own for each, since the module loads once.
TEST(TrustModuleDeathTest, WithoutTheModuleTheLookupSaysWhyAndGivesNoReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        fs::path module;
        std::string why;
    } cases[] = {
        {"missing_file", fs::path(), "cannot be loaded: "},
        {"no_entry", KELVARA_CORE_LIBRARY, "cannot be loaded: "},
        {"another_build", KELVARA_FOREIGN_MODULE,
         kelvara::sys::path_to_utf8(KELVARA_FOREIGN_MODULE) +
             " is not the one this program was built with"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                const bool said_why = lookup_without_the_module_says_why(c.module, c.why);
                remove_own_data_folder();
                std::exit(said_why ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
