// Outside Windows there is no Outlook to control: the logic only asks whether
// it runs on Windows (it does not) and pauses. The remaining operations answer
// as an empty system would (no variable is defined, no program is found), so
// nothing is ever started or read.

#include <sys/stat.h>

#include <thread>

#include "base/system.hpp"
#include "outlook/platform.hpp"

namespace kelvara::platform {
namespace {

class PosixPlatform final : public Platform {
  public:
    bool is_windows() const override { return false; }
    std::optional<std::string> env(std::string_view) const override { return std::nullopt; }
    bool exists(const std::string& path) const override {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    }
    std::optional<std::string> find_executable(std::string_view) const override {
        return std::nullopt;
    }
    RunOutput run_and_wait(const std::vector<std::string>&, std::uint32_t,
                           std::chrono::milliseconds) override {
        return failure("not supported on this system");
    }
    Result<> start_detached(const std::vector<std::string>&, std::uint32_t) override {
        return failure("not supported on this system");
    }
    RegistryValue read_default_value(Hive, std::string_view, RegistryView) const override {
        return {RegistryValue::Kind::OsError, {}, 0, "no registry on this system"};
    }
    Result<> shell_run(std::string_view) override {
        return failure("not supported on this system");
    }
    void pause(Seconds seconds) override { std::this_thread::sleep_for(seconds); }
    Seconds clock() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    std::optional<std::uint32_t> session_id() const override { return sys::session_id(); }
    WindowList top_windows(const WindowOwnerFilter&) override {
        return failure("not supported on this system");
    }
    Reply window_reply(std::uint64_t, std::chrono::milliseconds) override { return Reply::Hung; }
    Result<> post_close(std::uint64_t) override { return failure("not supported on this system"); }
    WindowState window_state(std::uint64_t) override { return {}; }
    std::optional<std::uint64_t> shown_owned_window(std::uint64_t) override { return std::nullopt; }
    Result<> bring_to_front(std::uint64_t) override {
        return failure("not supported on this system");
    }
    Result<> allow_foreground(std::uint32_t) override {
        return failure("not supported on this system");
    }
    ExitWait wait_for_exit(const std::vector<std::uint32_t>&, Seconds) override {
        return ExitWait::Unavailable;
    }
    Result<bool> package_installed(std::string_view) override {
        return failure("not supported on this system");
    }
    Activation activate_application(std::string_view, std::string_view) override {
        return failure("not supported on this system");
    }
};

}  // namespace

Platform& real_platform() {
    static PosixPlatform* platform = new PosixPlatform;
    return *platform;
}

}  // namespace kelvara::platform
