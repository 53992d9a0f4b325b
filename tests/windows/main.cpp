// The Windows tests' entry: the log goes to a file of its own in a temporary
// folder before anything logs, so no test ever opens the user's data folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "base/system.hpp"
#include "log/logger.hpp"
#include "win32_test_support.hpp"

int main(int argc, char** argv) {
    // Started by a test as a child, to ask about a standard error stream that
    // the test process itself cannot have (a console of its own).
    if (argc == 2 && std::string_view(argv[1]) == kelvara::win_test::PROBE_STDERR_TERMINAL)
        return kelvara::sys::stderr_is_terminal() ? kelvara::win_test::PROBE_TERMINAL
                                                  : kelvara::win_test::PROBE_NO_TERMINAL;
    if (argc == 2 && std::string_view(argv[1]) == kelvara::win_test::PRINT_EXECUTABLE_PATH) {
        const std::string path = kelvara::sys::path_to_utf8(kelvara::sys::executable_path());
        std::fwrite(path.data(), 1, path.size(), stdout);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    auto folder = std::make_unique<kelvara::win_test::TempFolder>(L"-log");
    kelvara::win_test::test_log_file() = *folder / L"tests.log";
    if (const auto configured =
            kelvara::logger::configure({kelvara::win_test::test_log_file(), false});
        !configured) {
        std::fprintf(stderr, "cannot set up the test log: %s\n", configured.error().c_str());
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    // The log stays open to the end of the process; point it elsewhere so
    // its folder can go.
    (void)kelvara::logger::configure({L"NUL", false});
    folder.reset();
    return result;
}
