# The program's translations: translations/kelvara_<language>.ts (kept up to
# date by scripts/translations.sh, which runs lupdate) compiled by lrelease,
# and the toolkit's own qtbase_<language>.qm of the same languages (Debian's
# qt6-translations-l10n, Qt 6.4 like both builds), embedded as resources under
# :/i18n in the target. lrelease runs on the build machine, for the Windows
# build too.
set(KELVARA_LANGUAGES de fr es it pt_BR nl ja zh_CN ar)
# Debian's tools and catalogues; else those of the Qt the build uses (vcpkg's
# qttools and qttranslations for the MSVC build).
find_program(KELVARA_LRELEASE NAMES lrelease lrelease-qt6 REQUIRED
  HINTS /usr/lib/qt6/bin ${QT_HOST_PATH}/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
        ${QT6_INSTALL_PREFIX}/tools/Qt6/bin)
set(_kelvara_qt_translations /usr/share/qt6/translations)
if(NOT EXISTS ${_kelvara_qt_translations}/qtbase_de.qm)
  set(_kelvara_qt_translations ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
endif()
set(KELVARA_QT_TRANSLATIONS ${_kelvara_qt_translations}
    CACHE PATH "The folder of the toolkit's own catalogues (qtbase_*.qm)")

function(kelvara_add_translations target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(files)
  foreach(language IN LISTS KELVARA_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/kelvara_${language}.ts)
    set(qm ${out}/kelvara_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${KELVARA_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    set(toolkit ${KELVARA_QT_TRANSLATIONS}/qtbase_${language}.qm)
    if(NOT EXISTS ${toolkit})
      message(FATAL_ERROR "${toolkit} is missing: scripts/setup.sh installs qt6-translations-l10n")
    endif()
    configure_file(${toolkit} ${out}/qtbase_${language}.qm COPYONLY)
    list(APPEND files ${qm} ${out}/qtbase_${language}.qm)
  endforeach()
  # Uncompressed, a catalogue is read in place from the mapped module: the
  # start pays no unpacking (about 0.2 ms for German's two).
  qt_add_resources(${target} kelvara_translations PREFIX /i18n BASE ${out} FILES ${files}
                   OPTIONS -no-compress)
endfunction()
