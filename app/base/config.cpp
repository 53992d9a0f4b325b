#include "base/config.hpp"

#include <iterator>
#include <system_error>

#include "base/system.hpp"

namespace kelvara::config {
namespace {

struct Paths {
    std::filesystem::path app_dir;
    std::filesystem::path log_file;
    Result<> loaded;
};

const Paths& paths() {
    static const Paths resolved = [] {
        Paths p;
        if (auto dir = _resolve_app_dir(sys::env_var, sys::home_folder())) {
            p.app_dir = dir.value();
            p.log_file = dir.value() / LOG_FILE_NAME;
        } else {
            p.loaded = failure(dir.error());
        }
        return p;
    }();
    return resolved;
}

}  // namespace

std::filesystem::path _base_folder(const EnvLookup& env, const std::filesystem::path& home) {
    for (std::string_view name : {"LOCALAPPDATA", "APPDATA"}) {
        if (auto value = env(name); value && !value->empty()) return sys::path_from_utf8(*value);
    }
    return home;
}

Result<std::filesystem::path> _resolve_app_dir(const EnvLookup& env,
                                               const std::filesystem::path& home) {
    const std::filesystem::path base = _base_folder(env, home);
    if (base.empty())
        return failure("no base folder: LOCALAPPDATA, APPDATA and the home folder are all unknown");
    std::filesystem::path dir =
        base / sys::path_from_utf8(DATA_FOLDER_VENDOR) / sys::path_from_utf8(APP_SHORT_NAME);
    std::error_code ec;
    // The folders made here are the user's alone (POSIX mode 0700): the log
    // tells what the program did. Folders that stand already stay as they are.
    const std::filesystem::path made[] = {dir.parent_path(), dir};
    bool existed[std::size(made)] = {};
    for (std::size_t i = 0; i < std::size(made); ++i)
        existed[i] = std::filesystem::exists(made[i], ec);
    std::filesystem::create_directories(dir, ec);
    for (std::size_t i = 0; i < std::size(made) && !ec; ++i) {
        std::error_code ignored;
        if (!existed[i])
            std::filesystem::permissions(made[i], std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ignored);
    }
    if (!ec && !std::filesystem::is_directory(dir, ec)) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec)
        return failure("cannot create data folder " + sys::path_to_utf8(dir) + ": " + ec.message());
    auto absolute = std::filesystem::absolute(dir, ec);
    return ec ? dir : absolute;
}

Result<> load() { return paths().loaded; }

const std::filesystem::path& APP_DIR() { return paths().app_dir; }

const std::filesystem::path& LOG_FILE() { return paths().log_file; }

std::string resource_path(std::string_view relative) {
    const std::filesystem::path root = sys::executable_path().parent_path();
    const std::u8string generic = (root / sys::path_from_utf8(relative)).generic_u8string();
    return std::string(generic.begin(), generic.end());
}

}  // namespace kelvara::config
