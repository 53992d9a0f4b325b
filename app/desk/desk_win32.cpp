// The desk on Windows: the registry through advapi32 in the view asked for,
// Outlook's records through the event log API (wevtapi), the package query
// of kernel32 (looked up at run time: older systems lack it), the version
// resource of a file (version.dll), and the user's display language.
// clang-format off
#include "base/win32_support.hpp"  // first: <windows.h> before the headers below
#include <winevt.h>
#include <winver.h>
// clang-format on

#include <cstdio>
#include <cstring>
#include <vector>

#include "desk/desk.hpp"
#include "log/logger.hpp"
#include "outlook/outlook_service.hpp"

namespace kelvara::desk {
namespace {

using win32::api_failure;
using win32::to_utf16;
using win32::to_utf8;
using win32::UniqueKey;
using UniqueEvt = UniqueResource<win32::NullableTraits<EVT_HANDLE, &::EvtClose>>;

logger::Channel& log() {
    static logger::Channel& channel = logger::get_logger("desk");
    return channel;
}

HKEY root_of(Hive hive) {
    return hive == Hive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Windows shows 32-bit and 64-bit programs different copies of some keys. Naming the view in each
// call makes the result independent of how this program itself was built.
REGSAM view_of(RegistryView view) {
    return view == RegistryView::Bits32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

// Gives an empty key on failure. The registry functions return their error code instead of setting
// the last error, so a caller that wants to report the reason has to take it through status.
UniqueKey open_key(Hive hive, RegistryView view, std::string_view key, REGSAM access,
                   LSTATUS* status = nullptr) {
    UniqueKey opened;
    const LSTATUS result = ::RegOpenKeyExW(root_of(hive), to_utf16(key).c_str(), 0,
                                           access | view_of(view), opened.put());
    if (status != nullptr) *status = result;
    return opened;
}

// Names a value for the failure messages, as hive, key and then the value name in brackets; an
// empty name is the key's default value and shows as [(default)].
std::string where_of(const ValuePath& where) {
    return std::string(platform::hive_name(where.hive)) + "\\" + where.key + " [" +
           (where.name.empty() ? std::string("(default)") : where.name) + "]";
}

// Calls the API twice: first without a buffer to learn the length in characters, then with one of
// that length. The first call is meant to fail for lack of room, so its result is not looked at,
// only the length.
std::optional<std::string> evt_text(EVT_HANDLE publisher, EVT_HANDLE event) {
    DWORD used = 0;
    ::EvtFormatMessage(publisher, event, 0, 0, nullptr, EvtFormatMessageEvent, 0, nullptr, &used);
    if (used == 0) return std::nullopt;
    std::wstring text(used, L'\0');
    if (!::EvtFormatMessage(publisher, event, 0, 0, nullptr, EvtFormatMessageEvent, used,
                            text.data(), &used)) {
        return std::nullopt;
    }
    // The length reported includes the terminating null, which must not end up in the UTF-8 text.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return to_utf8(text);
}

// Renders the values of a render context; empty on a failure.
std::vector<unsigned char> render_values(EVT_HANDLE context, EVT_HANDLE event, DWORD* count) {
    // The same two calls as in evt_text, but here the size is in bytes. The buffer starts with an
    // array of EVT_VARIANT, and the strings those variants point to lie further on in the same
    // buffer.
    DWORD used = 0;
    *count = 0;
    ::EvtRender(context, event, EvtRenderEventValues, 0, nullptr, &used, count);
    std::vector<unsigned char> buffer(used);
    if (used == 0 ||
        !::EvtRender(context, event, EvtRenderEventValues, used, buffer.data(), &used, count)) {
        return {};
    }
    // The vector is returned without copying its storage, so the string pointers inside it stay
    // valid. They would dangle if the bytes were copied elsewhere and this buffer freed.
    return buffer;
}

// A FILETIME counts steps of 100 ns from the start of 1601 in UTC, hence the Z. Fractions of a
// second are dropped: 0 gives "1601-01-01T00:00:00Z". A time that cannot be converted gives an
// empty text.
std::string iso_time(ULONGLONG file_time) {
    FILETIME ft{static_cast<DWORD>(file_time), static_cast<DWORD>(file_time >> 32)};
    SYSTEMTIME st{};
    if (!::FileTimeToSystemTime(&ft, &st)) return {};
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02uZ", st.wYear, st.wMonth, st.wDay,
                  st.wHour, st.wMinute, st.wSecond);
    return text;
}

using PackagesByFamily = LONG(WINAPI*)(PCWSTR, UINT32*, PWSTR*, UINT32*, WCHAR*);

// Holds no state: each call opens the handles it needs, with just the access right for that
// operation, and the Unique wrappers close them on each way out.
class Win32Desk final : public Desk {
  public:
    // Asks for type and size first, then for the data. If the value grows between the two calls
    // the second one fails, and the result is nullopt, the same as for a missing value.
    std::optional<RawValue> read_value(const ValuePath& where) const override {
        UniqueKey key = open_key(where.hive, where.view, where.key, KEY_QUERY_VALUE);
        if (!key) return std::nullopt;
        const std::wstring name = to_utf16(where.name);
        DWORD type = 0;
        DWORD size = 0;
        if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        std::vector<unsigned char> data(size);
        if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data.data(), &size) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        // The second call sets size to the bytes really written, which can be fewer than were
        // asked for.
        data.resize(size);
        RawValue value{type, {}, {}};
        if (value.is_text()) {
            // Text in the registry need not end with a null, nor have an even number of bytes. The
            // division drops an odd last byte (7 bytes give 3 characters), and the text is cut at
            // the first null if there is one.
            std::wstring text(data.size() / sizeof(wchar_t), L'\0');
            std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
            text.resize(wcsnlen(text.c_str(), text.size()));
            value.text = to_utf8(text);
        } else {
            value.data = std::move(data);
        }
        return value;
    }

    // Creates the key when it is missing, so an old value can be put back even if its key has gone
    // in the meantime. The failure text names the call that failed and the value it was for.
    Result<> write_value(const ValuePath& where, const RawValue& value) override {
        UniqueKey key;
        const LSTATUS created =
            ::RegCreateKeyExW(root_of(where.hive), to_utf16(where.key).c_str(), 0, nullptr, 0,
                              KEY_SET_VALUE | view_of(where.view), nullptr, key.put(), nullptr);
        if (created != ERROR_SUCCESS) {
            return failure(api_failure("RegCreateKeyExW", static_cast<DWORD>(created)) + " [" +
                           where_of(where) + "]");
        }
        std::vector<unsigned char> bytes = value.data;
        if (value.is_text()) {
            const std::wstring text = to_utf16(value.text);
            // The registry expects the size of a text in bytes with its terminating null counted:
            // "abc" takes (3 + 1) * 2 = 8 bytes.
            bytes.resize((text.size() + 1) * sizeof(wchar_t));
            std::memcpy(bytes.data(), text.c_str(), bytes.size());
        }
        const LSTATUS set = ::RegSetValueExW(key.get(), to_utf16(where.name).c_str(), 0, value.type,
                                             bytes.data(), static_cast<DWORD>(bytes.size()));
        if (set != ERROR_SUCCESS) {
            return failure(api_failure("RegSetValueExW", static_cast<DWORD>(set)) + " [" +
                           where_of(where) + "]");
        }
        return {};
    }

    // A value that is not there is a failure too, not a success, and so is a missing key.
    Result<> delete_value(const ValuePath& where) override {
        LSTATUS opened = ERROR_SUCCESS;
        UniqueKey key = open_key(where.hive, where.view, where.key, KEY_SET_VALUE, &opened);
        if (!key) {
            return failure(api_failure("RegOpenKeyExW", static_cast<DWORD>(opened)) + " [" +
                           where_of(where) + "]");
        }
        const LSTATUS deleted = ::RegDeleteValueW(key.get(), to_utf16(where.name).c_str());
        if (deleted != ERROR_SUCCESS) {
            return failure(api_failure("RegDeleteValueW", static_cast<DWORD>(deleted)) + " [" +
                           where_of(where) + "]");
        }
        return {};
    }

    // Also false when the key exists but may not be opened for reading.
    bool key_exists(Hive hive, RegistryView view, std::string_view key) const override {
        return static_cast<bool>(open_key(hive, view, key, KEY_QUERY_VALUE));
    }

    std::vector<std::string> subkeys(Hive hive, RegistryView view,
                                     std::string_view key) const override {
        std::vector<std::string> names;
        UniqueKey opened = open_key(hive, view, key, KEY_ENUMERATE_SUB_KEYS);
        if (!opened) return names;
        for (DWORD i = 0;; ++i) {
            // A key name has at most 255 characters, so 256 leaves room for the null.
            wchar_t name[256];
            // Set anew for each name, since the call overwrites it with the length of the name
            // found, without the null.
            DWORD length = 256;
            // The end of the list and a real error both stop the loop; the names read up to then
            // are returned.
            if (::RegEnumKeyExW(opened.get(), i, name, &length, nullptr, nullptr, nullptr,
                                nullptr) != ERROR_SUCCESS) {
                break;
            }
            names.push_back(to_utf8(std::wstring_view(name, length)));
        }
        return names;
    }

    std::vector<std::string> value_names(Hive hive, RegistryView view,
                                         std::string_view key) const override {
        std::vector<std::string> names;
        UniqueKey opened = open_key(hive, view, key, KEY_QUERY_VALUE);
        if (!opened) return names;
        for (DWORD i = 0;; ++i) {
            // A value name can have up to 16383 characters, far more than a key name, plus the
            // null.
            wchar_t name[16384];
            DWORD length = 16384;
            if (::RegEnumValueW(opened.get(), i, name, &length, nullptr, nullptr, nullptr,
                                nullptr) != ERROR_SUCCESS) {
                break;
            }
            names.push_back(to_utf8(std::wstring_view(name, length)));
        }
        return names;
    }

    std::vector<OutlookEvent> outlook_events(int limit) const override {
        std::vector<OutlookEvent> events;
        // The reverse direction gives the newest record first. newest_per_addin depends on this
        // order, as it keeps the first record it meets for each add-in.
        UniqueEvt query(
            ::EvtQuery(nullptr, L"Application",
                       L"*[System[Provider[@Name='Outlook'] and (EventID=45 or EventID=59)]]",
                       EvtQueryChannelPath | EvtQueryReverseDirection));
        if (!query) {
            log().info("Outlook's event records cannot be read: %s",
                       api_failure("EvtQuery", ::GetLastError()));
            return events;
        }
        // The two contexts and the publisher are opened once and serve all events read below. If
        // the publisher cannot be opened, read_event falls back to the strings stored in the
        // event.
        UniqueEvt system(::EvtCreateRenderContext(0, nullptr, EvtRenderContextSystem));
        UniqueEvt user(::EvtCreateRenderContext(0, nullptr, EvtRenderContextUser));
        UniqueEvt publisher(::EvtOpenPublisherMetadata(nullptr, L"Outlook", nullptr, 0, 0));
        while (static_cast<int>(events.size()) < limit) {
            EVT_HANDLE batch[16];
            DWORD returned = 0;
            // Fetches up to 16 events and waits at most 5 seconds. It also returns false once
            // there are no more, which is the normal end.
            if (!::EvtNext(query.get(), 16, batch, 5000, 0, &returned)) break;
            for (DWORD i = 0; i < returned; ++i) {
                // Takes over the handle so that it is closed. For this reason the loop goes on
                // past the limit with continue, not break: with a limit of 20, the second batch of
                // 16 adds 4 records and the other 12 handles are only closed.
                UniqueEvt event(batch[i]);
                if (static_cast<int>(events.size()) >= limit) continue;
                events.push_back(
                    read_event(system.get(), user.get(), publisher.get(), event.get()));
            }
        }
        return events;
    }

    // Asks only for the number of packages and passes no buffers. When the family has packages the
    // expected answer is therefore ERROR_INSUFFICIENT_BUFFER, which counts as success here. A
    // system without the function reports the package as not installed.
    bool package_installed(std::string_view family) const override {
        HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
        if (kernel == nullptr) return false;
        const auto query = reinterpret_cast<PackagesByFamily>(
            reinterpret_cast<void (*)()>(::GetProcAddress(kernel, "GetPackagesByPackageFamily")));
        if (query == nullptr) return false;
        UINT32 count = 0;
        UINT32 length = 0;
        const LONG status = query(to_utf16(family).c_str(), &count, nullptr, &length, nullptr);
        return (status == ERROR_SUCCESS || status == ERROR_INSUFFICIENT_BUFFER) && count > 0;
    }

    // Reads the fixed, language-independent part of the version resource. Each 32-bit half holds
    // two 16-bit numbers: 0x00100000 and 0x42680064 give "16.0.17000.100". A file that is missing
    // or has no version resource gives nullopt.
    std::optional<std::string> file_version(const std::string& path) const override {
        const std::wstring file = to_utf16(path);
        DWORD ignored = 0;
        const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
        if (size == 0) return std::nullopt;
        std::vector<unsigned char> data(size);
        if (!::GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return std::nullopt;
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        // On success info points into data and is not freed by itself, so data has to live until
        // the text below is built.
        if (!::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) ||
            info == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
            return std::nullopt;
        }
        return std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
               std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
               std::to_string(HIWORD(info->dwFileVersionLS)) + "." +
               std::to_string(LOWORD(info->dwFileVersionLS));
    }

    // The language of the Windows user interface, as a locale name such as "en-US", not the region
    // chosen for dates and numbers. Empty when the identifier has no name.
    std::string display_language() const override {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        const LCID lcid = MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT);
        if (::LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
        return to_utf8(name);
    }

    // A variable that is set but empty counts as not set, so that callers fall back to their
    // substitute or report a failure instead of building a path on nothing.
    std::optional<std::string> env(std::string_view name) const override {
        auto value = win32::env_var(name);
        if (!value || value->empty()) return std::nullopt;
        return value;
    }

    bool exists(const std::string& path) const override {
        return platform::real_platform().exists(path);
    }

    Result<> start_program(const std::vector<std::string>& argv) override {
        return platform::real_platform().start_detached(argv, outlook_service::_CREATE_NO_WINDOW);
    }

  private:
    // Prefers the message formatted by the publisher, since parse_addin_event looks for its "Key:
    // value" lines. The id and the time come from the system values in either case.
    static OutlookEvent read_event(EVT_HANDLE system, EVT_HANDLE user, EVT_HANDLE publisher,
                                   EVT_HANDLE event) {
        OutlookEvent record;
        DWORD count = 0;
        const std::vector<unsigned char> values = render_values(system, event, &count);
        // The values are addressed by fixed position. The event id comes before the creation time
        // in that order, so one check on the later position covers both.
        if (count > EvtSystemTimeCreated) {
            const auto* v = reinterpret_cast<const EVT_VARIANT*>(values.data());
            record.id = v[EvtSystemEventID].UInt16Val;
            record.time = iso_time(v[EvtSystemTimeCreated].FileTimeVal);
        }
        if (publisher != nullptr) {
            if (auto text = evt_text(publisher, event)) {
                record.message = std::move(*text);
                return record;
            }
        }
        // No message text: the event's own strings, one a line.
        const std::vector<unsigned char> data = render_values(user, event, &count);
        const auto* v = reinterpret_cast<const EVT_VARIANT*>(data.data());
        for (DWORD i = 0; i < count; ++i) {
            // Only wide strings are taken; numbers and binary values in the event are skipped.
            if (v[i].Type == EvtVarTypeString && v[i].StringVal != nullptr) {
                record.message += to_utf8(v[i].StringVal) + "\n";
            }
        }
        return record;
    }
};

}  // namespace

Desk& real_desk() {
    static Win32Desk desk;
    return desk;
}

}  // namespace kelvara::desk
