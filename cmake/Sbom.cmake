# The software bill of materials of a Windows package: an SPDX 2.3 JSON
# document written beside the package (<package>.spdx.json) by
# cmake/ReleaseFiles.cmake each time CPack made one, from the files CPack
# staged for it, so it lists what that package really ships: every file with
# its SHA-1 and SHA-256, each Qt library and plug-in, the GCC runtime,
# winpthreads, nlohmann_json (compiled in) and, for the per-user installer, the
# NSIS uninstaller, each with its version and licence. Versions of PE files
# are read from their version resources (cmake/PeVersion.cmake); a PE file
# that is none of these and does not carry this build's version stops the
# packing. The document is checked against packaging/sbom/spdx-2.3.schema.json by
# scripts/test-windows-packages.sh.
#
# From the CPack settings (cmake/Packaging.cmake, cmake/Notices.cmake):
#   CPACK_PACKAGE_NAME, CPACK_PACKAGE_VERSION, CPACK_PACKAGE_VENDOR,
#   CPACK_KELVARA_BUILD_VERSION (the project version, which the program's files carry),
#   CPACK_KELVARA_PRODUCT_NAME, CPACK_KELVARA_WEBSITE, CPACK_KELVARA_VENDOR_BRAND
#   CPACK_KELVARA_QT_VERSION, CPACK_KELVARA_GCC_VERSION,
#   CPACK_KELVARA_MINGW_VERSION (winpthreads' mingw-w64 release, may be empty),
#   CPACK_KELVARA_NLOHMANN_VERSION, CPACK_KELVARA_NSIS_VERSION (may be empty)
include("${CMAKE_CURRENT_LIST_DIR}/PeVersion.cmake")

# TEXT as a JSON string, quotes included, into VAR.
function(_sbom_string var text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${var} "\"${text}\"" PARENT_SCOPE)
endfunction()

# An SPDX identifier made of NAME: letters, digits, "." and "-" only.
function(_sbom_id var kind name)
  string(REGEX REPLACE "[^A-Za-z0-9.-]" "-" name "${name}")
  set(${var} "SPDXRef-${kind}-${name}" PARENT_SCOPE)
endfunction()

# The component a shipped file belongs to (PATH relative to the program
# folder), into VAR: Qt-<name>, gcc, winpthreads, nsis or program.
function(_sbom_component var path)
  get_filename_component(_name "${path}" NAME_WE)
  if(path MATCHES "^Qt6[A-Za-z]+\\.dll$" OR path MATCHES "^(platforms|styles|imageformats|tls)/[^/]+\\.dll$")
    set(${var} "Qt-${_name}" PARENT_SCOPE)
  elseif(path MATCHES "^(libstdc\\+\\+-6|libgcc_s_seh-1)\\.dll$")
    set(${var} gcc PARENT_SCOPE)
  elseif(path STREQUAL "libwinpthread-1.dll")
    set(${var} winpthreads PARENT_SCOPE)
  elseif(path STREQUAL "Uninstall.exe")
    set(${var} nsis PARENT_SCOPE)
  else()
    set(${var} program PARENT_SCOPE)
  endif()
endfunction()

# The licence under which a component's files are shipped (an SPDX
# expression) and their copyright, into LICENCE and COPYRIGHT; the same in the
# component's entry and in each of its files' (THIRD-PARTY-NOTICES.txt gives
# them in full).
function(_sbom_terms component licence copyright)
  if(component MATCHES "^Qt-")
    set(_licence "LGPL-3.0-only")
    set(_copyright "Copyright (C) The Qt Company Ltd. and other contributors.")
  elseif(component STREQUAL "gcc")
    set(_licence "GPL-3.0-or-later WITH GCC-exception-3.1")
    set(_copyright "Copyright (C) Free Software Foundation, Inc.")
  elseif(component STREQUAL "winpthreads")
    set(_licence "MIT AND BSD-3-Clause")
    string(CONCAT _copyright "Copyright (c) 2011-2016 mingw-w64 project; Copyright (c) 2010 Lockless Inc.; "
                  "Copyright (c) 1992, 1993 The Regents of the University of California")
  elseif(component STREQUAL "nsis")
    set(_licence "Zlib")
    set(_copyright "Copyright (C) 1999-2021 Nullsoft and Contributors.")
  elseif(component STREQUAL "nlohmann_json")
    set(_licence "MIT")
    set(_copyright "Copyright (c) 2013-2022 Niels Lohmann")
  else()
    set(_licence "LicenseRef-${CPACK_PACKAGE_VENDOR}-Proprietary")
    set(_copyright "Copyright (C) ${CPACK_KELVARA_VENDOR_BRAND}")
  endif()
  set(${licence} "${_licence}" PARENT_SCOPE)
  set(${copyright} "${_copyright}" PARENT_SCOPE)
