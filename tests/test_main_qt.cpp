// Test entry for suites that need a Qt application object (event loops, the
// network stack). The compiled-in settings resolve their data folder under a
// throwaway LOCALAPPDATA, never under the user's real one.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::filesystem::path data_root =
        std::filesystem::temp_directory_path() /
        ("kelvara_qt_tests_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(data_root);
    // Read when the settings first resolve the data folder, which happens in a test.
    qputenv("LOCALAPPDATA", QByteArray::fromStdString(data_root.string()));

    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();

    std::error_code ec;
    std::filesystem::remove_all(data_root, ec);
    return status;
}
