#pragma once
// The trust lookup's module: the two steps of the lookup that need libraries
// the rest of the program does without, built into a library of their own
// (kelvara_trust, its entry in trust_module_entry.cpp) that the program loads
// the first time a lookup runs. They are the HTTPS GET (Qt Network and its
// TLS back end) and the file digest (OpenSSL's libcrypto, CNG on Windows), so
// that a start with the lookup off maps neither. The lookup itself, its cache
// and its log records stay in the program, which hands it the module's
// functions as its steps (virustotal::Settings::defaults).

#include <filesystem>
#include <string>

#include "base/result.hpp"
#include "trust/https_get.hpp"

namespace kelvara::trust_module {

// What the module offers, in one table. The module and the program are built
// together by one compiler, so the table passes C++ values as they are.
struct Functions {
    int version;
    https::Answer (*get)(const https::Request& request);
    Result<std::string> (*sha256_file)(const std::filesystem::path& file);
};

inline constexpr int VERSION = 1;
// The name of the module's one exported function, which returns its table.
inline constexpr const char* ENTRY = "kelvara_trust_functions";
using Entry = const Functions* (*)();
// How a module declares that function.
#ifdef _WIN32
#define KELVARA_TRUST_EXPORT extern "C" __declspec(dllexport)
#else
#define KELVARA_TRUST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// The module's file: "kelvara_trust.dll" beside KelvaraOutlook.exe on
// Windows, "kelvara_trust.so" beside the program elsewhere.
#ifdef _WIN32
inline constexpr const char* FILE_NAME = "kelvara_trust.dll";
#else
inline constexpr const char* FILE_NAME = "kelvara_trust.so";
#endif

// The module the program loads: FILE_NAME in the folder of the running
// executable, unless use_module_at named another file before the first lookup.
[[nodiscard]] std::filesystem::path module_path();
void use_module_at(const std::filesystem::path& file);

// Loads the module once per process; a failure ("cannot be loaded: why", or
// "path is not the one this program was built with") when it cannot be
// loaded or is not the module this program was built with.
[[nodiscard]] Result<const Functions*> functions();

}  // namespace kelvara::trust_module