endfunction()

# One package entry of the document, into VAR. Arguments: ID NAME VERSION
# SUPPLIER DOWNLOAD LICENCE_CONCLUDED LICENCE_DECLARED COPYRIGHT PURPOSE, then
# optional EXTRA (JSON members, each followed by a comma).
function(_sbom_package var id name version supplier download concluded declared copyright purpose)
  set(_fields "")
  foreach(_pair "SPDXID;${id}" "name;${name}" "versionInfo;${version}" "supplier;${supplier}"
                "downloadLocation;${download}" "licenseConcluded;${concluded}"
                "licenseDeclared;${declared}" "copyrightText;${copyright}"
                "primaryPackagePurpose;${purpose}")
    list(GET _pair 0 _key)
    list(GET _pair 1 _value)
    _sbom_string(_value "${_value}")
    string(APPEND _fields "      \"${_key}\": ${_value},\n")
  endforeach()
  # Each argument on its own: a list would not split them inside brackets.
  set(_extra "")
  if(ARGC GREATER 10)
    math(EXPR _last "${ARGC} - 1")
    foreach(_i RANGE 10 ${_last})
      string(APPEND _extra "${ARGV${_i}}")
    endforeach()
  endif()
  set(${var} "    {\n${_fields}${_extra}      \"filesAnalyzed\": false\n    }" PARENT_SCOPE)
endfunction()

