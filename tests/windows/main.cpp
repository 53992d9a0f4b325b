// The Windows tests' entry: the log goes to a file of its own in a temporary
// folder before anything logs, so no test ever opens the user's data folder.

#include <gtest/gtest.h>

#include <memory>

#include "logger.hpp"
#include "win32_test_support.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto folder = std::make_unique<kelvara::win_test::TempFolder>(L"-log");
    kelvara::win_test::test_log_file() = *folder / L"tests.log";
    if (auto error = kelvara::logger::configure({kelvara::win_test::test_log_file(), false})) {
        std::fprintf(stderr, "cannot set up the test log: %s\n", error->c_str());
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    // The log stays open to the end of the process; point it elsewhere so
    // its folder can go.
    (void)kelvara::logger::configure({L"NUL", false});
    folder.reset();
    return result;
}
