// The trust lookup's module itself: exports the table of its functions.

#include "trust/sha256.hpp"
#include "trust/trust_module.hpp"

KELVARA_TRUST_EXPORT const kelvara::trust_module::Functions* kelvara_trust_functions() {
    static constexpr kelvara::trust_module::Functions table{
        kelvara::trust_module::VERSION, &kelvara::https::get, &kelvara::digest::sha256_file};
    return &table;
}
