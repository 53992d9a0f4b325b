#include "outlook/command_line.hpp"

namespace kelvara::platform {

std::string build_command_line(const std::vector<std::string>& argv) {
    std::string line;
    for (const std::string& arg : argv) {
        if (!line.empty()) line += ' ';
        const bool quote = arg.empty() || arg.find_first_of(" \t") != std::string::npos;
        if (quote) line += '"';
        std::size_t backslashes = 0;
        for (char c : arg) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            if (c == '"') {
                // Backslashes before a quote are doubled, and the quote escaped.
                line.append(backslashes * 2 + 1, '\\');
            } else {
                line.append(backslashes, '\\');
            }
            backslashes = 0;
            line += c;
        }
        // Trailing backslashes are doubled only when a closing quote follows.
        line.append(quote ? backslashes * 2 : backslashes, '\\');
        if (quote) line += '"';
    }
    return line;
}

std::string shell_error_text(long code) {
    struct Known {
        long code;
        const char* name;
        const char* text;
    };
    // The values of shellapi.h's SE_ERR_* and the old WinExec codes below 32.
    static constexpr Known KNOWN[] = {
        {0, "", "the system is out of memory or resources"},
        {2, "SE_ERR_FNF", "the file was not found"},
        {3, "SE_ERR_PNF", "the path was not found"},
        {5, "SE_ERR_ACCESSDENIED", "access was denied"},
        {8, "SE_ERR_OOM", "there was not enough memory"},
        {11, "ERROR_BAD_FORMAT", "the program is not a valid Windows program"},
        {26, "SE_ERR_SHARE", "a sharing violation occurred"},
        {27, "SE_ERR_ASSOCINCOMPLETE", "the file name association is incomplete or invalid"},
        {28, "SE_ERR_DDETIMEOUT", "the DDE transaction timed out"},
        {29, "SE_ERR_DDEFAIL", "the DDE transaction failed"},
        {30, "SE_ERR_DDEBUSY", "other DDE transactions were being processed"},
        {31, "SE_ERR_NOASSOC", "no application is associated with the file"},
        {32, "SE_ERR_DLLNOTFOUND", "the library was not found"},
    };
    for (const Known& k : KNOWN)
        if (k.code == code)
            return std::string(k.text) + " (" + (*k.name ? std::string(k.name) + ", " : "") +
                   std::to_string(code) + ")";
    return "shell error " + std::to_string(code);
}

}  // namespace kelvara::platform
