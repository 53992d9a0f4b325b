// The desk on a system other than Windows: no registry, no event log, no
// packages. It reports nothing and changes nothing.
#include "desk/desk.hpp"

namespace kelvara::desk {
namespace {

// Reads answer as if nothing were found, while writing, deleting and starting return a failure, so
// that a caller such as StepRunner reports an error instead of taking the change as made. On this
// desk read_desk finds neither App Paths nor a package, and next_steps therefore gives an empty
// list.
class PosixDesk final : public Desk {
  public:
    std::optional<RawValue> read_value(const ValuePath&) const override { return std::nullopt; }
    Result<> write_value(const ValuePath&, const RawValue&) override {
        return failure("no registry on this system");
    }
    Result<> delete_value(const ValuePath&) override {
        return failure("no registry on this system");
    }
    bool key_exists(Hive, RegistryView, std::string_view) const override { return false; }
    std::vector<std::string> subkeys(Hive, RegistryView, std::string_view) const override {
        return {};
    }
    std::vector<std::string> value_names(Hive, RegistryView, std::string_view) const override {
        return {};
    }
    std::vector<OutlookEvent> outlook_events(int) const override { return {}; }
    bool package_installed(std::string_view) const override { return false; }
    std::optional<std::string> file_version(const std::string&) const override {
        return std::nullopt;
    }
    // Empty, which report_summary writes as "unknown".
    std::string display_language() const override { return {}; }
    std::optional<std::string> env(std::string_view) const override { return std::nullopt; }
    bool exists(const std::string&) const override { return false; }
    Result<> start_program(const std::vector<std::string>&) override {
        return failure("nothing to start on this system");
    }
};

}  // namespace

// Built on the first call and shared by all callers; it has no fields, so nothing carries over
// between calls.
Desk& real_desk() {
    static PosixDesk desk;
    return desk;
}

}  // namespace kelvara::desk
