# The trust lookup linked in, for the suites, the benchmarks and the fuzzers,
# which run the HTTPS GET and the file digest in their own process rather
# than through the program's module. Included by each folder that links it;
# the first one defines the libraries:
#  - kelvara_trust_digest: the file digest alone, Qt-free, so that the
#    Windows core suite checks its CNG code under Wine;
#  - kelvara_trust_linked: the lookup, the module's loader, the GET and the
#    digest (Qt builds), with linked_steps.hpp handing the GET and the digest
#    to the lookup.
include_guard(GLOBAL)

set(_trust ${PROJECT_SOURCE_DIR}/app/trust)
if(WIN32)
  add_library(kelvara_trust_digest STATIC ${_trust}/sha256_win32.cpp)
  target_link_libraries(kelvara_trust_digest PUBLIC kelvara_core PRIVATE bcrypt)
else()
  add_library(kelvara_trust_digest STATIC ${_trust}/sha256_posix.cpp)
  target_link_libraries(kelvara_trust_digest PUBLIC kelvara_core PRIVATE OpenSSL::Crypto)
endif()

if(KELVARA_WITH_QT)
  add_library(kelvara_trust_linked STATIC ${_trust}/virustotal.cpp ${_trust}/trust_module.cpp
              ${_trust}/https_get.cpp)
  target_include_directories(kelvara_trust_linked PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(kelvara_trust_linked PUBLIC kelvara_trust_digest kelvara_core
                        nlohmann_json::nlohmann_json Qt6::Core PRIVATE Qt6::Network)
endif()
