// End-to-end cases of the Windows program, run under Wine by
// scripts/test-windows-e2e.sh: the real main window with the real Outlook
// control, driven through the window's own buttons, against the stand-in
// Outlook that the script registers under App Paths and the stand-in
// tasklist.exe and taskkill.exe in the prefix's System32. The script runs each group of cases in
// a process of its own, after arranging the registry for it.
//
// Like the program, the cases kill every OUTLOOK.EXE in sight, so they refuse
// to run anywhere but under Wine.
//
// Environment, set by the script:
//   KELVARA_E2E_OUTLOOK      Windows path of the stand-in OUTLOOK.EXE
//   KELVARA_E2E_NEW_OUTLOOK  Windows path of the stand-in olk.exe (the new Outlook)
//   KELVARA_STAND_IN_RECORD  the file the stand-in records each start in
//   KELVARA_E2E_SHOTS        folder for screenshots (optional)

// tlhelp32.h needs the types of windows.h, so the order stays.
// clang-format off
#include "base/win32_support.hpp"
#include <tlhelp32.h>
// clang-format on

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../windows/answer_box.hpp"
#include "base/config.hpp"
#include "log/logger.hpp"
#include "qt_printers.hpp"
#include "ui/components.hpp"
#include "ui/help_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/next_steps_dialog.hpp"

namespace {

using kelvara::ui::MainWindow;
using kelvara::ui::NextStepsDialog;
namespace config = kelvara::config;

constexpr int BOX_TIMEOUT_MS = 60000;

// A failure box's text: its reason, then where the program's log is.
QString failure_box(const char* reason) {
    return QString::fromUtf8(reason) + QStringLiteral("\n\nDetails are in the log file:\n") +
           kelvara::ui::log_file_on_system();
}

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::wstring> env_w(const wchar_t* name) {
    std::wstring value(32768, L'\0');
    const DWORD n = ::GetEnvironmentVariableW(name, value.data(), 32768);
    if (n == 0 || n >= 32768) return std::nullopt;
    value.resize(n);
    return value;
}

std::wstring lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(::towlower(c));
    return text;
}

using kelvara::win32::UniqueHandle;

// True when the key can be opened for reading in the 64-bit view.
bool key_exists(HKEY root, const wchar_t* path) {
    kelvara::win32::UniqueKey key;
    return ::RegOpenKeyExW(root, path, 0, KEY_READ | KEY_WOW64_64KEY, key.put()) == ERROR_SUCCESS;
}

// Wine exports wine_get_version from ntdll; Windows does not.
bool running_under_wine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::filesystem::path own_folder() {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), 32768));
    return std::filesystem::path(path).parent_path();
}

// What the stand-in Outlook wrote when it started: its path and arguments.
struct StandInStart {
    std::wstring exe;
    std::vector<std::string> args;
};

std::optional<std::filesystem::path> record_file() {
    if (auto path = env_w(L"KELVARA_STAND_IN_RECORD")) return std::filesystem::path(*path);
    return std::nullopt;
}

std::optional<StandInStart> read_record() {
    const auto file = record_file();
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    StandInStart start;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("exe=")) {
            start.exe =
                std::filesystem::path(std::u8string(line.begin() + 4, line.end())).wstring();
        } else if (line.starts_with("arg=")) {
            start.args.push_back(line.substr(4));
        }
    }
    return start;
}

void forget_record() {
    if (const auto file = record_file()) {
        std::error_code ec;
        std::filesystem::remove(*file, ec);
    }
}

bool wait_for(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }

// Starts the stand-in Outlook as a user would have started Outlook.
UniqueHandle start_stand_in(const std::wstring& exe) {
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &si, &pi)) {
        ADD_FAILURE() << "CreateProcessW of the stand-in failed: " << ::GetLastError();
        return UniqueHandle{};
    }
    const UniqueHandle thread{pi.hThread};
    return UniqueHandle{pi.hProcess};
}

// Ends every process that runs the stand-in's executable, and only those.
void end_stand_ins(const std::wstring& exe) {
    const UniqueHandle snapshot{::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    if (!snapshot) return;
    const std::wstring file = lower(std::filesystem::path(exe).filename().wstring());
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
         more = ::Process32NextW(snapshot.get(), &entry)) {
        if (lower(entry.szExeFile) != file) continue;
        const UniqueHandle process{
            ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE,
                          FALSE, entry.th32ProcessID)};
        if (!process) continue;
        std::wstring image(32768, L'\0');
        DWORD size = 32768;
        if (!::QueryFullProcessImageNameW(process.get(), 0, image.data(), &size)) continue;
        image.resize(size);
        if (lower(image) != lower(exe)) continue;
        ::TerminateProcess(process.get(), 1);
        ::WaitForSingleObject(process.get(), 5000);
    }
}

