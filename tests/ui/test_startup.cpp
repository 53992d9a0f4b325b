// The entry: its display check, error text and set-up failure report as pure
// functions, and the built program itself started on the two paths that end
// before a window opens and as two starts that meet (its data folder in a
// temporary folder, never the user's).

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/config.hpp"
#include "instance/desktop.hpp"
#include "instance/single_instance.hpp"
#include "instance/startup.hpp"
#include "qt_printers.hpp"
#include "trust/virustotal.hpp"

namespace kelvara::instance {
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
    const Result<> display = unix_display_available(env);
    EXPECT_EQ(static_cast<bool>(display), c.available) << c.label;
    if (!display) {
        EXPECT_NE(display.error().find("no display available"), std::string::npos)
            << display.error();
        EXPECT_NE(display.error().find(c.reason_mentions), std::string::npos) << display.error();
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

TEST(SetupFailure, GoesToStandardErrorAndIntoTheBoxAsOneLine) {
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    std::vector<std::pair<std::string, std::string>> boxes;
    const int status = report_setup_failure(
        "cannot create /data/ZORVIK: Not a directory", err,
        [&](std::string_view title, std::string_view text) { boxes.emplace_back(title, text); });
    EXPECT_EQ(status, 2);

    std::rewind(err);
    char buffer[256] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, err);
    std::fclose(err);
    const std::string line = "Kelvara Outlook: cannot create /data/ZORVIK: Not a directory";
    EXPECT_EQ(std::string(buffer, n), line + "\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Kelvara Outlook by ZORVIK");
    EXPECT_EQ(boxes[0].second, line);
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
        QStringLiteral("| INFO    | main | Starting Kelvara Outlook by ZORVIK v" KELVARA_VERSION)));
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

// --- Two starts of the program ---------------------------------------------------
// The session comes from XDG_SESSION_ID here; Windows' own is covered under Wine.
#if !defined(_WIN32)

// Starts of the program that stay running, all with one data folder, each in
// the session it is given; ended when the test ends. Their sockets go into a
// short runtime folder of the test's own, however long TMPDIR is, unless the
// test has them find their own place (without_runtime_folder).
class Starts {
  public:
    Starts() {
        EXPECT_TRUE(data_.isValid());
        EXPECT_TRUE(runtime_.isValid());
        base_ = data_.path();
    }
    ~Starts() {
        for (auto& p : running_) {
            p->kill();
            p->waitForFinished(5000);
        }
        // A killed start leaves its socket; outside the test's runtime folder it is removed here.
        if (pass_runtime_) return;
        for (const QString& session : sessions_) {
            desktop::Scope scope = desktop::current_scope();
            scope.session = QStringLiteral("xdg:") + session;
            const QFileInfo prefix(
                instance_names(folder(), scope, machine_name(), QString()).server_prefix);
            for (const QFileInfo& socket : prefix.dir().entryInfoList(
                     {prefix.fileName() + QLatin1Char('*')}, QDir::System | QDir::Files))
                QFile::remove(socket.filePath());
        }
    }

    // The base folder (LOCALAPPDATA) under the temporary one, made here.
    void use_base(const QString& relative) {
        base_ = data_.path() + QLatin1Char('/') + relative;
        EXPECT_TRUE(QDir().mkpath(base_));
    }
    void without_runtime_folder() { pass_runtime_ = false; }

    QString folder() const { return base_ + QStringLiteral("/ZORVIK/KelvaraOutlook"); }
    QString log() const {
        QFile file(folder() + QStringLiteral("/app.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    qsizetype lock_files() const {
        return QDir(folder()).entryList({QStringLiteral("instance-*.lock")}, QDir::Files).size();
    }

    QProcess* start(const QString& session, const QString& platform = QStringLiteral("offscreen"),
                    const QString& lang = QString()) {
        QProcessEnvironment env;
        if (!lang.isEmpty()) env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), data_.path());
        env.insert(QStringLiteral("LOCALAPPDATA"), base_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("XDG_SESSION_ID"), session);
        if (pass_runtime_) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        sessions_.insert(session);
        auto& program = running_.emplace_back(std::make_unique<QProcess>());
        program->setProcessEnvironment(env);
        program->start(QStringLiteral(KELVARA_PROGRAM));
        EXPECT_TRUE(program->waitForStarted(10000));
        return program.get();
    }

