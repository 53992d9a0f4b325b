#pragma once
// The facts of the user's desk that the next steps read and the few settings
// they change, behind one small interface: the registry (both hives, both
// views), Outlook's records in the Application event log, whether the new
// Outlook's package is installed, file versions, the Windows display
// language, and starting a program. The real desk talks to Windows (on other
// systems it reports nothing and changes nothing); tests use a fake one.
// Text is UTF-8 on this side; the Windows desk converts at the API boundary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"
#include "outlook/platform.hpp"

namespace kelvara::desk {

using platform::Hive;
using platform::RegistryView;

// Registry value types, as the registry numbers them.
inline constexpr std::uint32_t REG_TYPE_SZ = 1;
inline constexpr std::uint32_t REG_TYPE_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_TYPE_BINARY = 3;
inline constexpr std::uint32_t REG_TYPE_DWORD = 4;

// One registry value as stored: its type and, for REG_SZ and REG_EXPAND_SZ,
// its text in UTF-8 (without the terminator), for any other type its bytes.
struct RawValue {
    std::uint32_t type = REG_TYPE_BINARY;
    std::vector<unsigned char> data;
    std::string text;
    [[nodiscard]] bool is_text() const { return type == REG_TYPE_SZ || type == REG_TYPE_EXPAND_SZ; }
    friend bool operator==(const RawValue&, const RawValue&) = default;
};

[[nodiscard]] RawValue dword_value(std::uint32_t value);
[[nodiscard]] RawValue text_value(std::string_view utf8);
// A REG_DWORD's number; nullopt for any other type or size.
[[nodiscard]] std::optional<std::uint32_t> as_dword(const RawValue& value);
// A REG_SZ or REG_EXPAND_SZ as UTF-8 (without its terminator); nullopt otherwise.
[[nodiscard]] std::optional<std::string> as_text(const RawValue& value);

// Where a value lives.
struct ValuePath {
    Hive hive = Hive::CurrentUser;
    RegistryView view = RegistryView::Bits64;
    std::string key;
    std::string name;  // "" for the key's default value
};

// One record of source Outlook in the Application log.
struct OutlookEvent {
    std::uint32_t id = 0;
    std::string time;     // when it was written, as the log states it (ISO 8601, UTC)
    std::string message;  // its text, or its data strings one a line
};

class Desk {
  public:
    virtual ~Desk() = default;

    [[nodiscard]] virtual std::optional<RawValue> read_value(const ValuePath& where) const = 0;
    // Creates the key when missing. Only ever called for the user's own hive.
    virtual Result<> write_value(const ValuePath& where, const RawValue& value) = 0;
    virtual Result<> delete_value(const ValuePath& where) = 0;
    [[nodiscard]] virtual bool key_exists(Hive hive, RegistryView view,
                                          std::string_view key) const = 0;
    // The names of a key's subkeys, or of its values; empty when it is missing.
    [[nodiscard]] virtual std::vector<std::string> subkeys(Hive hive, RegistryView view,
                                                           std::string_view key) const = 0;
    [[nodiscard]] virtual std::vector<std::string> value_names(Hive hive, RegistryView view,
                                                               std::string_view key) const = 0;
    // Events 45 and 59 of source Outlook in the Application log, newest
    // first, at most `limit` of them.
    [[nodiscard]] virtual std::vector<OutlookEvent> outlook_events(int limit) const = 0;
    // Whether a package of this family is installed for the user.
    [[nodiscard]] virtual bool package_installed(std::string_view family) const = 0;
    // The file version of an executable ("16.0.17928.20114"); nullopt when it has none.
    [[nodiscard]] virtual std::optional<std::string> file_version(
        const std::string& path) const = 0;
    // The user's display language ("en-GB"); "" when unknown.
    [[nodiscard]] virtual std::string display_language() const = 0;
    // nullopt when the variable is not defined or empty.
    [[nodiscard]] virtual std::optional<std::string> env(std::string_view name) const = 0;
    [[nodiscard]] virtual bool exists(const std::string& path) const = 0;
    // Starts argv detached, without a console window.
    virtual Result<> start_program(const std::vector<std::string>& argv) = 0;
};

// The desk the program runs on; lives for the whole process.
[[nodiscard]] Desk& real_desk();

}  // namespace kelvara::desk
