// The platform digest against known SHA-256 values, including inputs that end
// on and just past a 64 KiB read, on Linux and (in the Windows core suite)
// through CNG under Wine.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "temp_dir.hpp"
#include "trust/sha256.hpp"

namespace {

namespace fs = std::filesystem;
using kelvara::testing_support::TempDir;

TEST(Sha256File, MatchesKnownDigests) {
    const struct {
        const char* name;
        std::string content;
        const char* sha256;
    } cases[] = {
        {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"two_blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"one_piece", std::string(65536, '\0'),
         "de2f256064a0af797747c2b97505dc0b9f3df0de4f489eac731c23ae9ca9cc31"},
        {"one_piece_and_a_byte", std::string(65537, '\0'),
         "3266304f31be278d06c3bd3eb9aa3e00c59bedec0a890de466568b0b90b0e01f"},
        {"a_million_a", std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir.path() / (std::string(c.name) + ".bin");
        std::ofstream(file, std::ios::binary) << c.content;
        const kelvara::Result<std::string> digest = kelvara::digest::sha256_file(file);
        ASSERT_TRUE(digest) << digest.error();
        EXPECT_EQ(digest.value(), c.sha256);
    }
}

TEST(Sha256File, NamesTheFileAndTheFailure) {
    TempDir dir;
    const fs::path missing = dir.path() / "gone.exe";
    for (const fs::path& path : {missing, dir.path()}) {
        const kelvara::Result<std::string> digest = kelvara::digest::sha256_file(path);
        EXPECT_FALSE(digest);
        const std::string& error = digest.error();
        // "path: reason", with a reason after the path.
        ASSERT_GT(error.size(), path.u8string().size() + 2) << error;
        EXPECT_EQ(error.rfind(reinterpret_cast<const char*>(path.u8string().c_str()), 0), 0u)
            << error;
    }
}

}  // namespace
