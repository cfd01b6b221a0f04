# The window's languages: Qt Linguist files in translations/, compiled into the program's resources
# under :/i18n. lupdate and lrelease are host tools, also in the ARM64 and Windows cross-builds.
#
# A language is added by naming it here and running the update target once:
#   cmake --build build --target update_translations
# which writes translations/kestrow_<language>.ts from the sources (and keeps what is translated).
set(KESTROW_LANGUAGES de fr es pt_BR ru zh_CN ja ar CACHE STRING "The languages the program ships")
set(KESTROW_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)

find_program(KESTROW_LUPDATE NAMES lupdate lupdate-qt6
    HINTS ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(KESTROW_LRELEASE NAMES lrelease lrelease-qt6
    HINTS ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# What lupdate reads, and how: no line numbers, so that moving code changes no .ts file.
set(KESTROW_LUPDATE_OPTIONS -extensions cpp,h -locations none -no-obsolete -silent CACHE INTERNAL "")
set(KESTROW_LUPDATE_SOURCES src app)

set(KESTROW_TS_FILES)
foreach(language IN LISTS KESTROW_LANGUAGES)
    list(APPEND KESTROW_TS_FILES ${KESTROW_TRANSLATIONS_DIR}/kestrow_${language}.ts)
endforeach()

# Each .ts with its own target language, so plural forms follow the language.
set(update_commands)
foreach(language IN LISTS KESTROW_LANGUAGES)
    list(APPEND update_commands COMMAND ${KESTROW_LUPDATE} ${KESTROW_LUPDATE_OPTIONS} -target-language ${language}
        ${KESTROW_LUPDATE_SOURCES} -ts ${KESTROW_TRANSLATIONS_DIR}/kestrow_${language}.ts)
endforeach()
add_custom_target(update_translations ${update_commands}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Extracting the program's texts into translations/" VERBATIM)

# Building never writes the .ts files: it only compiles what is committed.
set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(KESTROW_QM_FILES)
foreach(language IN LISTS KESTROW_LANGUAGES)
    set(ts ${KESTROW_TRANSLATIONS_DIR}/kestrow_${language}.ts)
    set(qm ${qm_dir}/kestrow_${language}.qm)
    if(NOT EXISTS ${ts})
        message(FATAL_ERROR "${ts} is missing: run the update_translations target and commit it")
    endif()
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
        COMMAND ${KESTROW_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND KESTROW_QM_FILES ${qm})
endforeach()
set_source_files_properties(${KESTROW_QM_FILES} PROPERTIES GENERATED TRUE)
qt_add_resources(kestrow_core kestrow_translations PREFIX /i18n BASE ${qm_dir} FILES ${KESTROW_QM_FILES})

# Qt's own texts (standard buttons, the file dialog) for the same languages, where Qt has them:
# the Windows packages and the tarball carry these files; the .deb has them from Debian's
# qt6-translations-l10n. They are data, the same for every processor: the host's serve.
function(kestrow_qt_translation_files out)
    set(files)
    foreach(language IN LISTS KESTROW_LANGUAGES)
        set(qt_qm /usr/share/qt6/translations/qtbase_${language}.qm)
        if(EXISTS ${qt_qm})
            list(APPEND files ${qt_qm})
        endif()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