  private:
    QTemporaryDir data_;
    QTemporaryDir runtime_{QStringLiteral("/tmp/ko-run-XXXXXX")};
    QString base_;
    bool pass_runtime_ = true;
    std::vector<std::unique_ptr<QProcess>> running_;
    std::set<QString> sessions_;
};

bool eventually(const std::function<bool()>& condition) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        if (condition()) return true;
        QThread::msleep(20);
    }
    return condition();
}

// The message fields of the log's records, in order.
std::vector<QString> messages(const QString& log) {
    std::vector<QString> out;
    for (const QString& line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(QStringLiteral(" | main | "));
        if (at >= 0) out.push_back(line.mid(at + 10).trimmed());
    }
    return out;
}

TEST(Program, ASecondStartInTheSameSessionHandsOverAndEndsWithZero) {
    Starts starts;
    QProcess* first = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; })) << starts.log().toStdString();

    QProcess* second = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    const std::vector<QString> records = messages(starts.log());
    ASSERT_EQ(records.size(), 5u) << starts.log().toStdString();
    EXPECT_EQ(records[2], QStringLiteral("Starting Kelvara Outlook by ZORVIK v" KELVARA_VERSION));
    EXPECT_EQ(records[3], QStringLiteral("Data folder: ") + starts.folder());
    EXPECT_EQ(records[4],
              QStringLiteral("Already running in this session (process %1): brought its window "
                             "to the front")
                  .arg(first->processId()));
    EXPECT_TRUE(starts.log().contains(
        QStringLiteral("| INFO    | main | Already running in this session")));
}

// The libraries a running process has mapped, one file name per mapping (Linux).
QString mapped_files(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

// As shipped, with the trust lookup off, the program serves later starts
// (its first frame is out and the work after it done) without ever having
// mapped Qt Network, the crypto library or the lookup's module.
TEST(Program, WithTheTrustLookupOffItMapsNeitherQtNetworkNorTheCryptoLibrary) {
#ifndef __linux__
    GTEST_SKIP() << "reads /proc/PID/maps";
#endif
    if (virustotal::enabled_in_this_build()) GTEST_SKIP() << "this build looks the trust score up";
    Starts starts;
    QProcess* first = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; }));
    QProcess* second = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(second->waitForFinished(20000));
    ASSERT_EQ(second->exitCode(), 0) << starts.log().toStdString();

    const QString maps = mapped_files(first->processId());
    EXPECT_TRUE(maps.contains(QStringLiteral("libQt6Widgets"))) << maps.toStdString();
    for (const char* library : {"libQt6Network", "libcrypto", "libssl", "kelvara_trust"}) {
        EXPECT_FALSE(maps.contains(QLatin1String(library))) << library;
    }
}

// The hand-over comes before the toolkit: a second start whose platform
// plug-in does not exist (which would end the toolkit's start with an
// abort) still hands over and ends with 0; the first start of the session,
// which builds its window, cannot.
TEST(Program, ASecondStartHandsOverBeforeItStartsTheToolkit) {
    const QString no_such_platform = QStringLiteral("kelvara-no-such-platform");
    Starts starts;
    QProcess* first = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; }));
    QProcess* second = starts.start(QStringLiteral("s1"), no_such_platform);
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << starts.log().toStdString();
    EXPECT_TRUE(starts.log().contains(
        QStringLiteral("Already running in this session (process %1)").arg(first->processId())))
        << starts.log().toStdString();

    QProcess* alone = starts.start(QStringLiteral("s2"), no_such_platform);
    ASSERT_TRUE(alone->waitForFinished(20000));
    EXPECT_FALSE(alone->exitStatus() == QProcess::NormalExit && alone->exitCode() == 0);
}