void save_screenshot(const QString& name) {
    const auto folder = env_w(L"KELVARA_E2E_SHOTS");
    if (!folder) return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QString file =
        QDir(QString::fromStdWString(*folder)).filePath(name + QStringLiteral(".png"));
    if (!screen->grabWindow(0).save(file))
        std::fprintf(stderr, "cannot save %s\n", qPrintable(file));
}

// Watches for the message box that ends a restart. The box runs its own
// event loop, so it is seen from a timer inside that loop, described, and
// dismissed with its default button as a user would.
class BoxWatcher {
  public:
    explicit BoxWatcher(QString screenshot) : screenshot_(std::move(screenshot)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(50);
    }

    [[nodiscard]] bool seen() const { return seen_; }
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (seen_ || box == nullptr || !box->isVisible()) return;
        seen_ = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::qWait(300);  // let the window system draw it before the picture
        if (!screenshot_.isEmpty()) save_screenshot(screenshot_);
        QAbstractButton* ok = box->defaultButton();
        if (ok == nullptr) ok = box->button(QMessageBox::Ok);
        if (ok != nullptr) {
            ok->click();
        } else {
            box->close();
        }
    }

    QString screenshot_;
    QTimer timer_;
    bool seen_ = false;
};

class MainWindowE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        // A record of an Outlook an earlier case or step started is no sign of
        // the stand-in this case starts: it would pass for it before its window is up.
        forget_record();
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        if (const auto outlook = env_w(L"KELVARA_E2E_OUTLOOK")) end_stand_ins(*outlook);
        if (const auto olk = env_w(L"KELVARA_E2E_NEW_OUTLOOK")) end_stand_ins(*olk);
        window.reset();
        QTest::qWait(50);
    }

    [[nodiscard]] bool both_buttons_enabled() const {
        return window->kelvara_card->button->isEnabled() && window->safe_card->button->isEnabled();
    }

    std::unique_ptr<MainWindow> window;
};

// --- Restart with Outlook registered --------------------------------------

struct RestartCase {
    const char* name;
    bool safe_mode;
    const char* button_text;
    const char* busy_text;
    const char* box_text;
    std::vector<std::string> args;
};

class Restart : public MainWindowE2E, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, EndsTheRunningOutlookStartsANewOneAndSaysSo) {
    const RestartCase& c = GetParam();
    const auto outlook = env_w(L"KELVARA_E2E_OUTLOOK");
    ASSERT_TRUE(outlook && record_file()) << "KELVARA_E2E_OUTLOOK and KELVARA_STAND_IN_RECORD";

    const UniqueHandle running = start_stand_in(*outlook);
    ASSERT_TRUE(running);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "the stand-in Outlook did not start";
    forget_record();

    QPushButton* button = c.safe_mode ? window->safe_card->button : window->kelvara_card->button;
    ASSERT_EQ(button->text(), QString::fromUtf8(c.button_text));
    BoxWatcher box(QStringLiteral("result-box-") + QLatin1String(c.name));
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_FALSE(window->kelvara_card->button->isEnabled());
    EXPECT_FALSE(window->safe_card->button->isEnabled());
    EXPECT_TRUE(window->busy->isVisible());
    EXPECT_EQ(window->busy->label->text(), QString::fromUtf8(c.busy_text));

    ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS)) << "no message box appeared";
    EXPECT_EQ(box.title, qs(config::APP_NAME));
    EXPECT_EQ(box.text, QString::fromUtf8(c.box_text));
    EXPECT_EQ(box.icon, QMessageBox::Information);

    EXPECT_EQ(::WaitForSingleObject(running.get(), 0), WAIT_OBJECT_0)
        << "the Outlook that was running still runs";
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "no new Outlook started";
    const StandInStart started = *read_record();
    EXPECT_EQ(lower(started.exe), lower(*outlook));
    EXPECT_EQ(started.args, c.args);

    ASSERT_TRUE(wait_for([&] { return both_buttons_enabled(); }, 5000));
    EXPECT_FALSE(window->busy->isVisible());
}

