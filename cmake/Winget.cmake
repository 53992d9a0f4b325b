# The winget manifest of a release (manifest version 1.10.0): the version,
# installer and default-locale files, written by cmake/ReleaseFiles.cmake into
# winget/ beside the packages each time CPack made one, from the installers
# there. Each installer's address is the download address (KELVARA_WINGET_URL,
# "{version}" replaced) followed by its file name.

set(_winget_manifest_version "1.10.0")

# Writes <folder>/<identifier>{,.installer,.locale.en-US}.yaml for the
# installers given (the per-user NSIS .exe and the per-machine .msi).
function(kelvara_write_winget folder)
  set(_id "${CPACK_KELVARA_WINGET_ID}")
  set(_version "${CPACK_PACKAGE_VERSION}")
  string(REPLACE "{version}" "${_version}" _url "${CPACK_KELVARA_WINGET_URL}")
  string(REGEX REPLACE "/+$" "" _url "${_url}")
  set(_head "PackageIdentifier: ${_id}\nPackageVersion: ${_version}\n")
  set(_tail "ManifestVersion: ${_winget_manifest_version}\n")
  set(_schema "# yaml-language-server: $schema=https://aka.ms/winget-manifest")

  set(_installers "")
  foreach(_file IN LISTS ARGN)
    get_filename_component(_name "${_file}" NAME)
    file(SHA256 "${_file}" _digest)
    string(TOUPPER "${_digest}" _digest)
    set(_entry "- Architecture: x64\n")
    if(_name MATCHES "\\.msi$")
      string(APPEND _entry "  InstallerType: wix\n  Scope: machine\n")
    else()
      string(APPEND _entry "  InstallerType: nullsoft\n  Scope: user\n")
    endif()
    string(APPEND _entry "  InstallerUrl: ${_url}/${_name}\n  InstallerSha256: ${_digest}\n")
    if(_name MATCHES "\\.msi$")
      # The product code is new with every MSI: read from the one just made.
      set(_product_code "")
      if(CPACK_KELVARA_MSIINFO)
        execute_process(COMMAND "${CPACK_KELVARA_MSIINFO}" export "${_file}" Property
                        OUTPUT_VARIABLE _properties RESULT_VARIABLE _status)
        if(_status EQUAL 0 AND _properties MATCHES "\nProductCode\t([^\r\n]*)")
          set(_product_code "${CMAKE_MATCH_1}")
        endif()
      endif()
      if(_product_code STREQUAL "")
        message(FATAL_ERROR "winget manifest: no product code in ${_name} (msiinfo: ${CPACK_KELVARA_MSIINFO})")
      endif()
      string(APPEND _entry "  ProductCode: '${_product_code}'\n"
             "  InstallerSwitches:\n    Silent: /qn /norestart\n    SilentWithProgress: /passive /norestart\n"
             "  AppsAndFeaturesEntries:\n"
             "  - DisplayName: ${CPACK_KELVARA_PRODUCT_NAME}\n    Publisher: ${CPACK_PACKAGE_VENDOR}\n"
             "    DisplayVersion: ${_version}\n    ProductCode: '${_product_code}'\n"
             "    UpgradeCode: '{${CPACK_WIX_UPGRADE_GUID}}'\n")
    else()
      string(APPEND _entry "  ProductCode: ${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\n"
             "  InstallerSwitches:\n    Silent: /S\n    SilentWithProgress: /S\n"
             "  AppsAndFeaturesEntries:\n"
             "  - DisplayName: ${CPACK_KELVARA_PRODUCT_NAME}\n    Publisher: ${CPACK_PACKAGE_VENDOR}\n"
             "    DisplayVersion: ${_version}\n    ProductCode: ${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\n")
    endif()
    string(APPEND _installers "${_entry}")
  endforeach()

  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${folder}/${_id}.yaml"
       "${_schema}.version.${_winget_manifest_version}.schema.json\n${_head}"
       "DefaultLocale: en-US\nManifestType: version\n${_tail}")
  file(WRITE "${folder}/${_id}.installer.yaml"
       "${_schema}.installer.${_winget_manifest_version}.schema.json\n${_head}"
       "MinimumOSVersion: 10.0.0.0\nUpgradeBehavior: install\nInstallers:\n${_installers}"
       "ManifestType: installer\n${_tail}")
  file(WRITE "${folder}/${_id}.locale.en-US.yaml"
       "${_schema}.defaultLocale.${_winget_manifest_version}.schema.json\n${_head}"
       "PackageLocale: en-US\nPublisher: ${CPACK_PACKAGE_VENDOR}\n"
       "PublisherUrl: ${CPACK_KELVARA_WEBSITE}\nPublisherSupportUrl: ${CPACK_KELVARA_WEBSITE}\n"
       "PackageName: ${CPACK_KELVARA_PRODUCT_NAME}\nPackageUrl: ${CPACK_KELVARA_WEBSITE}\n"
       "License: Proprietary\nShortDescription: ${CPACK_KELVARA_DESCRIPTION}\n"
       "ManifestType: defaultLocale\n${_tail}")
endfunction()