# Writes OUTPUT, the SBOM of PACKAGE_FILE (already signed), whose program
# folder CPack staged in STAGED; EXTRA_FILE and its DIGESTS_FILE ("SHA1
# SHA256" on one line) name a file the package ships that is not staged (the
# NSIS uninstaller), or are empty.
function(kelvara_write_sbom output package_file staged extra_file digests_file)
  get_filename_component(_package_name "${package_file}" NAME)
  _sbom_id(_root Package "${_package_name}")
  set(_vendor "${CPACK_PACKAGE_VENDOR}")
  # The package's version, and the build's, which its own files carry (a
  # package made with another CPACK_PACKAGE_VERSION, as the upgrade tests do,
  # still ships this build's files).
  set(_version "${CPACK_PACKAGE_VERSION}")
  set(_build_version "${CPACK_KELVARA_BUILD_VERSION}")
  set(_qt "${CPACK_KELVARA_QT_VERSION}")
  string(REGEX MATCH "^[0-9]+\\.[0-9]+" _qt_minor "${_qt}")
  set(_qt_source "https://download.qt.io/archive/qt/${_qt_minor}/${_qt}/submodules/qtbase-everywhere-src-${_qt}.tar.xz")
  _sbom_terms(program _own_licence _own_copyright)

  file(GLOB_RECURSE _paths LIST_DIRECTORIES FALSE RELATIVE "${staged}" "${staged}/*")
  list(SORT _paths)
  set(_entries "")
  foreach(_path IN LISTS _paths)
    list(APPEND _entries "${_path}|${staged}/${_path}")
  endforeach()
  if(NOT extra_file STREQUAL "")
    file(STRINGS "${digests_file}" _digests LIMIT_COUNT 1)
    list(APPEND _entries "${extra_file}|${digests_file}")
  endif()

  set(_files "")
  set(_relationships "")
  set(_sha1s "")
  set(_components "")
  set(_ids "")
  foreach(_entry IN LISTS _entries)
    string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\1" _path "${_entry}")
    string(REGEX REPLACE "^([^|]*)\\|(.*)$" "\\2" _file "${_entry}")
    if(_path STREQUAL extra_file)
      string(REGEX MATCH "^([0-9a-f]+) ([0-9a-f]+)$" _ok "${_digests}")
      if(NOT _ok)
        message(FATAL_ERROR "SBOM: ${digests_file} holds no digests of ${extra_file}")
      endif()
      set(_sha1 "${CMAKE_MATCH_1}")
      set(_sha256 "${CMAKE_MATCH_2}")
      set(_pe_version "")
      set(_magic "4d5a")
    else()
      file(SHA1 "${_file}" _sha1)
      file(SHA256 "${_file}" _sha256)
      file(READ "${_file}" _magic LIMIT 2 HEX)
      kelvara_pe_version("${_file}" _pe_version _pe_language)
    endif()
    list(APPEND _sha1s "${_sha1}")
    _sbom_component(_component "${_path}")
    if(_component STREQUAL "program" AND _magic STREQUAL "4d5a" AND NOT _pe_version STREQUAL "${_build_version}.0")
      message(FATAL_ERROR "SBOM: ${_path} is a PE file of no known component and does not carry "
                          "version ${_build_version}.0 (it has \"${_pe_version}\"): give it its entry in cmake/Sbom.cmake")
    endif()
    if(_component MATCHES "^Qt-" AND NOT _pe_version MATCHES "^${_qt}(\\.0)?$")
      message(FATAL_ERROR "SBOM: ${_path} has the version \"${_pe_version}\", not Qt ${_qt}")
    elseif(_component STREQUAL "winpthreads")
      set(_version_of_winpthreads "${_pe_version}")
    endif()
    _sbom_terms("${_component}" _licence _copyright)
    if(NOT _component IN_LIST _components)
      list(APPEND _components ${_component})
    endif()
    if(_magic STREQUAL "4d5a")
      set(_type BINARY)
    elseif(_path MATCHES "\\.(png|ico)$")
      set(_type IMAGE)
    else()
      set(_type TEXT)
    endif()
    _sbom_id(_id File "${_path}")
    if(_id IN_LIST _ids)
      message(FATAL_ERROR "SBOM: two shipped files make the identifier ${_id}")
    endif()
    list(APPEND _ids "${_id}")
    _sbom_string(_name "./${_path}")
    _sbom_string(_copyright "${_copyright}")
    _sbom_string(_licence_json "${_licence}")
    string(APPEND _files ",\n    {\n      \"SPDXID\": \"${_id}\",\n      \"fileName\": ${_name},\n"
           "      \"fileTypes\": [\"${_type}\"],\n"
           "      \"checksums\": [\n        {\"algorithm\": \"SHA1\", \"checksumValue\": \"${_sha1}\"},\n"
           "        {\"algorithm\": \"SHA256\", \"checksumValue\": \"${_sha256}\"}\n      ],\n"
           "      \"licenseConcluded\": ${_licence_json},\n      \"licenseInfoInFiles\": [\"NOASSERTION\"],\n"
           "      \"copyrightText\": ${_copyright}\n    }")
    _sbom_id(_owner Package "${_component}")
    string(APPEND _relationships ",\n    {\"spdxElementId\": \"${_owner}\", \"relationshipType\": \"CONTAINS\", "
           "\"relatedSpdxElement\": \"${_id}\"}")
    if(_path STREQUAL "KelvaraOutlook.exe")
      set(_program_id "${_id}")
    endif()
  endforeach()
  if(NOT DEFINED _program_id)
    message(FATAL_ERROR "SBOM: ${staged} holds no KelvaraOutlook.exe, which nlohmann_json is compiled into")
  endif()
  string(SUBSTRING "${_files}" 2 -1 _files)
  string(REPLACE ";" "\", \"" _has_files "\"${_ids}\"")

  # The packages: the one shipped, the program, and each other's component.
  set(_packages "")
  _sbom_string(_package_name_json "${_package_name}")
  file(SHA256 "${package_file}" _package_sha256)
  # The verification code of SPDX 2.3 (7.9): the SHA-1 of the sorted SHA-1s.
  list(SORT _sha1s)
  string(REPLACE ";" "" _joined "${_sha1s}")
  string(SHA1 _verification "${_joined}")
  if(_package_name MATCHES "\\.zip$")
    set(_purpose ARCHIVE)
  else()
    set(_purpose INSTALL)
  endif()
  _sbom_string(_product "${CPACK_KELVARA_PRODUCT_NAME}")
  _sbom_string(_website "${CPACK_KELVARA_WEBSITE}")
  _sbom_string(_supplier "Organization: ${_vendor}")
  string(APPEND _packages "    {\n      \"SPDXID\": \"${_root}\",\n"
         "      \"name\": ${_package_name_json},\n      \"versionInfo\": \"${_version}\",\n"
         "      \"packageFileName\": ${_package_name_json},\n      \"supplier\": ${_supplier},\n"
         "      \"downloadLocation\": \"NOASSERTION\",\n      \"homepage\": ${_website},\n"
         "      \"filesAnalyzed\": true,\n"
         "      \"packageVerificationCode\": {\"packageVerificationCodeValue\": \"${_verification}\"},\n"
         "      \"checksums\": [{\"algorithm\": \"SHA256\", \"checksumValue\": \"${_package_sha256}\"}],\n"
         "      \"licenseConcluded\": \"NOASSERTION\",\n      \"licenseDeclared\": \"NOASSERTION\",\n"
         "      \"licenseInfoFromFiles\": [\"NOASSERTION\"],\n"
         "      \"copyrightText\": \"NOASSERTION\",\n      \"primaryPackagePurpose\": \"${_purpose}\",\n"
         "      \"hasFiles\": [${_has_files}]\n    }")
  foreach(_component IN LISTS _components ITEMS nlohmann_json)
    _sbom_id(_id Package "${_component}")
    _sbom_terms("${_component}" _licence _copyright)
    if(_component STREQUAL "program")
      _sbom_package(_entry "${_id}" "${CPACK_KELVARA_PRODUCT_NAME}" "${_build_version}" "Organization: ${_vendor}"
                    "NOASSERTION" "${_licence}" "${_licence}" "${_copyright}" APPLICATION
                    "      \"homepage\": ${_website},\n")
    elseif(_component MATCHES "^Qt-(.*)$")
      set(_cpe "cpe:2.3:a:qt:qt:${_qt}:*:*:*:*:*:*:*")
      _sbom_package(_entry "${_id}" "${CMAKE_MATCH_1}" "${_qt}" "Organization: The Qt Company"
                    "${_qt_source}" "${_licence}" "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only" "${_copyright}"
                    LIBRARY
                    "      \"homepage\": \"https://www.qt.io/\",\n"
                    "      \"comment\": \"Part of Qt Base ${_qt} (qtbase), shipped as a shared library loaded at run time.\",\n"
                    "      \"externalRefs\": [\n"
                    "        {\"referenceCategory\": \"SECURITY\", \"referenceType\": \"cpe23Type\", \"referenceLocator\": \"${_cpe}\"},\n"
                    "        {\"referenceCategory\": \"PACKAGE-MANAGER\", \"referenceType\": \"purl\", \"referenceLocator\": \"pkg:generic/qt/qtbase@${_qt}\"}\n"
                    "      ],\n")
    elseif(_component STREQUAL "gcc")
      set(_gcc "${CPACK_KELVARA_GCC_VERSION}")
      _sbom_package(_entry "${_id}" "GCC runtime libraries (libstdc++, libgcc)" "${_gcc}"
                    "Organization: Free Software Foundation, Inc." "https://gcc.gnu.org/"
                    "${_licence}" "${_licence}" "${_copyright}" LIBRARY
                    "      \"externalRefs\": [\n"
                    "        {\"referenceCategory\": \"SECURITY\", \"referenceType\": \"cpe23Type\", \"referenceLocator\": \"cpe:2.3:a:gnu:gcc:${_gcc}:*:*:*:*:*:*:*\"}\n"
                    "      ],\n")
    elseif(_component STREQUAL "winpthreads")
      set(_release "${CPACK_KELVARA_MINGW_VERSION}")
      if(_release STREQUAL "")
        set(_release "${_version_of_winpthreads}")
      endif()
      _sbom_package(_entry "${_id}" "winpthreads (mingw-w64)" "${_release}" "Organization: mingw-w64 project"
                    "https://www.mingw-w64.org/" "${_licence}" "${_licence}" "${_copyright}" LIBRARY "      \"comment\": \"The file's own version resource says ${_version_of_winpthreads}.\",\n")
    elseif(_component STREQUAL "nsis")
      _sbom_package(_entry "${_id}" "NSIS uninstaller (Nullsoft Scriptable Install System)"
                    "${CPACK_KELVARA_NSIS_VERSION}" "Organization: Nullsoft and Contributors"
                    "https://nsis.sourceforge.io/" "${_licence}" "${_licence}" "${_copyright}" APPLICATION)
    else()
      set(_json "${CPACK_KELVARA_NLOHMANN_VERSION}")
      _sbom_package(_entry "${_id}" "JSON for Modern C++ (nlohmann_json)" "${_json}" "Person: Niels Lohmann"
                    "https://github.com/nlohmann/json" "${_licence}" "${_licence}" "${_copyright}" LIBRARY
                    "      \"comment\": \"Header-only; compiled into KelvaraOutlook.exe.\",\n"
                    "      \"externalRefs\": [\n"
                    "        {\"referenceCategory\": \"PACKAGE-MANAGER\", \"referenceType\": \"purl\", \"referenceLocator\": \"pkg:github/nlohmann/json@v${_json}\"}\n"
                    "      ],\n")
      string(APPEND _relationships ",\n    {\"spdxElementId\": \"${_program_id}\", \"relationshipType\": \"STATIC_LINK\", "
             "\"relatedSpdxElement\": \"${_id}\"}")
    endif()
    string(APPEND _packages ",\n${_entry}")
    string(APPEND _relationships ",\n    {\"spdxElementId\": \"${_root}\", "
           "\"relationshipType\": \"CONTAINS\", \"relatedSpdxElement\": \"${_id}\"}")
  endforeach()

  string(TIMESTAMP _created "%Y-%m-%dT%H:%M:%SZ" UTC)
  string(TOLOWER "${CPACK_KELVARA_WEBSITE}" _site)
  string(REGEX REPLACE "/+$" "" _site "${_site}")
  _sbom_string(_namespace "${_site}/spdx/${_package_name}-${_package_sha256}")
  _sbom_string(_creator_org "Organization: ${_vendor}")
  _sbom_string(_creator_tool "Tool: CMake-${CMAKE_VERSION}")
  set(_licence_text "${CPACK_KELVARA_PRODUCT_NAME} is proprietary software of ${CPACK_KELVARA_VENDOR_BRAND}. All rights reserved.")
  _sbom_string(_licence_text "${_licence_text}")
  file(WRITE "${output}" "{
  \"spdxVersion\": \"SPDX-2.3\",
  \"dataLicense\": \"CC0-1.0\",
  \"SPDXID\": \"SPDXRef-DOCUMENT\",
  \"name\": ${_package_name_json},
  \"documentNamespace\": ${_namespace},
  \"creationInfo\": {
    \"created\": \"${_created}\",
    \"creators\": [${_creator_org}, ${_creator_tool}]
  },
  \"hasExtractedLicensingInfos\": [
    {\"licenseId\": \"${_own_licence}\", \"name\": ${_product}, \"extractedText\": ${_licence_text}}
  ],
  \"packages\": [
${_packages}
  ],
  \"files\": [
${_files}
  ],
  \"relationships\": [
    {\"spdxElementId\": \"SPDXRef-DOCUMENT\", \"relationshipType\": \"DESCRIBES\", \"relatedSpdxElement\": \"${_root}\"}${_relationships}
  ]
}
")
endfunction()
