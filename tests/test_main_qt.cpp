// Test entry for suites that need a Qt application object (event loops, the
// network stack). The compiled-in settings resolve their data folder under a
// throwaway LOCALAPPDATA, never under the user's real one. On Windows the
// process ends as the program's does (sys::end_process): once the network
// stack has been used, ExitProcess can wait forever for a lock a worker holds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <filesystem>
#include <system_error>

#include "base/system.hpp"
#include "temp_dir.hpp"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const kelvara::testing_support::TempDir data_root;
    // Read when the settings first resolve the data folder, which happens in a test.
    qputenv("LOCALAPPDATA", QByteArray::fromStdString(data_root.path().string()));

    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
#ifdef _WIN32
    std::error_code ignored;
    std::filesystem::remove_all(data_root.path(), ignored);
    kelvara::sys::end_process(status);
#endif
    return status;
}
