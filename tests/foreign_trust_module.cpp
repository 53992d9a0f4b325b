// A trust lookup module of another build: its entry gives a table of another
// version, which the program's loader must refuse.

#include "trust/trust_module.hpp"

KELVARA_TRUST_EXPORT const kelvara::trust_module::Functions* kelvara_trust_functions() {
    static constexpr kelvara::trust_module::Functions table{kelvara::trust_module::VERSION + 1,
                                                            nullptr, nullptr};
    return &table;
}
