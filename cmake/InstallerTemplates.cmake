# The changes to CMake's own CPack templates of the Windows installers
# (cmake/Packaging.cmake uses them). Every change names the text it replaces:
# when a template is missing, or a CMake release words it otherwise so that the
# text is not found, the configure fails and names the template and the text,
# rather than packing an installer without the change (the per-user NSIS
# installer would quietly ask for administrator rights and install for all
# users). Works in script mode too (cmake -P), as tests/packaging/ runs it.

# Reads TEMPLATE into VAR; fails when there is no such file.
function(kelvara_read_template var template)
  if(NOT EXISTS "${template}")
    message(FATAL_ERROR "The installer template ${template} is missing, so the installer "
                        "cannot be made as this project needs it")
  endif()
  file(READ "${template}" _text)
  set(${var} "${_text}" PARENT_SCOPE)
endfunction()

# Replaces every OLD in VAR, read from TEMPLATE, by NEW; fails when VAR holds no OLD.
function(kelvara_template_replace var template old new)
  string(FIND "${${var}}" "${old}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "The installer template ${template} has no text \"${old}\" to change "
                        "into \"${new}\": this CMake words it otherwise; adapt "
                        "cmake/InstallerTemplates.cmake to it")
  endif()
  string(REPLACE "${old}" "${new}" _text "${${var}}")
  set(${var} "${_text}" PARENT_SCOPE)
endfunction()

# Writes to OUTPUT the NSIS template TEMPLATE (CMake's NSIS.template.in) made
# per user: CMake's asks for administrator rights and switches to all users
# for administrators. makensis signs the uninstaller it makes with the script
# SIGN_SCRIPT (cmake -P, KELVARA_SIGN_FILE the file).
function(kelvara_patch_nsis_template template output sign_script)
  kelvara_read_template(_text "${template}")
  kelvara_template_replace(_text "${template}" "RequestExecutionLevel admin" "RequestExecutionLevel user")
  kelvara_template_replace(_text "${template}" "SetShellVarContext all" "SetShellVarContext current")
  # The template looks for the installed version (to uninstall it first)
  # and keeps its component flags in HKLM; a per-user install registers in
  # HKCU (SHCTX of the current user), so both look there.
  kelvara_template_replace(_text "${template}"
    "HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
    "HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
  if(_text MATCHES "HKLM \"Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall")
    message(FATAL_ERROR "The installer template ${template} still reads the uninstall entry from HKLM")
  endif()
  # A 64-bit installer for the 64-bit program where NSIS has the 64-bit stubs
  # (Debian's has; the Windows download has only the 32-bit ones). It goes
  # after the first line, which starts with a byte-order mark.
  string(FIND "${_text}" "\n" _eol)
  if(_eol EQUAL -1)
    message(FATAL_ERROR "The installer template ${template} has no line break after its first line")
  endif()
  math(EXPR _eol "${_eol} + 1")
  string(SUBSTRING "${_text}" 0 ${_eol} _first)
  string(SUBSTRING "${_text}" ${_eol} -1 _rest)
  # The uninstaller is signed as it is made (NSIS 3.08 and later), before
  # the installer takes it in; cmake/Sign.cmake does nothing without a
  # certificate.
  set(_finalize "!uninstfinalize '\"${CMAKE_COMMAND}\" \"-DKELVARA_SIGN_FILE=%1\" -P \"${sign_script}\"'\n")
  set(_text "${_first}!if /FileExists \"\${NSISDIR}/Stubs/lzma-amd64-unicode\"\n  Target amd64-unicode\n!endif\n${_finalize}${_rest}")
  file(WRITE "${output}" "${_text}")
endfunction()

# Writes to OUTPUT the WiX template TEMPLATE (CMake's WIX.template.in) with the
# product named TITLE: CMake's names it after the package file name.
function(kelvara_patch_wix_template template output title)
  kelvara_read_template(_text "${template}")
  kelvara_template_replace(_text "${template}" "Name=\"$(var.CPACK_PACKAGE_NAME)\"" "Name=\"${title}\"")
  file(WRITE "${output}" "${_text}")
endfunction()
