// Runs the widget tests in one QApplication on the offscreen platform. The
// log is configured first, into a temporary folder, so that nothing here
// reaches the user's data folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "log/logger.hpp"
#include "temp_dir.hpp"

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

    const kelvara::testing_support::TempDir dir;
    if (const auto configured = kelvara::logger::configure({dir.path() / "app.log"}); !configured) {
        std::fprintf(stderr, "cannot set up the test log: %s\n", configured.error().c_str());
        return 1;
    }

    default_handler = qInstallMessageHandler(quiet_offscreen);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
