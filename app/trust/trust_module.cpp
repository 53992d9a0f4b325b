// The program's side of the trust lookup's module: finds and loads it on the
// first call. Needs no Qt Network and no crypto library: they come with the
// module.

#include "trust/trust_module.hpp"

#include "base/system.hpp"

namespace kelvara::trust_module {
namespace {

std::filesystem::path& chosen_path() {
    static std::filesystem::path path;
    return path;
}

Result<const Functions*> load() {
    const std::filesystem::path file = module_path();
    // Never unloaded: a worker may still run inside it while the process ends.
    const Result<void*> entry = sys::load_module_entry(file, ENTRY);
    if (!entry) return failure("cannot be loaded: " + entry.error());
    const Functions* table = reinterpret_cast<Entry>(entry.value())();
    if (table == nullptr || table->version != VERSION) {
        return failure(sys::path_to_utf8(file) + " is not the one this program was built with");
    }
    return table;
}

}  // namespace

std::filesystem::path module_path() {
    if (!chosen_path().empty()) return chosen_path();
    return sys::executable_path().parent_path() / FILE_NAME;
}

void use_module_at(const std::filesystem::path& file) { chosen_path() = file; }

Result<const Functions*> functions() {
    static const Result<const Functions*> loaded = load();  // once, whichever thread comes first
    return loaded;
}

}  // namespace kelvara::trust_module
