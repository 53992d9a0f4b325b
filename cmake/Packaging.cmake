# Deployment and packages.
#
# `cmake --install` gives a self-contained folder that runs from any current
# directory: the program and assets/ (installed by the top CMakeLists) and, on
# Windows, the Qt libraries and plugins the program loads and the compiler's
# runtime libraries. CPack packs that folder: a ZIP on every system and, for
# Windows, an NSIS installer for the current user (no administrator rights)
# where makensis is, and a per-machine MSI for administrators (wixl on a Linux
# host, WiX on a Windows host); both add a Start-menu shortcut. With a
# certificate configured (cmake/Sign.cmake) every PE file of the installed
# folder, the NSIS uninstaller and the installers are signed; SHA256SUMS lists
# the packages and a winget manifest describes the installers. On Windows the
# folder holds THIRD-PARTY-NOTICES.txt (cmake/Notices.cmake). Names and
# version come from the top-level CMakeLists.txt; they have no other source.

if(NOT KELVARA_WITH_QT)
  return()
endif()

# The product's web address, as the program shows it (app/base/config.hpp).
file(STRINGS "${PROJECT_SOURCE_DIR}/app/base/config.hpp" _website REGEX "APP_WEBSITE = \"[^\"]*\"")
string(REGEX REPLACE ".*APP_WEBSITE = \"([^\"]*)\".*" "\\1" KELVARA_WEBSITE "${_website}")
if(NOT KELVARA_WEBSITE MATCHES "^https://")
  message(FATAL_ERROR "No APP_WEBSITE address in app/base/config.hpp")
endif()

# --- Windows run-time files ------------------------------------------------
if(WIN32)
  install(FILES
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
    $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::Network>
    DESTINATION .)
  set(_kelvara_notice_qt "$<TARGET_FILE_NAME:Qt6::Core>" "$<TARGET_FILE_NAME:Qt6::Gui>"
      "$<TARGET_FILE_NAME:Qt6::Widgets>" "$<TARGET_FILE_NAME:Qt6::Network>")
  set(_kelvara_notice_gcc "")
  set(_kelvara_notice_pthread "")
  # Qt looks for its plugins in these folders beside the executable.
  set(_kelvara_plugins
    platforms QWindowsIntegrationPlugin
    styles QWindowsVistaStylePlugin
    imageformats QICOPlugin
    tls QSchannelBackendPlugin)
  set(_kelvara_plugin_files "")
  while(_kelvara_plugins)
    list(POP_FRONT _kelvara_plugins _folder _plugin)
    if(NOT TARGET Qt6::${_plugin})
      message(FATAL_ERROR "Qt for this build has no ${_plugin} (${_folder}); the program needs it")
    endif()
    install(FILES $<TARGET_FILE:Qt6::${_plugin}> DESTINATION ${_folder})
    list(APPEND _kelvara_plugin_files "$<TARGET_FILE:Qt6::${_plugin}>")
    list(APPEND _kelvara_notice_qt "${_folder}/$<TARGET_FILE_NAME:Qt6::${_plugin}>")
  endwhile()

  if(MINGW)
    # The GCC runtime that every mingw-built binary here links against, found
    # where this compiler keeps it.
    foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
      execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${_dll}
                      OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${_dll} is")
      endif()
      get_filename_component(_path "${_path}" REALPATH)
      install(FILES "${_path}" DESTINATION .)
      if(_dll MATCHES "winpthread")
        list(APPEND _kelvara_notice_pthread "${_dll}")
      else()
        list(APPEND _kelvara_notice_gcc "${_dll}")
      endif()
    endforeach()
    # The libraries come with their symbols; a stripped install (`--strip`,
    # the packages) is less than half the size.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE _dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${_dlls})
      endif()
    ")
  elseif(MSVC)
    # The Visual C++ runtime, and the libraries that Qt itself links against
    # (vcpkg builds them as separate DLLs beside Qt's).
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
    # The trust lookup's module, which the program loads.
    list(APPEND _kelvara_plugin_files "$<TARGET_FILE:kelvara_trust>")
    list(JOIN _kelvara_plugin_files "\" \"" _modules)
    install(CODE "
      file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES \"$<TARGET_FILE:KelvaraOutlook>\"
        MODULES \"${_modules}\"
        DIRECTORIES \"$<TARGET_FILE_DIR:Qt6::Core>\"
        PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
        POST_EXCLUDE_REGEXES \".*[Ss]ystem32.*\"
        RESOLVED_DEPENDENCIES_VAR _deps)
      file(INSTALL \${_deps} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    ")
  endif()
  set(KELVARA_NOTICE_QT_FILES ${_kelvara_notice_qt})
  set(KELVARA_NOTICE_GCC_FILES ${_kelvara_notice_gcc})
  set(KELVARA_NOTICE_PTHREAD_FILES ${_kelvara_notice_pthread})
  include("${PROJECT_SOURCE_DIR}/cmake/Notices.cmake")
endif()

# --- Packages ----------------------------------------------------------------
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "${KELVARA_VENDOR}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${KELVARA_PRODUCT_TITLE} - ${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${KELVARA_PRODUCT}")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_VERBATIM_VARIABLES ON)
if(NOT MSVC)
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_GENERATOR ZIP)