INSTANTIATE_TEST_SUITE_P(WithOutlook, Restart,
                         ::testing::Values(RestartCase{"normal",
                                                       false,
                                                       "Restart Outlook",
                                                       "Restoring Outlook...",
                                                       "Outlook has been restarted in normal mode.",
                                                       {}},
                                           RestartCase{"safe-mode",
                                                       true,
                                                       "Start Safe Mode",
                                                       "Starting Outlook in Safe Mode...",
                                                       "Outlook has been restarted in Safe Mode.",
                                                       {"/safe"}}),
                         [](const auto& info) {
                             return info.param.safe_mode ? "SafeMode" : "Normal";
                         });

// --- Asking first, forcing when it hangs ------------------------------------

// Sets a variable of this process's environment, which the stand-ins and the
// tools the program starts inherit, and removes it again.
class ScopedEnv {
  public:
    ScopedEnv(const wchar_t* name, const wchar_t* value) : name_(name) {
        ::SetEnvironmentVariableW(name, value);
    }
    ~ScopedEnv() { ::SetEnvironmentVariableW(name_, nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const wchar_t* name_;
};

std::optional<std::filesystem::path> saved_marker() {
    if (auto file = record_file()) return std::filesystem::path(file->wstring() + L".saved");
    return std::nullopt;
}

struct ModeCase {
    const char* name;
    const wchar_t* mode;   // of the stand-in Outlook
    bool saved;            // it saved before it ended
    bool end_now = false;  // the user chooses "End Outlook now" once Outlook asks
};

// Whether the overlay says that Outlook asks the user something.
bool overlay_says_outlook_asks(const MainWindow& w) {
    return w.busy != nullptr && w.busy->isVisible() &&
           w.busy->status() == qs(kelvara::ui::STATUS_OUTLOOK_ASKS);
}

class RestartAsksFirst : public MainWindowE2E, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RestartAsksFirst, EndsTheRunningOutlookAsItAllowsAndSaysSo) {
    const ModeCase& c = GetParam();
    const auto outlook = env_w(L"KELVARA_E2E_OUTLOOK");
    ASSERT_TRUE(outlook && record_file()) << "KELVARA_E2E_OUTLOOK and KELVARA_STAND_IN_RECORD";
    const ScopedEnv mode(L"KELVARA_STAND_IN_MODE", c.mode);
    std::error_code ignored;
    std::filesystem::remove(*saved_marker(), ignored);

    const UniqueHandle running = start_stand_in(*outlook);
    ASSERT_TRUE(running);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "the stand-in Outlook did not come up";
    forget_record();

    BoxWatcher box(QStringLiteral("result-box-") + QLatin1String(c.name));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window->kelvara_card->button, Qt::LeftButton);
    bool chose = false;
    ASSERT_TRUE(wait_for(
        [&] {
            if (c.end_now && !chose && overlay_says_outlook_asks(*window) &&
                window->busy->choices_shown()) {
                chose = true;
                window->busy->end_now_btn->click();
            }
            return box.seen();
        },
        BOX_TIMEOUT_MS))
        << "no message box appeared";
    EXPECT_EQ(chose, c.end_now);
    std::printf("click to box, %s Outlook: %.1f s\n", c.name,
                static_cast<double>(clock.elapsed()) / 1000.0);
    EXPECT_EQ(box.text, QStringLiteral("Outlook has been restarted in normal mode."));
    EXPECT_EQ(box.icon, QMessageBox::Information);

