// Runs the widget tests in one QApplication on the offscreen platform. The
// log is configured first, into a temporary folder, so that nothing here
// reaches the user's data folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "logger.hpp"

namespace {

// The offscreen platform reports every size constraint it cannot pass on to
// a window system; that is expected here and only clutters the output.
QtMessageHandler default_handler = nullptr;

void quiet_offscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support propagateSizeHints"))) return;
    if (default_handler != nullptr) default_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() /
                         ("kelvara_ui_tests_" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(dir);
    if (auto error = kelvara::logger::configure({dir / "app.log"})) {
        std::fprintf(stderr, "cannot set up the test log: %s\n", error->c_str());
        return 1;
    }

    default_handler = qInstallMessageHandler(quiet_offscreen);
    QApplication app(argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ec;
    fs::remove_all(dir, ec);
    return status;
}
