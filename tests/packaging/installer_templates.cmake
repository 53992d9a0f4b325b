# The changes to CMake's installer templates (cmake/InstallerTemplates.cmake)
# against the running CMake's own templates and against copies in which one
# text to change is worded otherwise, or that are missing: each copy must fail
# the run, naming the template and the text.
#   cmake -DKELVARA_SOURCE_DIR=<project> -DWORK=<scratch folder> -P installer_templates.cmake
# Each case runs in a process of its own (a failure ends the process that
# meets it); this script is also that process when KIND is set.

include("${KELVARA_SOURCE_DIR}/cmake/InstallerTemplates.cmake")

if(DEFINED KIND)
  if(KIND STREQUAL "nsis")
    kelvara_patch_nsis_template("${TEMPLATE}" "${OUTPUT}" "/signing/sign-file.cmake")
  else()
    kelvara_patch_wix_template("${TEMPLATE}" "${OUTPUT}" "Kelvara Outlook by ZORVIK")
  endif()
  return()
endif()

set(_cpack "${CMAKE_ROOT}/Modules/Internal/CPack")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(check condition what)
  separate_arguments(_condition UNIX_COMMAND "${condition}")
  if(${_condition})
    message(STATUS "ok: ${what}")
  else()
    message(SEND_ERROR "FAILED: ${what}")
  endif()
endfunction()

# Runs one patch; sets <case>_status, <case>_errors and <case>_output.
function(run_patch case kind template)
  set(_output "${WORK}/${case}.out")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DKELVARA_SOURCE_DIR=${KELVARA_SOURCE_DIR}
                          -DKIND=${kind} -DTEMPLATE=${template} -DOUTPUT=${_output}
                          -P "${CMAKE_CURRENT_LIST_FILE}"
                  RESULT_VARIABLE _status ERROR_VARIABLE _errors OUTPUT_QUIET)
  set(_text "")
  if(EXISTS "${_output}")
    file(READ "${_output}" _text)
  endif()
  set(${case}_status "${_status}" PARENT_SCOPE)
  set(${case}_errors "${_errors}" PARENT_SCOPE)
  set(${case}_output "${_text}" PARENT_SCOPE)
endfunction()

# --- The running CMake's templates: every change made.
run_patch(nsis nsis "${_cpack}/NSIS.template.in")
check("nsis_status EQUAL 0" "CMake's NSIS template is changed without an error (${nsis_errors})")
string(FIND "${nsis_output}" "RequestExecutionLevel user" _user)
string(FIND "${nsis_output}" "RequestExecutionLevel admin" _admin)
string(FIND "${nsis_output}" "SetShellVarContext all" _all)
string(FIND "${nsis_output}" "SetShellVarContext current" _current)
check("NOT _user EQUAL -1 AND _admin EQUAL -1" "the NSIS installer asks for the user's rights only")
check("NOT _current EQUAL -1 AND _all EQUAL -1" "the NSIS installer installs for the current user only")
string(FIND "${nsis_output}" "HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" _hklm)
string(FIND "${nsis_output}" "HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" _hkcu)
check("_hklm EQUAL -1 AND NOT _hkcu EQUAL -1" "the NSIS installer keeps its uninstall entry in HKCU")
file(READ "${_cpack}/NSIS.template.in" _nsis)
string(FIND "${_nsis}" "\n" _eol)
math(EXPR _eol "${_eol} + 1")
string(SUBSTRING "${_nsis}" 0 ${_eol} _first)
string(FIND "${nsis_output}" "${_first}!if /FileExists \"\${NSISDIR}/Stubs/lzma-amd64-unicode\"\n  Target amd64-unicode\n!endif\n!uninstfinalize '" _amd64)
check("_amd64 EQUAL 0" "the 64-bit target and the uninstaller's signing follow the first line")

run_patch(wix wix "${_cpack}/WIX.template.in")
string(FIND "${wix_output}" "Name=\"Kelvara Outlook by ZORVIK\"" _name)
string(FIND "${wix_output}" "Name=\"$(var.CPACK_PACKAGE_NAME)\"" _package_name)
check("wix_status EQUAL 0 AND NOT _name EQUAL -1 AND _package_name EQUAL -1"
      "the WiX product is named after the product, not the package file (${wix_errors})")

# --- Copies worded otherwise, and missing templates: each fails, naming the
# template and the text it lacks.
file(READ "${_cpack}/WIX.template.in" _wix)
set(_cases
  "nsis_admin|nsis|NSIS|RequestExecutionLevel admin|RequestExecutionLevel  admin"
  "nsis_all_users|nsis|NSIS|SetShellVarContext all|SetShellVarContext   all"
  "nsis_uninstall_key|nsis|NSIS|HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall|HKLM \"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
  "wix_name|wix|WIX|Name=\"$(var.CPACK_PACKAGE_NAME)\"|Name=\"$(var.CPACK_PACKAGE_TITLE)\"")
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _kind)
  list(GET _fields 2 _which)
  list(GET _fields 3 _old)
  list(GET _fields 4 _new)
  if(_which STREQUAL "NSIS")
    set(_text "${_nsis}")
  else()
    set(_text "${_wix}")
  endif()
  string(REPLACE "${_old}" "${_new}" _text "${_text}")
  set(_copy "${WORK}/${_name}/${_which}.template.in")
  file(WRITE "${_copy}" "${_text}")
  run_patch(${_name} ${_kind} "${_copy}")
  string(REPLACE "\n" "" _said "${${_name}_errors}")
  string(REGEX REPLACE " +" " " _said "${_said}")
  string(FIND "${_said}" "${_copy}" _names_template)
  string(FIND "${_said}" "${_old}" _names_text)
  check("NOT ${_name}_status EQUAL 0 AND NOT _names_template EQUAL -1 AND NOT _names_text EQUAL -1"
        "${_name}: a template without '${_old}' fails, naming it (${${_name}_errors})")
  check("NOT EXISTS \"${WORK}/${_name}.out\"" "${_name}: no template is written")
endforeach()

foreach(_kind nsis wix)
  run_patch(${_kind}_missing ${_kind} "${WORK}/missing/${_kind}.template.in")
  string(REPLACE "\n" "" _said "${${_kind}_missing_errors}")
  string(REGEX REPLACE " +" " " _said "${_said}")
  string(FIND "${_said}" "${WORK}/missing/${_kind}.template.in is missing" _names_template)
  check("NOT ${_kind}_missing_status EQUAL 0 AND NOT _names_template EQUAL -1"
        "${_kind}: a missing template fails, naming it (${${_kind}_missing_errors})")
endforeach()
