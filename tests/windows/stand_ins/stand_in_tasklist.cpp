// Stands in for tasklist.exe, whose Wine version lists nothing: prints the
// running processes from a Toolhelp snapshot in tasklist's table layout.
// Understands the filters the program uses, /FI "IMAGENAME eq NAME" and
// /FI "SESSION eq N" (also "ne"), the image name compared case-insensitively
// as tasklist does, and the CSV form without a header (/FO CSV /NH):
// "Image Name","PID","Session Name","Session#","Mem Usage" a row. Like
// Windows' tools it writes in the OEM code page. The Windows suites copy it over the prefix's
// System32\tasklist.exe, where Wine runs it when WINEDLLOVERRIDES marks
// tasklist.exe native.

// <windows.h> comes first, the headers that build on it after.
// clang-format off
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>
// clang-format on

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "stand_in_io.hpp"

namespace {

struct Filter {
    bool session = false;  // SESSION, else IMAGENAME
    bool equal = true;
    std::wstring name;
    DWORD number = 0;
};

std::wstring upper(std::wstring s) {
    for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

// "IMAGENAME eq NAME" or "SESSION eq N": field, operator, value, separated by blanks.
bool parse_filter(const std::wstring& text, Filter& filter) {
    const std::size_t first = text.find(L' ');
    if (first == std::wstring::npos) return false;
    std::size_t second = text.find_first_not_of(L' ', first);
    const std::size_t op_end = second == std::wstring::npos ? second : text.find(L' ', second);
    if (op_end == std::wstring::npos) return false;
    const std::wstring field = upper(text.substr(0, first));
    const std::wstring op = upper(text.substr(second, op_end - second));
    const std::size_t value = text.find_first_not_of(L' ', op_end);
    if ((field != L"IMAGENAME" && field != L"SESSION") || (op != L"EQ" && op != L"NE") ||
        value == std::wstring::npos)
        return false;
    filter.session = field == L"SESSION";
    filter.equal = op == L"EQ";
    filter.name = upper(text.substr(value));
    if (filter.session) {
        wchar_t* end = nullptr;
        filter.number = std::wcstoul(filter.name.c_str(), &end, 10);
        if (filter.name.empty() || *end != L'\0') return false;
    }
    return true;
}

// 1234567 -> "1,234,567", as tasklist writes the memory column.
std::string grouped(unsigned long long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string pad(std::string s, std::size_t width, bool right) {
    if (s.size() >= width) return s;
    const std::string fill(width - s.size(), ' ');
    return right ? fill + s : s + fill;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<Filter> filters;
    bool csv = false, header = true;
    for (int i = 1; i < argc; ++i) {
        Filter filter;
        const std::wstring option = upper(argv[i]);
        if (option == L"/FI" && i + 1 < argc && parse_filter(argv[i + 1], filter)) {
            filters.push_back(filter);
            ++i;
            continue;
        }
        if (option == L"/FO" && i + 1 < argc &&
            (upper(argv[i + 1]) == L"CSV" || upper(argv[i + 1]) == L"TABLE")) {
            csv = upper(argv[++i]) == L"CSV";
            continue;
        }
        if (option == L"/NH") {
            header = false;
            continue;
        }
        stand_in::write_all(STD_ERROR_HANDLE, "ERROR: Invalid argument/option - '" +
                                                  stand_in::to_code_page(argv[i], CP_OEMCP) +
                                                  "'.\r\nType \"TASKLIST /?\" for usage.\r\n");
        return 1;
    }

    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        stand_in::write_all(STD_ERROR_HANDLE, "ERROR: cannot take a process snapshot.\r\n");
        return 1;
    }
    const DWORD console_session = ::WTSGetActiveConsoleSessionId();
    std::string rows;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        const std::wstring image = entry.szExeFile;
        DWORD session = 0;
        ::ProcessIdToSessionId(entry.th32ProcessID, &session);
        bool shown = true;
        for (const Filter& f : filters) {
            const bool match = f.session ? session == f.number : upper(image) == f.name;
            shown = shown && match == f.equal;
        }
        if (!shown) continue;
        unsigned long long kilobytes = 0;
        if (HANDLE p =
                ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID)) {
            PROCESS_MEMORY_COUNTERS counters{};
            if (::GetProcessMemoryInfo(p, &counters, sizeof counters))
                kilobytes = counters.WorkingSetSize / 1024;
            ::CloseHandle(p);
        }
        const std::string name = stand_in::to_code_page(image, CP_OEMCP);
        const std::string session_name = session == console_session ? "Console" : "Services";
        if (csv) {
            rows += "\"" + name + "\",\"" + std::to_string(entry.th32ProcessID) + "\",\"" +
                    session_name + "\",\"" + std::to_string(session) + "\",\"" +
                    grouped(kilobytes) + " K\"\r\n";
            continue;
        }
        rows += pad(name, 25, false) + " " + pad(std::to_string(entry.th32ProcessID), 8, true) +
                " " + pad(session_name, 16, false) + " " + pad(std::to_string(session), 11, true) +
                " " + pad(grouped(kilobytes) + " K", 12, true) + "\r\n";
    }
    ::CloseHandle(snapshot);

    if (rows.empty()) {
        stand_in::write_all(STD_OUTPUT_HANDLE,
                            "INFO: No tasks are running which match the specified criteria.\r\n");
        return 0;
    }
    if (csv) {
        const std::string head =
            "\"Image Name\",\"PID\",\"Session Name\",\"Session#\",\"Mem Usage\"\r\n";
        stand_in::write_all(STD_OUTPUT_HANDLE, (header ? head : "") + rows);
        return 0;
    }
    const std::string head =
        "\r\nImage Name                     PID Session Name        Session#    Mem Usage\r\n"
        "========================= ======== ================ =========== ============\r\n";
    stand_in::write_all(STD_OUTPUT_HANDLE, (header ? head : "") + rows);
    return 0;
}
