// Runs the core tests with the log pointed at a temporary file first, so that
// no test reaches the user's real data folder, whichever test runs alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "logger.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("kelvara-core-tests-" + std::to_string(rd()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (auto error = kelvara::logger::configure({dir / "app.log"})) {
        std::fprintf(stderr, "cannot set up the test log: %s\n", error->c_str());
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    (void)kelvara::logger::configure(kelvara::logger::Setup{});
    fs::remove_all(dir, ec);
    return status;
}
