#pragma once
// The trust lookup's two steps linked into the process (kelvara_trust_linked),
// for the suites, benchmarks and fuzzers that run the lookup without the
// program's module.

#include "base/result.hpp"
#include "trust/https_get.hpp"
#include "trust/sha256.hpp"
#include "trust/virustotal.hpp"

namespace kelvara::testing_support {

[[nodiscard]] inline Result<virustotal::Steps> linked_steps() {
    return virustotal::Steps{https::get, digest::sha256_file};
}

}  // namespace kelvara::testing_support