    EXPECT_EQ(::WaitForSingleObject(running.get(), 0), WAIT_OBJECT_0)
        << "the Outlook that was running still runs";
    EXPECT_EQ(std::filesystem::exists(*saved_marker()), c.saved);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "no new Outlook started";
    ASSERT_TRUE(wait_for([&] { return both_buttons_enabled(); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(WithOutlook, RestartAsksFirst,
                         ::testing::Values(ModeCase{"responsive", L"close", true},
                                           ModeCase{"hung", L"hang", false},
                                           ModeCase{"prompting", L"prompt", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The user's answer ---------------------------------------------------------

struct AnswerCase {
    const char* name;
    int button;   // pressed in Outlook's "Do you want to save changes?" box; 0: none
    bool escape;  // Escape pressed in the program instead
};

class RestartAnswered : public MainWindowE2E, public ::testing::WithParamInterface<AnswerCase> {};

// Outlook asks "Do you want to save changes?" when asked to close. Answered
// Yes, it saves and closes and the restart ends in the success box; answered
// Cancel in its box, or Escape in the program, the restart stops: Outlook
// still runs 15 s later, no new one was started and no box came.
TEST_P(RestartAnswered, TheUsersAnswerStands) {
    const AnswerCase& c = GetParam();
    const auto outlook = env_w(L"KELVARA_E2E_OUTLOOK");
    ASSERT_TRUE(outlook && record_file()) << "KELVARA_E2E_OUTLOOK and KELVARA_STAND_IN_RECORD";
    const ScopedEnv mode(L"KELVARA_STAND_IN_MODE", L"ask");
    std::error_code ignored;
    std::filesystem::remove(*saved_marker(), ignored);
    const UniqueHandle running = start_stand_in(*outlook);
    ASSERT_TRUE(running);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "the stand-in Outlook did not come up";
    forget_record();

    BoxWatcher box(QStringLiteral("answered-") + QLatin1String(c.name));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window->kelvara_card->button, Qt::LeftButton);
    ASSERT_TRUE(wait_for([&] { return overlay_says_outlook_asks(*window); }, 20000))
        << "the overlay never said that Outlook asks";
    EXPECT_TRUE(window->busy->choices_shown());
    const qint64 asked_at = clock.elapsed();
    if (c.escape) {
        // Outlook's box may have the foreground now; the user comes back.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        ASSERT_TRUE(kelvara::win_test::answer_box(::GetProcessId(running.get()), c.button))
            << "no box of Outlook's to answer";
    }
    const qint64 answered_at = clock.elapsed();

    if (c.button == IDYES) {
        ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS)) << "no message box";
        std::printf(
            "click to box, Outlook answered Yes: %.1f s (asked at %.1f s, answered %.2f s "
            "later, box %.2f s after the answer)\n",
            static_cast<double>(clock.elapsed()) / 1000.0, static_cast<double>(asked_at) / 1000.0,
            static_cast<double>(answered_at - asked_at) / 1000.0,
            static_cast<double>(clock.elapsed() - answered_at) / 1000.0);
        EXPECT_EQ(box.text, QStringLiteral("Outlook has been restarted in normal mode."));
        EXPECT_TRUE(std::filesystem::exists(*saved_marker())) << "the draft was not saved";
        EXPECT_EQ(::WaitForSingleObject(running.get(), 0), WAIT_OBJECT_0);
        ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
            << "no new Outlook started";
    } else {
        ASSERT_TRUE(wait_for([&] { return !window->restarting(); }, 10000))
            << "the restart did not stop";
        std::printf("stopped, %s: the overlay went %.2f s after the answer\n", c.name,
                    static_cast<double>(clock.elapsed() - answered_at) / 1000.0);
        QTest::qWait(15000);
        EXPECT_EQ(::WaitForSingleObject(running.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
            << "Outlook did not stay open";
        EXPECT_FALSE(read_record().has_value()) << "a new Outlook was started";
        EXPECT_FALSE(box.seen()) << "a stopped restart shows no box: " << box.text.toStdString();
        EXPECT_FALSE(window->busy->isVisible());
        EXPECT_TRUE(both_buttons_enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(WithOutlook, RestartAnswered,
                         ::testing::Values(AnswerCase{"yes", IDYES, false},
                                           AnswerCase{"cancel-in-outlook", IDCANCEL, false},
                                           AnswerCase{"escape-in-the-program", 0, true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// The App Paths entry of OUTLOOK.EXE pointed elsewhere for one case, and put
// back as it was.
class ScopedAppPath {
  public:
    explicit ScopedAppPath(const std::wstring& path) {
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, KEY, 0, KEY_READ | KEY_SET_VALUE | KEY_WOW64_64KEY,
                            key_.put()) != ERROR_SUCCESS) {
            ADD_FAILURE() << "no App Paths entry to point elsewhere";
            return;
        }
        old_.resize(32768);
        DWORD size = static_cast<DWORD>(old_.size() * sizeof(wchar_t));
        if (::RegQueryValueExW(key_.get(), nullptr, nullptr, nullptr,
                               reinterpret_cast<BYTE*>(old_.data()), &size) == ERROR_SUCCESS)
            old_.resize(size / sizeof(wchar_t));
        set(path);
    }
    ~ScopedAppPath() {
        if (key_.get() != nullptr) set(old_);
    }
    ScopedAppPath(const ScopedAppPath&) = delete;
    ScopedAppPath& operator=(const ScopedAppPath&) = delete;

  private:
    static constexpr const wchar_t* KEY =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
    void set(std::wstring value) {
        while (!value.empty() && value.back() == L'\0') value.pop_back();
        ::RegSetValueExW(key_.get(), nullptr, 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    kelvara::win32::UniqueKey key_;
    std::wstring old_;
};

// taskkill is refused ("Access is denied."): the old Outlook stays, the start
// hands over to it (here the App Paths entry names a program that ends at
// once), and no new Outlook appears; that is a failure, not a success.
TEST_F(MainWindowE2E, TaskkillRefusedEndsInTheFailureBox) {
    const auto outlook = env_w(L"KELVARA_E2E_OUTLOOK");
    ASSERT_TRUE(outlook && record_file()) << "KELVARA_E2E_OUTLOOK and KELVARA_STAND_IN_RECORD";
    const ScopedEnv deny(L"KELVARA_STAND_IN_TASKKILL", L"deny");
    const UniqueHandle running = start_stand_in(*outlook);
    ASSERT_TRUE(running);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "the stand-in Outlook did not come up";
    forget_record();
    const ScopedAppPath hand_over((own_folder() / L"close_window.exe").wstring());

    BoxWatcher box(QStringLiteral("error-box-refused"));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window->kelvara_card->button, Qt::LeftButton);
    ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS)) << "no message box appeared";
    std::printf("click to box, refused Outlook: %.1f s\n",
                static_cast<double>(clock.elapsed()) / 1000.0);
    EXPECT_EQ(box.text, failure_box("Could not restart Outlook. Outlook could not be closed: "
                                    "close it yourself, or restart Windows, and try again."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(::WaitForSingleObject(running.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the refused Outlook ended all the same";
    ASSERT_TRUE(wait_for([&] { return both_buttons_enabled(); }, 5000));
}

// Restarts one after another in one process, both buttons in turn, each to
// its box: every restart's worker thread logs and ends, and the heap must
// stay whole through all of them (the script runs this under Wine's heap
// checking). KELVARA_E2E_REPEAT sets the count.
int repeat_count(int fallback) {
    if (const auto text = env_w(L"KELVARA_E2E_REPEAT")) {
        const int n = std::stoi(*text);
        if (n > 0) return n;
    }
    return fallback;
}

void restart_to_its_box(MainWindow& window, bool safe_mode, QMessageBox::Icon icon, int round) {
    BoxWatcher box{QString()};
    QTest::mouseClick(safe_mode ? window.safe_card->button : window.kelvara_card->button,
                      Qt::LeftButton);
    ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS))
        << "no message box after restart " << round;
    EXPECT_EQ(box.icon, icon) << "restart " << round << ": " << box.text.toStdString();
    ASSERT_TRUE(wait_for(
        [&] {
            return window.kelvara_card->button->isEnabled() &&
                   window.safe_card->button->isEnabled();
        },
        5000))
        << "the buttons stayed disabled after restart " << round;
}

constexpr int REPEATED_SUCCESSES = 24;
constexpr int REPEATED_FAILURES = 4;

class WithOutlookRepeated : public MainWindowE2E {};

TEST_F(WithOutlookRepeated, RestartsEachEndInTheSuccessBox) {
    ASSERT_TRUE(env_w(L"KELVARA_E2E_OUTLOOK")) << "KELVARA_E2E_OUTLOOK";
    const int rounds = repeat_count(REPEATED_SUCCESSES);
    for (int round = 1; round <= rounds; ++round) {
        restart_to_its_box(*window, round % 2 == 0, QMessageBox::Information, round);
        if (HasFatalFailure()) return;
    }
    std::printf("%d restarts, each to its success box\n", rounds);
}

// --- The new Outlook --------------------------------------------------------

// Ends every stand-in new Outlook.
void end_new_outlooks() {
    if (const auto olk = env_w(L"KELVARA_E2E_NEW_OUTLOOK")) end_stand_ins(*olk);
}

// An answering new Outlook is asked to close and saves; Wine has no packaged
// apps, so its start by the app ID fails: the failure box.
TEST_F(MainWindowE2E, NewOutlookIsClosedAndItsFailedActivationEndsInTheFailureBox) {
    const auto olk = env_w(L"KELVARA_E2E_NEW_OUTLOOK");
    ASSERT_TRUE(olk && record_file()) << "KELVARA_E2E_NEW_OUTLOOK and KELVARA_STAND_IN_RECORD";
    const ScopedEnv mode(L"KELVARA_STAND_IN_MODE", L"close");
    std::error_code ignored;
    std::filesystem::remove(*saved_marker(), ignored);
    const UniqueHandle running = start_stand_in(*olk);
    ASSERT_TRUE(running);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "the stand-in new Outlook did not come up";
    forget_record();

    BoxWatcher box(QStringLiteral("error-box-new-outlook"));
    QTest::mouseClick(window->safe_card->button, Qt::LeftButton);
    ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS)) << "no message box appeared";
    end_new_outlooks();
    EXPECT_EQ(box.text,
              failure_box("Could not restart Outlook. The new Outlook for Windows could not be "
                          "started: start it yourself from the Start menu."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(::WaitForSingleObject(running.get(), 0), WAIT_OBJECT_0)
        << "the new Outlook that was running still runs";
    EXPECT_TRUE(std::filesystem::exists(*saved_marker())) << "it did not save before it ended";
    ASSERT_TRUE(wait_for([&] { return both_buttons_enabled(); }, 5000));
}

// On a desk switched to the new Outlook, starting OUTLOOK.EXE opens olk.exe:
// the new olk.exe confirms the start.
TEST_F(MainWindowE2E, SwitchedDeskHandsOverToTheNewOutlookAndSaysSo) {
    const auto outlook = env_w(L"KELVARA_E2E_OUTLOOK");
    const auto olk = env_w(L"KELVARA_E2E_NEW_OUTLOOK");
    ASSERT_TRUE(outlook && olk && record_file());
    const UniqueHandle running = start_stand_in(*outlook);
    ASSERT_TRUE(running);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "the stand-in Outlook did not come up";
    forget_record();
    const ScopedEnv mode(L"KELVARA_STAND_IN_MODE", L"switch");
    const ScopedEnv new_outlook(L"KELVARA_STAND_IN_NEW_OUTLOOK", olk->c_str());

    BoxWatcher box(QStringLiteral("result-box-switched-desk"));
    QTest::mouseClick(window->kelvara_card->button, Qt::LeftButton);
    ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS)) << "no message box appeared";
    EXPECT_EQ(box.text, QStringLiteral("Outlook has been restarted in normal mode."));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    ASSERT_TRUE(wait_for([] { return read_record().has_value(); }, 20000))
        << "no new Outlook started";
    EXPECT_EQ(lower(read_record()->exe), lower(*olk)) << "the hand-over did not reach olk.exe";
    end_new_outlooks();
    ASSERT_TRUE(wait_for([&] { return both_buttons_enabled(); }, 5000));
}

// --- Restart without Outlook ------------------------------------------------

// Both modes fail here. Normal mode: the shell finds nothing to run. Safe
// Mode: the command interpreter starts, and its start command finds no
// "outlook"; the launch was handed over, but Outlook never shows up in the
// listing, so the restart fails all the same.
class NoOutlook : public MainWindowE2E {
  protected:
    void restart_ends_in_the_error_box(bool safe_mode);
};

TEST_F(NoOutlook, RestartEndsInTheErrorBoxWithBothButtonsEnabledAgain) {
    restart_ends_in_the_error_box(false);
}

TEST_F(NoOutlook, SafeModeEndsInTheErrorBoxTooThoughTheInterpreterStarted) {
    restart_ends_in_the_error_box(true);
}

void NoOutlook::restart_ends_in_the_error_box(bool safe_mode) {
    const wchar_t* app_paths =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\OUTLOOK.EXE";
    ASSERT_FALSE(key_exists(HKEY_LOCAL_MACHINE, app_paths))
        << "the App Paths entry must be removed first";
    ASSERT_FALSE(key_exists(HKEY_CURRENT_USER, app_paths))
        << "the App Paths entry must be removed first";

    BoxWatcher box(safe_mode ? QStringLiteral("error-box-safe-mode") : QStringLiteral("error-box"));
    QTest::mouseClick(safe_mode ? window->safe_card->button : window->kelvara_card->button,
                      Qt::LeftButton);
    EXPECT_FALSE(both_buttons_enabled());

    ASSERT_TRUE(wait_for([&] { return box.seen(); }, BOX_TIMEOUT_MS)) << "no message box appeared";
    EXPECT_EQ(box.title, qs(config::APP_NAME));
    EXPECT_EQ(box.text,
              failure_box("Could not restart Outlook. Make sure Microsoft Outlook is installed."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    ASSERT_TRUE(wait_for([&] { return both_buttons_enabled(); }, 5000));
    EXPECT_FALSE(window->busy->isVisible());
}

TEST_F(NoOutlook, RepeatedRestartsEachEndInTheErrorBox) {
    const int rounds = repeat_count(REPEATED_FAILURES);
    for (int round = 1; round <= rounds; ++round) {
        restart_to_its_box(*window, round % 2 == 0, QMessageBox::Critical, round);
        if (HasFatalFailure()) return;
    }
    std::printf("%d restarts, each to its error box\n", rounds);
}

// The failure box's Next steps button, reached with Tab and pressed with
// Space, opens the Next steps dialog over the real desk (Wine's: no Outlook
// of either kind); its report for the help desk is saved beside the
// screenshots, where the script lists it with unzip.
TEST_F(NoOutlook, TheFailureBoxsNextStepsOpenTheDialogFromTheKeyboard) {
    bool pressed = false;
    QString focused;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (pressed || box == nullptr || !box->isVisible()) return;
        pressed = true;
        QTest::qWait(200);
        QTest::keyClick(box, Qt::Key_Tab);
        if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget())) focused = b->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    watcher.start(50);
    QTest::mouseClick(window->kelvara_card->button, Qt::LeftButton);
    QPointer<NextStepsDialog> dialog;
    ASSERT_TRUE(wait_for(
        [&] {
            dialog = qobject_cast<NextStepsDialog*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        },
        BOX_TIMEOUT_MS))
        << "the Next steps dialog did not open";
    watcher.stop();
    EXPECT_EQ(focused, QStringLiteral("Next steps"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Next steps - ") + qs(config::APP_NAME));
    QTest::qWait(300);
    save_screenshot(QStringLiteral("next-steps-dialog"));
    const auto shots = env_w(L"KELVARA_E2E_SHOTS");
    ASSERT_TRUE(shots) << "KELVARA_E2E_SHOTS";
    const kelvara::Result<QString> report = dialog->save_report_to(QString::fromStdWString(*shots));
    ASSERT_TRUE(report) << report.error();
    std::printf("help desk report: %s\n", qPrintable(report.value()));
    dialog->close();
}

// --- The How-to-Use dialog --------------------------------------------------

class HelpDialog : public MainWindowE2E, public ::testing::WithParamInterface<const char*> {};

QWidget* open_dialog_of(QWidget* window) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible() && w->parentWidget() == window) return w;
    }
    return nullptr;
}

TEST_P(HelpDialog, OpensOverTheWindowAndCloses) {
    QPushButton* opener = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text() == QString::fromUtf8(GetParam())) opener = b;
    }
    ASSERT_NE(opener, nullptr) << "no button " << GetParam();
    QTest::mouseClick(opener, Qt::LeftButton);

    QPointer<QWidget> dialog;
    ASSERT_TRUE(wait_for([&] { return (dialog = open_dialog_of(window.get())) != nullptr; }, 10000))
        << "no dialog opened";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_NE(qobject_cast<kelvara::ui::HelpDialog*>(dialog.data()), nullptr)
        << "the window that opened is not the How-to-Use dialog";
    EXPECT_NE(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.data());
    EXPECT_TRUE(window->frameGeometry().contains(dialog->frameGeometry().center()))
        << "the dialog does not stand over the main window";
    QTest::qWait(300);
    if (std::string(GetParam()) == "Help") save_screenshot(QStringLiteral("help-dialog"));

    QPushButton* close = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Close")) close = b;
    }
    ASSERT_NE(close, nullptr) << "the dialog has no Close button";
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(wait_for([&] { return dialog.isNull() || !dialog->isVisible(); }, 5000));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FromBothButtons, HelpDialog, ::testing::Values("Help", "Open How-to-Use"),
                         [](const auto& info) {
                             return std::string(info.param) == "Help" ? "HeaderHelp" : "Nudge";
                         });

// --- What the executable tells Windows about itself ------------------------

class ExecutableResources : public ::testing::Test {
  protected:
    void SetUp() override {
        exe = (own_folder() / L"KelvaraOutlook.exe").wstring();
        ASSERT_TRUE(std::filesystem::exists(exe)) << "KelvaraOutlook.exe beside this program";
    }

    std::optional<std::wstring> version_string(const wchar_t* field) {
        DWORD ignored = 0;
        const DWORD size = ::GetFileVersionInfoSizeW(exe.c_str(), &ignored);
        if (size == 0) return std::nullopt;
        std::vector<char> data(size);
        if (!::GetFileVersionInfoW(exe.c_str(), 0, size, data.data())) return std::nullopt;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + field;
        wchar_t* value = nullptr;
        UINT length = 0;
        if (!::VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value),
                              &length) ||
            value == nullptr)
            return std::nullopt;
        return std::wstring(value, length > 0 ? length - 1 : 0);
    }

    std::wstring exe;
};

TEST_F(ExecutableResources, VersionInformationNamesTheProductAndItsVersion) {
    const std::wstring version = qs(config::APP_VERSION).toStdWString();
    const struct {
        const wchar_t* field;
        std::wstring expected;
    } fields[] = {
        {L"ProductName", qs(config::APP_NAME).toStdWString()},
        {L"CompanyName", qs(config::APP_PUBLISHER).toStdWString()},
        {L"ProductVersion", version},
        {L"FileVersion", version},
        {L"OriginalFilename", L"KelvaraOutlook.exe"},
    };
    for (const auto& f : fields) {
        const auto value = version_string(f.field);
        ASSERT_TRUE(value.has_value()) << "no " << QString::fromWCharArray(f.field).toStdString();
        EXPECT_EQ(*value, f.expected) << QString::fromWCharArray(f.field).toStdString();
    }
    EXPECT_TRUE(version_string(L"FileDescription").has_value());

    DWORD ignored = 0;
    std::vector<char> data(::GetFileVersionInfoSizeW(exe.c_str(), &ignored));
    ASSERT_FALSE(data.empty());
    ASSERT_TRUE(
        ::GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(data.size()), data.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const QString numeric = QStringLiteral("%1.%2.%3")
                                .arg(HIWORD(fixed->dwFileVersionMS))
                                .arg(LOWORD(fixed->dwFileVersionMS))
                                .arg(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(numeric, qs(config::APP_VERSION));
    EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
    EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
}

TEST_F(ExecutableResources, ManifestAsksForNoElevationAndPerMonitorDpiOnWindows10And11) {
    const HMODULE module = ::LoadLibraryExW(
        exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&::FreeLibrary)> owner(
        module, &::FreeLibrary);
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest resource";
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
    ASSERT_NE(bytes, nullptr);
    const std::string manifest(bytes, ::SizeofResource(module, found));
    for (const char* needle :
         {"level=\"asInvoker\"", ">PerMonitorV2", ">true/pm<", "Microsoft.Windows.Common-Controls",
          "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {  // Windows 10 and 11
        EXPECT_NE(manifest.find(needle), std::string::npos) << "manifest lacks " << needle;
    }
    // Qt 6 runs on Windows 10 and 11 only: no earlier system is declared.
    EXPECT_EQ(manifest.find("<supportedOS"), manifest.rfind("<supportedOS"))
        << "more than one supportedOS entry";
    for (const char* earlier : {"{1f676c76-80e1-4239-95bb-83d0f6d0da78}",     // 8.1
                                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",     // 8
                                "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",     // 7
                                "{e2011457-1546-43c5-a5fe-008deee3d3f0}"}) {  // Vista
        EXPECT_EQ(manifest.find(earlier), std::string::npos) << "manifest declares " << earlier;
    }
    if (std::filesystem::exists(own_folder() / L"assets" / L"kvicon.ico")) {
        EXPECT_NE(::FindResourceW(module, L"IDI_APP_ICON", MAKEINTRESOURCEW(14)), nullptr)
            << "the icon is not compiled in";  // 14: RT_GROUP_ICON
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!running_under_wine()) {
        std::fprintf(stderr,
                     "kelvara_e2e ends every OUTLOOK.EXE it sees and so runs only under Wine, "
                     "started by scripts/test-windows-e2e.sh\n");
        return 2;
    }
    if (const auto loaded = config::load(); !loaded) {
        std::fprintf(stderr, "data folder: %s\n", loaded.error().c_str());
        return 2;
    }
    if (const auto configured = kelvara::logger::configure(kelvara::logger::default_setup());
        !configured) {
        std::fprintf(stderr, "log: %s\n", configured.error().c_str());
        return 2;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
