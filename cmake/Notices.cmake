# THIRD-PARTY-NOTICES.txt, installed beside the program on Windows: each piece
# of other people's software the packages ship, the files of the installed
# folder it makes up ("Files:" lines), its copyright, its licence in full and
# where its source is. Included by cmake/Packaging.cmake with
#   KELVARA_NOTICE_QT_FILES   the Qt libraries and plug-ins, as installed
#                             (relative paths, generator expressions allowed)
#   KELVARA_NOTICE_GCC_FILES  the GCC runtime libraries (mingw builds)
#   KELVARA_NOTICE_PTHREAD_FILES  the winpthreads library (mingw builds)
# The install step then checks that every PE file of the installed folder is
# named on a "Files:" line (kelvara_check_notices below): a library added to
# the packages without its notice stops the install.

set(_notices_dir "${PROJECT_SOURCE_DIR}/packaging/notices")
foreach(_text LGPL-3.0 GPL-3.0 GCC-exception-3.1 Expat BSD-3-Clause-Lockless BSD-3-Clause-UC Zlib)
  file(READ "${_notices_dir}/${_text}.txt" _notice_${_text})
  string(REPLACE "-" "_" _var "${_text}")
  set(_notice_text_${_var} "${_notice_${_text}}")
endforeach()

# The exact Qt source: the upstream release, and on Debian the source package
# the host tools (moc, rcc, uic) came from, which Qt for mingw is built from
# (scripts/build-windows.sh).
set(_qt_version "${Qt6_VERSION}")
string(REGEX MATCH "^[0-9]+\\.[0-9]+" _qt_minor "${_qt_version}")
set(_qt_debian "")
find_program(_dpkg_query dpkg-query NO_CACHE)
if(_dpkg_query)
  execute_process(COMMAND "${_dpkg_query}" -W -f=\${Version} qt6-base-dev-tools
                  OUTPUT_VARIABLE _qt_debian ERROR_QUIET RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    set(_qt_debian "")
  endif()
endif()
set(KELVARA_QT_SOURCE_PACKAGE "${_qt_debian}" CACHE STRING
    "Version of Debian's qt6-base source package the shipped Qt was built from (empty: upstream only)")
# The GCC release: Debian's mingw-w64 compilers call themselves "12-posix".
set(_gcc_version "${CMAKE_CXX_COMPILER_VERSION}")
if(_dpkg_query AND MINGW)
  execute_process(COMMAND "${_dpkg_query}" -W -f=\${Version} gcc-mingw-w64-base
                  OUTPUT_VARIABLE _gcc_debian ERROR_QUIET RESULT_VARIABLE _status)
  if(_status EQUAL 0 AND _gcc_debian MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)")
    set(_gcc_version "${CMAKE_MATCH_1}")
  endif()
endif()
set(_nlohmann_version "3")
find_file(_nlohmann_header nlohmann/json.hpp PATHS /usr/include "${CMAKE_BINARY_DIR}/nlohmann_include"
          NO_CMAKE_FIND_ROOT_PATH NO_CACHE)
if(_nlohmann_header)
  # Release 3.11 moved the version macros from json.hpp into detail/abi_macros.hpp.
  get_filename_component(_nlohmann_dir "${_nlohmann_header}" DIRECTORY)
  foreach(_header "${_nlohmann_header}" "${_nlohmann_dir}/detail/abi_macros.hpp")
    if(EXISTS "${_header}")
      file(STRINGS "${_header}" _lines REGEX "^#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) +[0-9]+")
      string(REGEX REPLACE "#define NLOHMANN_JSON_VERSION_[A-Z]+ +([0-9]+)[^;]*" "\\1" _numbers "${_lines}")
      list(LENGTH _numbers _count)
      if(_count EQUAL 3)
        list(JOIN _numbers "." _nlohmann_version)
        break()
      endif()
    endif()
  endforeach()
endif()

# The same versions for the bill of materials (cmake/Sbom.cmake), and the
# mingw-w64 release that winpthreads comes from.
set(CPACK_KELVARA_QT_VERSION "${_qt_version}")
set(CPACK_KELVARA_GCC_VERSION "${_gcc_version}")
set(CPACK_KELVARA_NLOHMANN_VERSION "${_nlohmann_version}")
set(CPACK_KELVARA_MINGW_VERSION "")
if(_dpkg_query AND MINGW)
  execute_process(COMMAND "${_dpkg_query}" -W -f=\${Version} mingw-w64-common
                  OUTPUT_VARIABLE _mingw_debian ERROR_QUIET RESULT_VARIABLE _status)
  if(_status EQUAL 0 AND _mingw_debian MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)")
    set(CPACK_KELVARA_MINGW_VERSION "${CMAKE_MATCH_1}")
  endif()
endif()

list(JOIN KELVARA_NOTICE_QT_FILES ", " _qt_files)
list(JOIN KELVARA_NOTICE_GCC_FILES ", " _gcc_files)
# cmake/Translations.cmake names the languages.
list(TRANSFORM KELVARA_LANGUAGES PREPEND qtbase_ OUTPUT_VARIABLE _qt_catalogues)
list(TRANSFORM _qt_catalogues APPEND .qm)
list(JOIN _qt_catalogues ", " _qt_catalogues)
list(JOIN KELVARA_NOTICE_PTHREAD_FILES ", " _pthread_files)

set(_t "THIRD-PARTY NOTICES: ${KELVARA_PRODUCT_TITLE} ${PROJECT_VERSION}

${KELVARA_PRODUCT_TITLE} ships the following software of others. Each
entry names the files of this folder it makes up, its copyright holders, its
licence and where its source can be had. The licence texts follow the
entries, in full. The program's own files are ${KELVARA_VENDOR_BRAND}'s:
   Files: KelvaraOutlook.exe, kelvara_trust.dll

1. Qt ${_qt_version} (Qt Base: Core, Gui, Widgets, Network and the plug-ins below)
   Files: ${_qt_files}
   Copyright (C) The Qt Company Ltd. and other contributors.
   Licence: GNU Lesser General Public License version 3 (LGPL-3.0-only),
   text A below; the LGPL v3 adds permissions to the GNU General Public
   License version 3, text B below.
   The program uses these libraries only as shared libraries loaded at run
   time: you may replace them with your own build of Qt ${_qt_version} from the
   same or modified source.
   Source: https://download.qt.io/archive/qt/${_qt_minor}/${_qt_version}/submodules/qtbase-everywhere-src-${_qt_version}.tar.xz
")
if(NOT KELVARA_QT_SOURCE_PACKAGE STREQUAL "")
  string(APPEND _t "   The shipped libraries were built with mingw-w64 from Debian's qt6-base
   source package ${KELVARA_QT_SOURCE_PACKAGE} (that release with Debian's patches):
   `apt-get source qt6-base=${KELVARA_QT_SOURCE_PACKAGE}` on Debian 12, or
   https://snapshot.debian.org/package/qt6-base/
")
endif()
string(APPEND _t "   Qt's translations of its own standard texts (${_qt_catalogues}),
   of Qt Translations ${_qt_version} under the same licence, are built into
   KelvaraOutlook.exe as resources. Source:
   https://download.qt.io/archive/qt/${_qt_minor}/${_qt_version}/submodules/qttranslations-everywhere-src-${_qt_version}.tar.xz
")
string(APPEND _t "   Qt Base contains code of others under permissive licences of their own
   (among them zlib, PCRE2, HarfBuzz, FreeType, libpng, libjpeg and
   double-conversion); each is listed with its licence in the source above,
   in src/3rdparty/*/qt_attribution.json.
   ${KELVARA_VENDOR} sends the complete corresponding source of these libraries on
   request, for three years from the release of this version, at no more
   than the cost of sending it.
")
if(NOT _gcc_files STREQUAL "")
  string(APPEND _t "
2. The GCC ${_gcc_version} runtime libraries (libstdc++, libgcc)
   Files: ${_gcc_files}
   Copyright (C) Free Software Foundation, Inc.
   Licence: GNU General Public License version 3 (text B below) with the GCC
   Runtime Library Exception version 3.1 (text C below).
   Source: https://gcc.gnu.org/ (GCC ${_gcc_version}); on Debian 12 the
   gcc-mingw-w64 source package (`apt-get source gcc-mingw-w64`).
")
endif()
if(NOT _pthread_files STREQUAL "")
  string(APPEND _t "
3. winpthreads (the POSIX threads library of the mingw-w64 project)
   Files: ${_pthread_files}
   Copyright (c) 2011-2016 mingw-w64 project; parts Copyright (c) 2010
   Lockless Inc.; parts Copyright (c) 1992, 1993 The Regents of the University
   of California.
   Licence: the MIT (Expat) licence (text D below), the parts of Lockless Inc.
   and of the University of California under the BSD 3-clause licences of
   texts E and F below.
   Source: https://www.mingw-w64.org/ (mingw-w64-libraries/winpthreads); on
   Debian 12 the mingw-w64 source package (`apt-get source mingw-w64`).
")
endif()
string(APPEND _t "
4. JSON for Modern C++ ${_nlohmann_version} (nlohmann_json), compiled into the program
   Files: KelvaraOutlook.exe
   Copyright (c) 2013-2022 Niels Lohmann; parts Copyright (c) 2009 Florian
   Loitsch and (c) 2008-2009 Bjoern Hoehrmann.
   Licence: the MIT (Expat) licence, text D below.
   Source: https://github.com/nlohmann/json

5. The NSIS uninstaller (Nullsoft Scriptable Install System), in the per-user
   installer's folder only
   Files: Uninstall.exe
   Copyright (C) 1999-2021 Nullsoft and Contributors.
   Licence: the zlib/libpng licence, text G below.
   Source: https://nsis.sourceforge.io/

========================================================================
A. GNU LESSER GENERAL PUBLIC LICENSE, Version 3
========================================================================

${_notice_text_LGPL_3.0}
========================================================================
B. GNU GENERAL PUBLIC LICENSE, Version 3
========================================================================

${_notice_text_GPL_3.0}
========================================================================
C. GCC RUNTIME LIBRARY EXCEPTION, Version 3.1
========================================================================

${_notice_text_GCC_exception_3.1}
========================================================================
D. The MIT (Expat) licence, for winpthreads and nlohmann_json
========================================================================

${_notice_text_Expat}
========================================================================
E. BSD 3-clause licence of Lockless Inc. (winpthreads)
========================================================================

${_notice_text_BSD_3_Clause_Lockless}
========================================================================
F. BSD 3-clause licence of the University of California (winpthreads)
========================================================================

${_notice_text_BSD_3_Clause_UC}
========================================================================
G. The zlib/libpng licence (NSIS)
========================================================================

${_notice_text_Zlib}")
# Windows line endings, for every text viewer an administrator may open it in.
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/packaging/THIRD-PARTY-NOTICES.txt" CONTENT "${_t}"
     NEWLINE_STYLE CRLF)
install(FILES "${CMAKE_BINARY_DIR}/packaging/THIRD-PARTY-NOTICES.txt" DESTINATION .)

# The check of the installed folder, run by the install step before signing.
install(CODE [==[
  set(_folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(STRINGS "${_folder}/THIRD-PARTY-NOTICES.txt" _lines REGEX "^   Files: ")
  set(_covered "")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^   Files: " "" _line "${_line}")
    string(REPLACE "\r" "" _line "${_line}")
    string(REPLACE ", " ";" _names "${_line}")
    list(APPEND _covered ${_names})
  endforeach()
  file(GLOB_RECURSE _files LIST_DIRECTORIES FALSE RELATIVE "${_folder}" "${_folder}/*")
  set(_uncovered "")
  foreach(_file IN LISTS _files)
    file(READ "${_folder}/${_file}" _magic LIMIT 2 HEX)
    list(FIND _covered "${_file}" _index)  # (install scripts run without IN_LIST)
    if(_magic STREQUAL "4d5a" AND _index EQUAL -1)
      list(APPEND _uncovered "${_file}")
    endif()
  endforeach()
  if(_uncovered)
    list(JOIN _uncovered ", " _uncovered)
    message(FATAL_ERROR "THIRD-PARTY-NOTICES.txt has no entry for ${_uncovered}: add its notice to cmake/Notices.cmake")
  endif()
]==])
