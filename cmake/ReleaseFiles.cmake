# Run by CPack after each generator made its package and before CPack copies
# it into the package folder: signs the installers when a certificate is
# configured (cmake/Sign.cmake), writes the package's SPDX bill of materials
# beside it in the package folder (<package>.spdx.json, cmake/Sbom.cmake), and
# SHA256SUMS there for this version's packages and their SBOMs there and the
# ones just made, and the winget manifest of its installers in winget/ there
# (cmake/Winget.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/Sign.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Winget.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/Sbom.cmake")

foreach(_setting CERT KEY PASSWORD_FILE TIMESTAMP_URL)
  set(KELVARA_SIGN_${_setting} "${CPACK_KELVARA_SIGN_${_setting}}")
endforeach()
set(KELVARA_SIGN_DESCRIPTION "${CPACK_KELVARA_PRODUCT_NAME}")

set(_package_pattern "^${CPACK_PACKAGE_FILE_NAME}\\.(zip|exe|msi)$")
set(_release_pattern "^${CPACK_PACKAGE_FILE_NAME}\\.(zip|exe|msi)(\\.spdx\\.json)?$")
set(_made "")
foreach(_file IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(_name "${_file}" NAME)
  if(_name MATCHES "${_package_pattern}")
    if(_name MATCHES "\\.(exe|msi)$")
      kelvara_sign("${_file}")
    endif()
    # The NSIS installer also ships the uninstaller makensis made (and signed).
    set(_extra "")
    set(_digests "")
    if(_name MATCHES "\\.exe$")
      set(_extra Uninstall.exe)
      set(_digests "${CPACK_KELVARA_UNINSTALLER_DIGESTS}")
      if(NOT EXISTS "${_digests}")
        message(FATAL_ERROR "SBOM: makensis recorded no digests of the uninstaller it packed in ${_name}")
      endif()
    endif()
    # CPack copies the package into the package folder after this script; the
    # SBOM goes there directly.
    set(_sbom "${CPACK_PACKAGE_DIRECTORY}/${_name}.spdx.json")
    kelvara_write_sbom("${_sbom}" "${_file}" "${CPACK_TEMPORARY_DIRECTORY}" "${_extra}" "${_digests}")
    if(NOT _digests STREQUAL "")
      file(REMOVE "${_digests}")  # each installer's uninstaller records its own
    endif()
    list(APPEND _made "${_file}" "${_sbom}")
  endif()
endforeach()

# The packages of earlier generators of this run are in the package folder
# already; the one just made replaces its namesake there.
set(_release "${_made}")
file(GLOB _present "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.*")
foreach(_file IN LISTS _present)
  get_filename_component(_name "${_file}" NAME)
  set(_replaced FALSE)
  foreach(_new IN LISTS _made)
    get_filename_component(_new_name "${_new}" NAME)
    if(_new_name STREQUAL _name)
      set(_replaced TRUE)
    endif()
  endforeach()
  if(_name MATCHES "${_release_pattern}" AND NOT _replaced)
    list(APPEND _release "${_file}")
  endif()
endforeach()
kelvara_write_sha256sums("${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" ${_release})
set(_installers "")
foreach(_file IN LISTS _release)
  if(_file MATCHES "\\.(exe|msi)$")
    list(APPEND _installers "${_file}")
  endif()
endforeach()
if(_installers)
  kelvara_write_winget("${CPACK_PACKAGE_DIRECTORY}/winget" ${_installers})
endif()
