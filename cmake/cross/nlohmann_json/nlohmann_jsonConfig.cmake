# nlohmann-json for cross builds. The library is header-only, so the host's
# headers serve any target; a cross toolchain confined to its own root does not
# find the host's package. The headers are copied into the build tree, because
# adding the host's /usr/include would put its C library before the target's.
include("${CMAKE_CURRENT_LIST_DIR}/nlohmann_jsonConfigVersion.cmake")
if(NOT EXISTS "${KELVARA_HOST_JSON_DIR}/json.hpp")
  set(nlohmann_json_FOUND FALSE)
  set(nlohmann_json_NOT_FOUND_MESSAGE
      "no nlohmann-json headers at ${KELVARA_HOST_JSON_DIR} (Debian: nlohmann-json3-dev)")
  return()
endif()
set(_kelvara_json_include "${CMAKE_BINARY_DIR}/cross-include")
file(COPY "${KELVARA_HOST_JSON_DIR}" DESTINATION "${_kelvara_json_include}")
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_kelvara_json_include}")
endif()
set(nlohmann_json_FOUND TRUE)
