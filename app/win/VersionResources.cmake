# The version resource of every executable and library the project builds for
# Windows (the program, kelvara_trust.dll,
# the tests, stand-ins and tools): the same version, product and vendor on
# each, from the top-level CMakeLists.txt, so that inventory tools show them and
# Windows Installer can tell an old file from a new one. The top-level
# CMakeLists.txt calls kelvara_add_version_resources() once every target
# exists. A target may set the property KELVARA_FILE_DESCRIPTION; the others
# are described by the product and their name.

define_property(TARGET PROPERTY KELVARA_FILE_DESCRIPTION
  BRIEF_DOCS "FileDescription of the target's version resource (Windows)"
  FULL_DOCS "The text Explorer shows as the file's description; default: the product and the target's name.")

# The project version as the four numbers of a version resource, into
# COMMAS ("2,0,0,0") and QUAD ("2.0.0.0", the manifest's form).
function(kelvara_version_numbers commas quad)
  set(_tweak "${PROJECT_VERSION_TWEAK}")
  if(_tweak STREQUAL "")
    set(_tweak 0)
  endif()
  set(_numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${_tweak})
  list(JOIN _numbers "," _commas)
  list(JOIN _numbers "." _quad)
  set(${commas} "${_commas}" PARENT_SCOPE)
  set(${quad} "${_quad}" PARENT_SCOPE)
endfunction()

# The executables and libraries defined in DIRECTORY and below, into VAR.
function(_kelvara_binary_targets var directory)
  get_property(_targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  set(_found "")
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      list(APPEND _found ${_target})
    endif()
  endforeach()
  get_property(_subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(_subdirectory IN LISTS _subdirectories)
    _kelvara_binary_targets(_more "${_subdirectory}")
    list(APPEND _found ${_more})
  endforeach()
  set(${var} ${_found} PARENT_SCOPE)
endfunction()

# Gives every executable and library of the project its version resource.
function(kelvara_add_version_resources)
  file(READ "${PROJECT_SOURCE_DIR}/app/win/version.rc.in" _template)
  kelvara_version_numbers(KELVARA_VERSION_COMMAS _quad)
  _kelvara_binary_targets(_targets "${PROJECT_SOURCE_DIR}")
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      set(KELVARA_FILE_TYPE VFT_APP)
    else()
      set(KELVARA_FILE_TYPE VFT_DLL)
    endif()
    get_target_property(KELVARA_FILE_DESCRIPTION ${_target} KELVARA_FILE_DESCRIPTION)
    if(NOT KELVARA_FILE_DESCRIPTION)
      set(KELVARA_FILE_DESCRIPTION "${KELVARA_PRODUCT_TITLE}: ${_target}")
    endif()
    set(KELVARA_INTERNAL_NAME "${_target}")
    set(KELVARA_ORIGINAL_FILENAME "$<TARGET_FILE_NAME:${_target}>")
    string(CONFIGURE "${_template}" _text @ONLY)
    set(_rc "${CMAKE_BINARY_DIR}/version-resources/${_target}.rc")
    file(GENERATE OUTPUT "${_rc}" CONTENT "${_text}" TARGET ${_target})
    set_source_files_properties("${_rc}" TARGET_DIRECTORY ${_target} PROPERTIES GENERATED TRUE)
    target_sources(${_target} PRIVATE "${_rc}")
  endforeach()
endfunction()
