// The program's side of the trust lookup's module: finds and loads it on the
// first call, and defines https::get and digest::sha256_file for the lookup
// as calls into it. Qt Core only (QLibrary): Qt Network and the crypto
// library come with the module.

#include <QLibrary>
#include <QString>

#include "sha256.hpp"
#include "system.hpp"
#include "trust_module.hpp"

namespace kelvara {
namespace trust_module {
namespace {

struct Loaded {
    const Functions* functions = nullptr;
    std::string error;
};

std::filesystem::path& chosen_path() {
    static std::filesystem::path path;
    return path;
}

Loaded load() {
    const std::filesystem::path file = module_path();
    // Never unloaded: a worker may still run inside it while the process ends.
    auto* library = new QLibrary(QString::fromStdString(sys::path_to_utf8(file)));
    library->setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry = reinterpret_cast<Entry>(library->resolve(ENTRY));
    if (entry == nullptr) {
        return {nullptr, "the trust lookup's module cannot be loaded: " +
                             library->errorString().toStdString()};
    }
    const Functions* table = entry();
    if (table == nullptr || table->version != VERSION) {
        return {nullptr, "the trust lookup's module " + sys::path_to_utf8(file) +
                             " is not the one this program was built with"};
    }
    return {table, {}};
}

}  // namespace

std::filesystem::path module_path() {
    if (!chosen_path().empty()) return chosen_path();
    return sys::executable_path().parent_path() / FILE_NAME;
}

void use_module_at(const std::filesystem::path& file) { chosen_path() = file; }

const Functions* functions(std::string& error) {
    static const Loaded loaded = load();  // once, whichever thread comes first
    if (loaded.functions == nullptr) error = loaded.error;
    return loaded.functions;
}

}  // namespace trust_module

namespace https {

Answer get(const Request& request) {
    std::string error;
    if (const trust_module::Functions* module = trust_module::functions(error)) {
        return module->get(request);
    }
    Answer failed;
    failed.state = Answer::State::Malformed;
    failed.problem = error;
    return failed;
}

}  // namespace https

namespace digest {

std::optional<std::string> sha256_file(const std::filesystem::path& file, std::string& error) {
    if (const trust_module::Functions* module = trust_module::functions(error)) {
        return module->sha256_file(file, error);
    }
    return std::nullopt;
}

}  // namespace digest
}  // namespace kelvara
