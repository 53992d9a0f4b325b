#pragma once
// The program's compiled-in settings, its per-user data folder and the lookup
// of asset files. Every setting is a named constant of this one module; only
// the data folder and the log file are worked out at run time, once.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

#ifndef KELVARA_VERSION
#error "KELVARA_VERSION comes from the CMake project version"
#endif
#if !defined(KELVARA_PRODUCT_TITLE) || !defined(KELVARA_VENDOR) || !defined(KELVARA_VENDOR_BRAND)
#error "The product's and the vendor's names come from the top-level CMakeLists.txt"
#endif

namespace kelvara::config {

inline constexpr std::string_view APP_NAME = KELVARA_PRODUCT_TITLE;
inline constexpr std::string_view APP_SHORT_NAME = "KelvaraOutlook";
inline constexpr std::string_view APP_VERSION = KELVARA_VERSION;
inline constexpr std::string_view APP_PUBLISHER = KELVARA_VENDOR;
inline constexpr std::string_view APP_WEBSITE = "https://www.zorvik.com";
inline constexpr std::string_view APP_SUPPORT_EMAIL = "support@zorvik.com";

inline constexpr int HTTP_TIMEOUT_SECONDS = 15;
inline constexpr std::string_view USER_AGENT = "KelvaraOutlook/" KELVARA_VERSION " (Windows)";

inline constexpr bool VIRUSTOTAL_ENABLED = false;
// Empty in the shipped build: the trust lookup stays off until a key is set here.
inline constexpr std::string_view VIRUSTOTAL_API_KEY = "";
inline constexpr int VIRUSTOTAL_CACHE_TTL_HOURS = 24;
// Scheme and host of the scan service, shared by its API and report pages.
inline constexpr std::string_view VIRUSTOTAL_SERVICE_URL = "https://www.virustotal.com";

// Names of the two folders under the base folder, and of the log file.
inline constexpr std::string_view DATA_FOLDER_VENDOR = KELVARA_VENDOR_BRAND;
inline constexpr std::string_view LOG_FILE_NAME = "app.log";

using EnvLookup = std::function<std::optional<std::string>(std::string_view)>;

// Resolves APP_DIR (creating it when missing) and LOG_FILE, once per process:
// a failure when the data folder cannot be set up. Later calls return the
// outcome of the first.
[[nodiscard]] Result<> load();

// The data folder and the current log file; load() must have succeeded.
[[nodiscard]] const std::filesystem::path& APP_DIR();
[[nodiscard]] const std::filesystem::path& LOG_FILE();

// Absolute path of an asset given relative to the asset root ("assets/logo.png"),
// with forward slashes. The asset root is the folder of the running executable,
// beside which the build and the installer place assets/. Existence is not tested.
[[nodiscard]] std::string resource_path(std::string_view relative);

// The base folder: LOCALAPPDATA, else APPDATA (each only when set and not
// empty), else the home folder.
[[nodiscard]] std::filesystem::path _base_folder(const EnvLookup& env,
                                                 const std::filesystem::path& home);

// base/ZORVIK/KelvaraOutlook, created with its parents; a failure when it
// cannot be created (a file standing in its way, no permission).
[[nodiscard]] Result<std::filesystem::path> _resolve_app_dir(const EnvLookup& env,
                                                             const std::filesystem::path& home);

}  // namespace kelvara::config
