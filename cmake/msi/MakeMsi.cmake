# Builds the per-machine MSI with wixl from the files CPack staged; CPack's
# External generator runs this script (see cmake/Packaging.cmake). Everything
# the MSI states comes from the CPack settings, so `cpack -D` can change them.

set(_staged "${CPACK_TEMPORARY_DIRECTORY}")
list(GET CPACK_PACKAGE_EXECUTABLES 0 _program)
list(GET CPACK_PACKAGE_EXECUTABLES 1 MSI_SHORTCUT)
set(MSI_EXECUTABLE "${_program}.exe")
if(NOT EXISTS "${_staged}/${MSI_EXECUTABLE}")
  message(FATAL_ERROR "The staged install in ${_staged} has no ${MSI_EXECUTABLE}")
endif()

set(MSI_PRODUCT_NAME "${CPACK_KELVARA_PRODUCT_NAME}")
set(MSI_DESCRIPTION "${CPACK_KELVARA_DESCRIPTION}")
set(MSI_VERSION "${CPACK_PACKAGE_VERSION}")
set(MSI_VENDOR "${CPACK_PACKAGE_VENDOR}")
set(MSI_WEBSITE "${CPACK_KELVARA_WEBSITE}")
set(MSI_UPGRADE_CODE "${CPACK_WIX_UPGRADE_GUID}")
set(MSI_FOLDER "${CPACK_PACKAGE_INSTALL_DIRECTORY}")
set(MSI_REGISTRY_KEY "Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_NAME}")
if(NOT MSI_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "An MSI version has three numbers; ${MSI_VERSION} has not")
endif()
math(EXPR _next_patch "${CMAKE_MATCH_3} + 1")
set(MSI_NEXT_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${_next_patch}")

set(_work "${CPACK_TOPLEVEL_DIRECTORY}/msi")
file(REMOVE_RECURSE "${_work}")
file(MAKE_DIRECTORY "${_work}")
configure_file("${CPACK_KELVARA_MSI_TEMPLATE}" "${_work}/product.wxs" @ONLY)

# The staged files, the folder's own first (wixl-heat gives each run of files
# in one folder a Directory element of its own). The sources in the fragment
# are relative to the staged folder, where wixl runs: it takes no absolute ones.
file(GLOB_RECURSE _files RELATIVE "${_staged}" "${_staged}/*")
list(SORT _files)
set(_top "")
set(_nested "")
foreach(_file IN LISTS _files)
  if(_file MATCHES "/")
    string(APPEND _nested "${_staged}/${_file}\n")
  else()
    string(APPEND _top "${_staged}/${_file}\n")
  endif()
endforeach()
file(WRITE "${_work}/files.txt" "${_top}${_nested}")

execute_process(
  COMMAND "${CPACK_KELVARA_WIXL_HEAT}" --prefix "${_staged}/" --directory-ref INSTALLDIR
          --component-group KelvaraFiles --var var.SourceDir --win64
  INPUT_FILE "${_work}/files.txt" OUTPUT_FILE "${_work}/files.wxs"
  RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "wixl-heat failed (${_status})")
endif()

set(_msi "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
execute_process(
  COMMAND "${CPACK_KELVARA_WIXL}" --arch x64 -D SourceDir=. -D Win64=yes
          -o "${_msi}" "${_work}/product.wxs" "${_work}/files.wxs"
  WORKING_DIRECTORY "${_staged}"
  RESULT_VARIABLE _status ERROR_VARIABLE _errors)
if(NOT _status EQUAL 0 OR NOT EXISTS "${_msi}")
  message(FATAL_ERROR "wixl failed (${_status}):\n${_errors}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${_msi}")
