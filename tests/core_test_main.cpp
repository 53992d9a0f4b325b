// Runs the core tests with the log pointed at a temporary file first, so that
// no test reaches the user's real data folder, whichever test runs alone.

#include <gtest/gtest.h>

#include <cstdio>

#include "log/logger.hpp"
#include "temp_dir.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const kelvara::testing_support::TempDir dir;
    if (const auto configured = kelvara::logger::configure({dir.path() / "app.log"}); !configured) {
        std::fprintf(stderr, "cannot set up the test log: %s\n", configured.error().c_str());
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    (void)kelvara::logger::configure(kelvara::logger::Setup{});
    return status;
}