TEST(Program, AStartInAnotherSessionOpensItsOwnWindow) {
    Starts starts;
    QProcess* first = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; }));
    QProcess* other = starts.start(QStringLiteral("s2"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 2; })) << starts.log().toStdString();
    EXPECT_FALSE(other->waitForFinished(500)) << "the start in the other session ended";
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_FALSE(starts.log().contains(QStringLiteral("Already running")))
        << starts.log().toStdString();
    EXPECT_FALSE(starts.log().contains(QStringLiteral("WARNING"))) << starts.log().toStdString();
}

// The names the starts of session s1 will use.
InstanceNames names_of_session_s1(const Starts& starts) {
    EXPECT_TRUE(QDir().mkpath(starts.folder()));
    desktop::Scope scope = desktop::current_scope();
    scope.session = QStringLiteral("xdg:s1");
    return instance_names(starts.folder(), scope);
}

// A start that cannot keep its token (a folder stands where the token file
// belongs) serves nobody and says so right after its first frame, and a
// later start of the session then opens a window of its own, as that
// WARNING says.
TEST(Program, AStartThatCannotKeepItsTokenSaysSoAndALaterStartOpensItsOwnWindow) {
    Starts starts;
    const InstanceNames names = names_of_session_s1(starts);
    ASSERT_TRUE(QDir().mkpath(names.token_file));

    QProcess* first = starts.start(QStringLiteral("s1"));
    const QString warning =
        QStringLiteral(
            "| WARNING | main | A later start in this session may not reach this one, "
            "and would then open a window of its own: cannot keep the instance token in %1: ")
            .arg(names.token_file);
    ASSERT_TRUE(eventually([&] { return starts.log().contains(warning); }))
        << starts.log().toStdString();
    EXPECT_EQ(starts.log().count(QStringLiteral("| WARNING |")), 1) << starts.log().toStdString();

    QProcess* later = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] {
        return starts.log().contains(QStringLiteral(
            "| WARNING | main | Could not hand over to the running start; opening a window of "
            "its own: "));
    })) << starts.log().toStdString();
    EXPECT_FALSE(later->waitForFinished(500)) << "the later start ended";
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_FALSE(starts.log().contains(QStringLiteral("Already running")))
        << starts.log().toStdString();
}

// Twenty first starts at once in a fresh data folder: one takes the lock and
// keeps the one token, and every other one hands over to it and ends with 0.
TEST(Program, TwentyFirstStartsAtOnceGiveOneWindow) {
    constexpr int ROUNDS = 20;
    constexpr int STARTS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        Starts starts;
        std::vector<QProcess*> started;
        for (int i = 0; i < STARTS; ++i) started.push_back(starts.start(QStringLiteral("s1")));
        const auto ended = [&] {
            // QProcess learns of an end only when asked, here without waiting.
            return std::count_if(started.begin(), started.end(), [](QProcess* p) {
                return p->state() == QProcess::NotRunning || p->waitForFinished(0);
            });
        };
        ASSERT_TRUE(eventually([&] { return ended() == STARTS - 1; }))
            << "round " << round << ": " << ended() << " ended\n"
            << starts.log().toStdString();
        int handed_over = 0;
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) continue;
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << "round " << round;
            if (p->exitCode() == 0) ++handed_over;
        }
        EXPECT_EQ(handed_over, STARTS - 1) << "round " << round << "\n"
                                           << starts.log().toStdString();
        EXPECT_EQ(starts.log().count(QStringLiteral("Already running in this session")), STARTS - 1)
            << "round " << round;
        EXPECT_FALSE(starts.log().contains(QStringLiteral("WARNING")))
            << starts.log().toStdString();
        if (::testing::Test::HasFailure()) return;
    }
}

