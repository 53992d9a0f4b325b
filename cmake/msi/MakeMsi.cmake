# Builds the per-machine MSI with wixl from the files CPack staged; CPack's
# External generator runs this script (see cmake/Packaging.cmake). Everything
# the MSI states comes from the CPack settings, so `cpack -D` can change them.
# wixl leaves the File table's Version and Language empty; they are filled
# in afterwards from each file's version resource (msiinfo, msibuild), so
# that an upgrade compares file versions as Windows Installer does.
include("${CMAKE_CURRENT_LIST_DIR}/../PeVersion.cmake")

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

# The File table with the version and language of every versioned file. The
# fragment names each file's source by its File Id.
file(READ "${_work}/files.wxs" _fragment)
string(REGEX MATCHALL "<File Id=\"[^\"]+\"[^>]* Source=\"[^\"]+\"" _entries "${_fragment}")
foreach(_entry IN LISTS _entries)
  string(REGEX REPLACE "^<File Id=\"([^\"]+)\".* Source=\"[$][(]var[.]SourceDir[)]/([^\"]+)\"$" "\\1;\\2" _pair "${_entry}")
  list(GET _pair 0 _id)
  list(GET _pair 1 _source)
  set(_source_of_${_id} "${_source}")
endforeach()
foreach(_tool MSIINFO MSIBUILD)
  if(NOT CPACK_KELVARA_${_tool})
    message(FATAL_ERROR "The MSI's file versions need ${_tool} (Debian: msitools)")
  endif()
endforeach()
execute_process(COMMAND "${CPACK_KELVARA_MSIINFO}" export "${_msi}" File
                OUTPUT_VARIABLE _table RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "msiinfo could not read the File table of ${_msi} (${_status})")
endif()
string(REPLACE "\r" "" _table "${_table}")
string(REGEX REPLACE "\n$" "" _table "${_table}")
string(REPLACE "\n" ";" _rows "${_table}")
set(_idt "")
set(_versioned 0)
set(_row_number 0)
foreach(_row IN LISTS _rows)
  math(EXPR _row_number "${_row_number} + 1")
  # Three header lines: names, types, the table and its key.
  if(_row_number GREATER 3)
    string(REPLACE "\t" ";" _fields "${_row}")
    list(GET _fields 0 _id)
    if(NOT DEFINED _source_of_${_id})
      message(FATAL_ERROR "The MSI's File table names ${_id}, which the staged files do not")
    endif()
    kelvara_pe_version("${_staged}/${_source_of_${_id}}" _version _language)
    if(NOT _version STREQUAL "")
      list(REMOVE_AT _fields 4 5)
      list(INSERT _fields 4 "${_version}" "${_language}")
      math(EXPR _versioned "${_versioned} + 1")
    endif()
    list(JOIN _fields "\t" _row)
  endif()
  string(APPEND _idt "${_row}\r\n")
endforeach()
file(MAKE_DIRECTORY "${_work}/idt")
file(WRITE "${_work}/idt/File.idt" "${_idt}")
execute_process(COMMAND "${CPACK_KELVARA_MSIBUILD}" "${_msi}" -i "${_work}/idt/File.idt"
                RESULT_VARIABLE _status ERROR_VARIABLE _errors)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "msibuild could not write the File table's versions (${_status}):\n${_errors}")
endif()
message(STATUS "MSI: versions of ${_versioned} files in its File table")
set(CPACK_EXTERNAL_BUILT_PACKAGES "${_msi}")
