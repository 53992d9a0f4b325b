# Authenticode signing of every Windows binary a package installs and of the
# installers, and the release's SHA256SUMS. Included by the install step (every
# PE file of the installed folder), by makensis for the NSIS uninstaller
# (cmake/SignFile.cmake) and by CPack after it made the packages
# (cmake/ReleaseFiles.cmake); all run in script mode.
#
# Signing happens only when a certificate is configured. Each setting is read
# from the environment of `cmake --install` / `cpack` first, else from the
# CMake cache variable of the same name given at configure time:
#   KELVARA_SIGN_CERT           PKCS#12 file (.pfx, .p12) with the certificate and
#                               its key; or, with osslsigncode, a PEM or DER
#                               certificate (chain) with KELVARA_SIGN_KEY
#   KELVARA_SIGN_KEY            the private key beside a PEM or DER certificate
#   KELVARA_SIGN_PASSWORD_FILE  a file whose first line is the password of the
#                               PKCS#12 file or the key (none: not encrypted)
#   KELVARA_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server (none: no time stamp)
# The password is read from its file only; it is never a CMake variable and is
# never printed. The signer is signtool on a Windows host (on PATH or in the
# Windows 10/11 SDK) and osslsigncode elsewhere.

function(_kelvara_sign_setting name out)
  if(DEFINED ENV{${name}} AND NOT "$ENV{${name}}" STREQUAL "")
    set(${out} "$ENV{${name}}" PARENT_SCOPE)
  else()
    set(${out} "${${name}}" PARENT_SCOPE)
  endif()
endfunction()

# Sets <out> to TRUE when a certificate is configured.
function(kelvara_signing_configured out)
  _kelvara_sign_setting(KELVARA_SIGN_CERT _cert)
  if(_cert STREQUAL "")
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Signs <file> in place with SHA-256 digests; does nothing without a
# certificate, and stops the packing when signing fails.
function(kelvara_sign file)
  _kelvara_sign_setting(KELVARA_SIGN_CERT _cert)
  if(_cert STREQUAL "")
    return()
  endif()
  _kelvara_sign_setting(KELVARA_SIGN_KEY _key)
  _kelvara_sign_setting(KELVARA_SIGN_PASSWORD_FILE _password_file)
  _kelvara_sign_setting(KELVARA_SIGN_TIMESTAMP_URL _timestamp)
  foreach(_path IN ITEMS "${_cert}" "${_key}" "${_password_file}")
    if(NOT _path STREQUAL "" AND NOT EXISTS "${_path}")
      message(FATAL_ERROR "Signing: ${_path} does not exist")
    endif()
  endforeach()
  string(TOLOWER "${_cert}" _cert_lower)
  set(_pkcs12 FALSE)
  if(_cert_lower MATCHES "\\.(pfx|p12)$")
    set(_pkcs12 TRUE)
  elseif(_key STREQUAL "")
    message(FATAL_ERROR "Signing: ${_cert} is no PKCS#12 file (.pfx, .p12), and KELVARA_SIGN_KEY is not set")
  endif()
  get_filename_component(_name "${file}" NAME)
  set(_description "${KELVARA_SIGN_DESCRIPTION}")

  if(CMAKE_HOST_WIN32)
    find_program(_signtool signtool NO_CACHE)
    if(NOT _signtool)
      set(_program_files_x86 "ProgramFiles(x86)")
      file(GLOB _sdk_signtools "$ENV{${_program_files_x86}}/Windows Kits/10/bin/10.*/x64/signtool.exe")
      list(SORT _sdk_signtools COMPARE NATURAL ORDER DESCENDING)
      list(LENGTH _sdk_signtools _count)
      if(_count EQUAL 0)
        message(FATAL_ERROR "Signing: signtool is neither on PATH nor in the Windows 10/11 SDK")
      endif()
      list(GET _sdk_signtools 0 _signtool)
    endif()
    if(NOT _pkcs12)
      message(FATAL_ERROR "Signing: signtool signs with a PKCS#12 file (.pfx, .p12); ${_cert} is none")
    endif()
    set(_command "${_signtool}" sign /q /fd sha256 /f "${_cert}")
    if(NOT _password_file STREQUAL "")
      file(STRINGS "${_password_file}" _password LIMIT_COUNT 1)
      list(APPEND _command /p "${_password}")
    endif()
    if(NOT _description STREQUAL "")
      list(APPEND _command /d "${_description}")
    endif()
    if(NOT _timestamp STREQUAL "")
      list(APPEND _command /tr "${_timestamp}" /td sha256)
    endif()
    list(APPEND _command "${file}")
    set(_signed "${file}")
  else()
    find_program(_osslsigncode osslsigncode NO_CACHE)
    if(NOT _osslsigncode)
      message(FATAL_ERROR "Signing: osslsigncode not found (Debian: osslsigncode)")
    endif()
    if(_pkcs12)
      set(_command "${_osslsigncode}" sign -pkcs12 "${_cert}")
    else()
      set(_command "${_osslsigncode}" sign -certs "${_cert}" -key "${_key}")
    endif()
    if(NOT _password_file STREQUAL "")
      list(APPEND _command -readpass "${_password_file}")
    endif()
    list(APPEND _command -h sha256)
    if(NOT _description STREQUAL "")
      list(APPEND _command -n "${_description}")
    endif()
    if(NOT _timestamp STREQUAL "")
      list(APPEND _command -ts "${_timestamp}")
    endif()
    # osslsigncode writes a new file; it replaces the original once signed.
    set(_signed "${file}.signed")
    file(REMOVE "${_signed}")
    list(APPEND _command -in "${file}" -out "${_signed}")
  endif()

  # The command line holds the password with signtool: its output is kept
  # and shown on failure, the command line never.
  execute_process(COMMAND ${_command} RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _status EQUAL 0)
    file(REMOVE "${file}.signed")
    message(FATAL_ERROR "Signing ${_name} failed (${_status}):\n${_out}")
  endif()
  if(NOT _signed STREQUAL "${file}")
    file(RENAME "${_signed}" "${file}")
  endif()
  message(STATUS "Signed ${_name}")
endfunction()

# Signs every PE file (an executable or DLL, whatever its name: it starts with
# "MZ") under <folder>, in the order of their paths.
function(kelvara_sign_tree folder)
  kelvara_signing_configured(_configured)
  if(NOT _configured)
    return()
  endif()
  file(GLOB_RECURSE _files LIST_DIRECTORIES FALSE "${folder}/*")
  list(SORT _files)
  foreach(_file IN LISTS _files)
    file(READ "${_file}" _magic LIMIT 2 HEX)
    if(_magic STREQUAL "4d5a")
      kelvara_sign("${_file}")
    endif()
  endforeach()
endfunction()

# Writes <sums_file> in the form `sha256sum -c` reads, one line per file
# given, by its name alone (the files are meant to sit beside <sums_file>),
# sorted by name.
function(kelvara_write_sha256sums sums_file)
  set(_names "")
  foreach(_file IN LISTS ARGN)
    get_filename_component(_name "${_file}" NAME)
    list(APPEND _names "${_name}")
    set(_file_of_${_name} "${_file}")
  endforeach()
  list(SORT _names)
  set(_text "")
  foreach(_name IN LISTS _names)
    file(SHA256 "${_file_of_${_name}}" _digest)
    string(APPEND _text "${_digest}  ${_name}\n")
  endforeach()
  file(WRITE "${sums_file}" "${_text}")
endfunction()