// A data folder whose path is far too long for a socket address, and no
// runtime folder: the socket finds a short place of its own, and a second
// start hands over.
TEST(Program, ASecondStartHandsOverFromADataFolderOfTwoHundredCharacters) {
    Starts starts;
    QString deep;
    while (deep.size() < 200) deep += QStringLiteral("abcdefghi/");
    starts.use_base(deep);
    starts.without_runtime_folder();
    ASSERT_GE(starts.folder().size(), 200);
    QProcess* first = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; })) << starts.log().toStdString();
    QProcess* second = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0) << starts.log().toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(starts.log().contains(
        QStringLiteral("Already running in this session (process %1)").arg(first->processId())))
        << starts.log().toStdString();
    EXPECT_FALSE(starts.log().contains(QStringLiteral("WARNING"))) << starts.log().toStdString();
}

// A start whose lock file names no process (a folder stands where it belongs)
// knows of no running start, and its WARNING does not speak of one.
TEST(Program, AStartWhoseLockNamesNoProcessSaysItCouldNotCheckForARunningStart) {
    Starts starts;
    const InstanceNames names = names_of_session_s1(starts);
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_TRUE(QDir().mkpath(names.lock_file));

    QProcess* alone = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] {
        return starts.log().contains(
            QStringLiteral(
                "| WARNING | main | Could not check for a running start; opening a window of its "
                "own: the lock file %1 names no process, and none answered within ")
                .arg(QDir::toNativeSeparators(names.lock_file)));
    })) << starts.log().toStdString();
    EXPECT_FALSE(starts.log().contains(QStringLiteral("running start (process")))
        << starts.log().toStdString();
    EXPECT_FALSE(alone->waitForFinished(500)) << "the start without a lock ended";
}

// The user's display language (LANG here, Windows' display language there)
// chooses the translation before the first window; English needs no record.
TEST(Program, SpeaksTheDisplayLanguageFromItsFirstWindowOn) {
    struct Case {
        const char* lang;
        const char* record;  // nullptr: none
    };
    for (const Case& c :
         {Case{"de_AT.UTF-8",
               "| main | Display languages de-AT,de-Latn-AT: using the de translation\n"},
          Case{"ar_EG.UTF-8", "using the ar translation, right to left"},
          Case{"sv_SE.UTF-8", nullptr}}) {
        SCOPED_TRACE(c.lang);
        Starts starts;
        starts.start(QStringLiteral("s1"), QStringLiteral("offscreen"), QString::fromUtf8(c.lang));
        ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; }))
            << starts.log().toStdString();
        // A later start is served only after the first window's first frame.
        QProcess* later = starts.start(QStringLiteral("s1"));
        ASSERT_TRUE(later->waitForFinished(20000));
        EXPECT_EQ(later->exitCode(), 0) << starts.log().toStdString();
        if (c.record != nullptr) {
            EXPECT_TRUE(starts.log().contains(QString::fromUtf8(c.record)))
                << starts.log().toStdString();
        } else {
            EXPECT_FALSE(starts.log().contains(QStringLiteral("Display languages")))
                << starts.log().toStdString();
        }
    }
}

TEST(Program, TheLockOfACrashedStartDoesNotBlockTheNext) {
    Starts starts;
    QProcess* crashed = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return starts.lock_files() == 1; }));
    crashed->kill();  // SIGKILL: the lock file and the server's socket file stay behind
    ASSERT_TRUE(crashed->waitForFinished(10000));
    ASSERT_EQ(starts.lock_files(), 1);

    // The next start takes the lock over and serves: a start after it hands over to it.
    QProcess* next = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(eventually([&] { return messages(starts.log()).size() == 4; }));
    QProcess* later = starts.start(QStringLiteral("s1"));
    ASSERT_TRUE(later->waitForFinished(20000));
    EXPECT_EQ(later->exitCode(), 0) << starts.log().toStdString();
    EXPECT_EQ(next->state(), QProcess::Running);
    EXPECT_TRUE(starts.log().contains(
        QStringLiteral("Already running in this session (process %1)").arg(next->processId())))
        << starts.log().toStdString();
    EXPECT_FALSE(starts.log().contains(QStringLiteral("WARNING"))) << starts.log().toStdString();
}
#endif

}  // namespace
}  // namespace kelvara::instance
