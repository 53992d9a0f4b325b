// The entry: its display check and error text as pure functions, and the
// built program itself started on the two paths that end before a window
// opens (its data folder in a temporary folder, never the user's).

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>

#include "qt_printers.hpp"
#include "startup.hpp"

namespace kelvara::ui {
namespace {

struct DisplayCase {
    const char* label;
    std::map<std::string, std::string> env;
    bool available;
    const char* reason_mentions;  // for a missing display
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, TellsFromTheEnvironmentWhetherAWindowCanOpen) {
    const DisplayCase& c = GetParam();
    const config::EnvLookup env = [&](std::string_view name) -> std::optional<std::string> {
        auto it = c.env.find(std::string(name));
        if (it == c.env.end()) return std::nullopt;
        return it->second;
    };
    const std::optional<std::string> reason = missing_unix_display(env);
    EXPECT_EQ(!reason.has_value(), c.available) << c.label;
    if (reason) {
        EXPECT_NE(reason->find("no display available"), std::string::npos) << *reason;
        EXPECT_NE(reason->find(c.reason_mentions), std::string::npos) << *reason;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(
        DisplayCase{"nothing set", {}, false, "neither DISPLAY nor WAYLAND_DISPLAY"},
        DisplayCase{"X11", {{"DISPLAY", ":0"}}, true, ""},
        DisplayCase{"empty DISPLAY", {{"DISPLAY", ""}}, false, "neither"},
        DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true, ""},
        DisplayCase{"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true, ""},
        DisplayCase{"minimal", {{"QT_QPA_PLATFORM", "minimal"}}, true, ""},
        DisplayCase{"vnc with options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true, ""},
        DisplayCase{"upper case", {{"QT_QPA_PLATFORM", "OFFSCREEN"}}, true, ""},
        DisplayCase{"xcb without DISPLAY",
                    {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                    false,
                    "QT_QPA_PLATFORM=xcb: DISPLAY is not set"},
        DisplayCase{"xcb with DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true, ""},
        DisplayCase{"wayland without WAYLAND_DISPLAY",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
                    false,
                    "WAYLAND_DISPLAY is not set"},
        DisplayCase{"wayland-egl",
                    {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "w"}},
                    true,
                    ""},
        DisplayCase{"fallback list reaches xcb",
                    {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
                    true,
                    ""},
        DisplayCase{"fallback list without either",
                    {{"QT_QPA_PLATFORM", "wayland;xcb"}},
                    false,
                    "neither DISPLAY nor WAYLAND_DISPLAY"},
        DisplayCase{
            "fallback list reaches offscreen", {{"QT_QPA_PLATFORM", "xcb; offscreen"}}, true, ""},
        DisplayCase{"empty platform, X11", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, true, ""},
        DisplayCase{"empty platform list, nothing", {{"QT_QPA_PLATFORM", ";"}}, false, "neither"}));

TEST(StartupErrorText, HasThreeParagraphsAroundTheError) {
    EXPECT_EQ(startup_error_text("cannot load the theme"),
              QStringLiteral("The application could not start.\n\ncannot load the theme\n\n"
                             "Please contact ZORVIK support."));
}

// --- The program itself ------------------------------------------------------------

struct ProgramRun {
    int exit_code;
    QString standard_error;
};

ProgramRun run_program(const QTemporaryDir& data, const std::map<QString, QString>& extra) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), data.path());
    for (const auto& [name, value] : extra) env.insert(name, value);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVARA_PROGRAM), {QStringLiteral("--ignored-argument")});
    EXPECT_TRUE(program.waitForFinished(20000));
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

#if !defined(_WIN32) && !defined(__APPLE__)
TEST(Program, WithoutADisplayLogsTheFailureAndEndsWithStatusOne) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const ProgramRun run = run_program(data, {{QStringLiteral("LOCALAPPDATA"), data.path()}});
    EXPECT_EQ(run.exit_code, 1);

    QFile log(data.path() + QStringLiteral("/ZORVIK/KelvaraOutlook/app.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(
        QStringLiteral("| INFO    | main | Starting Kelvara Outlook by ZORVIK v2.0.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("| INFO    | main | Data folder: ")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("| ERROR   | main | Fatal error during startup: no display available")));
}
#endif

TEST(Program, WithoutAUsableDataFolderSaysSoAndEndsBeforeTheLog) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // A file stands where the folder ZORVIK belongs.
    QFile blocker(data.path() + QStringLiteral("/ZORVIK"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProgramRun run =
        run_program(data, {{QStringLiteral("LOCALAPPDATA"), data.path()},
                           {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.standard_error.startsWith(QStringLiteral("Kelvara Outlook: ")))
        << run.standard_error.toStdString();
    EXPECT_EQ(run.standard_error.count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(QFile::exists(data.path() + QStringLiteral("/ZORVIK/KelvaraOutlook/app.log")));
}

}  // namespace
}  // namespace kelvara::ui