if(WIN32)
  set(CPACK_PACKAGE_FILE_NAME "KelvaraOutlook-${PROJECT_VERSION}-win64")
  # Executable and Start-menu caption; NSIS and WiX make the shortcut from it.
  set(CPACK_PACKAGE_EXECUTABLES "${PROJECT_NAME}" "${KELVARA_PRODUCT}")
  set(_kelvara_icon "${PROJECT_SOURCE_DIR}/assets/kvicon.ico")
  set(_kelvara_templates "${CMAKE_BINARY_DIR}/packaging")

  # NSIS: installs into %LOCALAPPDATA%\Programs for the current user. CMake's
  # own NSIS template asks for administrator rights and switches to all users
  # for administrators; a copy of the running CMake's template, with those two
  # lines changed, is used instead (cmake/InstallerTemplates.cmake; the
  # configure fails when the template or a line to change is not found).
  set(CPACK_NSIS_PACKAGE_NAME "${KELVARA_PRODUCT_TITLE}")
  set(CPACK_NSIS_DISPLAY_NAME "${KELVARA_PRODUCT_TITLE}")
  set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")  # the program is at the top, not in bin/
  set(CPACK_NSIS_INSTALLED_ICON_NAME "KelvaraOutlook.exe")
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN "KelvaraOutlook.exe")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # Add/Remove Programs: the product's web address for help, about and contact.
  set(CPACK_NSIS_URL_INFO_ABOUT "${KELVARA_WEBSITE}")
  set(CPACK_NSIS_HELP_LINK "${KELVARA_WEBSITE}")
  set(CPACK_NSIS_CONTACT "${KELVARA_WEBSITE}")
  if(EXISTS "${_kelvara_icon}")
    set(CPACK_NSIS_MUI_ICON "${_kelvara_icon}")
    set(CPACK_NSIS_MUI_UNIICON "${_kelvara_icon}")
  endif()
  include("${PROJECT_SOURCE_DIR}/cmake/InstallerTemplates.cmake")
  kelvara_patch_nsis_template("${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in"
                              "${_kelvara_templates}/NSIS.template.in" "${_kelvara_templates}/sign-file.cmake")

  # The MSI, from WiX on a Windows host and from wixl elsewhere: per machine,
  # into Program Files\Kelvara Outlook, with the product name and version of
  # the program. The upgrade code never changes: each MSI replaces an
  # installed one of the same or an earlier version.
  set(CPACK_WIX_UPGRADE_GUID "11D8363C-581D-40D5-8E62-B109A12C73AD")
  set(CPACK_WIX_PROGRAM_MENU_FOLDER "${KELVARA_PRODUCT}")
  if(EXISTS "${_kelvara_icon}")
    set(CPACK_WIX_PRODUCT_ICON "${_kelvara_icon}")
  endif()
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    set(CPACK_WIX_INSTALL_SCOPE perMachine)
  else()
    set(CPACK_WIX_PROPERTY_ALLUSERS 1)
  endif()
  # CMake's WiX template names the product after the package file name.
  kelvara_patch_wix_template("${CMAKE_ROOT}/Modules/Internal/CPack/WIX.template.in"
                             "${_kelvara_templates}/WIX.template.in" "${KELVARA_PRODUCT_TITLE}")
  set(CPACK_MODULE_PATH "${_kelvara_templates}" ${CMAKE_MODULE_PATH})
  set(CPACK_KELVARA_PRODUCT_NAME "${KELVARA_PRODUCT_TITLE}")
  set(CPACK_KELVARA_DESCRIPTION "${PROJECT_DESCRIPTION}")
  set(CPACK_KELVARA_WEBSITE "${KELVARA_WEBSITE}")
  set(CPACK_KELVARA_VENDOR_BRAND "${KELVARA_VENDOR_BRAND}")
  set(CPACK_KELVARA_BUILD_VERSION "${PROJECT_VERSION}")
  # The NSIS uninstall entry's key, which winget takes for its product code.
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${CPACK_PACKAGE_INSTALL_DIRECTORY}")
  # The winget manifest (cmake/Winget.cmake): where the installers will be
  # downloaded from, the file name appended; "{version}" is the version.
  set(KELVARA_WINGET_URL "https://downloads.example.com/kelvara-outlook/{version}" CACHE STRING
      "Download address of the installers for the winget manifest (a placeholder by default)")
  set(CPACK_KELVARA_WINGET_URL "${KELVARA_WINGET_URL}")
  set(CPACK_KELVARA_WINGET_ID "${CPACK_PACKAGE_VENDOR}.${CPACK_PACKAGE_NAME}")
  find_program(CPACK_KELVARA_MSIINFO msiinfo NO_CACHE)
  find_program(CPACK_KELVARA_MSIBUILD msibuild NO_CACHE)
  set(CPACK_KELVARA_MSI_TEMPLATE "${PROJECT_SOURCE_DIR}/cmake/msi/KelvaraOutlook.wxs.in")

  # Signing and SHA256SUMS (cmake/Sign.cmake): every PE file as it is
  # installed, after stripping; the NSIS uninstaller when makensis made it; the
  # installers once CPack made them.
  set(KELVARA_SIGN_CERT "" CACHE FILEPATH
      "Authenticode certificate: a .pfx/.p12, or a PEM/DER certificate with KELVARA_SIGN_KEY (empty: no signing)")
  set(KELVARA_SIGN_KEY "" CACHE FILEPATH "Private key beside a PEM/DER KELVARA_SIGN_CERT")
  set(KELVARA_SIGN_PASSWORD_FILE "" CACHE FILEPATH
      "File whose first line is the certificate's or key's password (empty: none)")
  set(KELVARA_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamp server (empty: no time stamp)")
  foreach(_setting CERT KEY PASSWORD_FILE TIMESTAMP_URL)
    set(CPACK_KELVARA_SIGN_${_setting} "${KELVARA_SIGN_${_setting}}")
  endforeach()
  set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/ReleaseFiles.cmake")
  set(_sign_program [==[
    set(KELVARA_SIGN_DESCRIPTION "@KELVARA_PRODUCT_TITLE@")
    include("@PROJECT_SOURCE_DIR@/cmake/Sign.cmake")
    kelvara_sign_tree("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  ]==])
  string(CONFIGURE "${_sign_program}" _sign_program @ONLY)
  set(_sign_settings "")
  foreach(_setting CERT KEY PASSWORD_FILE TIMESTAMP_URL)
    string(APPEND _sign_settings "set(KELVARA_SIGN_${_setting} [==[${KELVARA_SIGN_${_setting}}]==])\n")
  endforeach()
  install(CODE "${_sign_settings}${_sign_program}")
  # makensis runs this on the uninstaller it made, before packing it in; the
  # uninstaller's digests, as packed, go to the per-user installer's SBOM
  # (cmake/ReleaseFiles.cmake).
  set(CPACK_KELVARA_UNINSTALLER_DIGESTS "${_kelvara_templates}/Uninstall.exe.digests")
  file(WRITE "${_kelvara_templates}/sign-file.cmake"
       "# Signs KELVARA_SIGN_FILE with this build's signing settings (cmake/Sign.cmake)\n"
       "# and records its SHA-1 and SHA-256.\n"
       "${_sign_settings}set(KELVARA_SIGN_DESCRIPTION [==[${KELVARA_PRODUCT_TITLE}]==])\n"
       "include([==[${PROJECT_SOURCE_DIR}/cmake/Sign.cmake]==])\n"
       "kelvara_sign(\"\${KELVARA_SIGN_FILE}\")\n"
       "file(SHA1 \"\${KELVARA_SIGN_FILE}\" _sha1)\nfile(SHA256 \"\${KELVARA_SIGN_FILE}\" _sha256)\n"
       "file(WRITE [==[${CPACK_KELVARA_UNINSTALLER_DIGESTS}]==] \"\${_sha1} \${_sha256}\\n\")\n")

  # Installers are made where their tools are: NSIS on any host that has
  # makensis (Debian's nsis makes Windows installers too), the MSI with WiX on
  # Windows and with wixl elsewhere.
  set(_program_files_x86 "ProgramFiles(x86)")
  find_program(KELVARA_MAKENSIS makensis
               PATHS "$ENV{ProgramFiles}/NSIS" "$ENV{${_program_files_x86}}/NSIS" NO_CACHE)
  set(CPACK_KELVARA_NSIS_VERSION "")
  if(KELVARA_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    # "v3.08-3+deb12u1": the release, for the uninstaller's entry in the SBOM.
    execute_process(COMMAND "${KELVARA_MAKENSIS}" -VERSION OUTPUT_VARIABLE _nsis_version ERROR_QUIET)
    if(_nsis_version MATCHES "^v?([0-9]+(\\.[0-9]+)+)")
      set(CPACK_KELVARA_NSIS_VERSION "${CMAKE_MATCH_1}")
    endif()
  endif()
  if(CMAKE_HOST_WIN32)
    find_program(KELVARA_WIX_CANDLE candle PATHS "$ENV{WIX}/bin" NO_CACHE)
    if(KELVARA_WIX_CANDLE)
      list(APPEND CPACK_GENERATOR WIX)
    endif()
  else()
    # wixl (Debian: wixl) through CPack's External generator, which stages the
    # install and runs cmake/msi/MakeMsi.cmake on it.
    find_program(CPACK_KELVARA_WIXL wixl NO_CACHE)
    find_program(CPACK_KELVARA_WIXL_HEAT wixl-heat NO_CACHE)
    if(CPACK_KELVARA_WIXL AND CPACK_KELVARA_WIXL_HEAT)
      list(APPEND CPACK_GENERATOR External)
      set(CPACK_EXTERNAL_ENABLE_STAGING ON)
      set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/msi/MakeMsi.cmake")
    endif()
  endif()
else()
  set(CPACK_PACKAGE_FILE_NAME
      "KelvaraOutlook-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
endif()

include(CPack)
