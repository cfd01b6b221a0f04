# The Windows program folder: kestrow.exe, the Qt plug-ins it needs, the tools under the names
# the program looks for, every DLL that these import, the cookie file with only its header and
# the licences of everything carried. CPack makes it a portable zip and a per-user installer
# (NSIS, from NSIS.template.in beside this file). KESTROW_TOOLS_DIR holds what the set-up made
# for Windows: ffmpeg.exe, ffprobe.exe, gpgv.exe, deno.exe, deno-cache, deno-LICENSE, the MinGW
# runtime and a Wine system32 (what Windows has itself).
install(TARGETS kestrow RUNTIME DESTINATION . COMPONENT main)
# The window on the desktop, the native style, HTTPS.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms COMPONENT main)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles COMPONENT main)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QSchannelBackendPlugin Qt6::QTlsBackendCertOnlyPlugin
        LIBRARY DESTINATION tls COMPONENT main)
install(CODE "set(KESTROW_ROOT \"${PROJECT_SOURCE_DIR}\")
set(KESTROW_TOOLS \"${KESTROW_TOOLS_DIR}\")
set(KESTROW_QT_BIN \"$<TARGET_FILE_DIR:Qt6::Core>\")
set(KESTROW_DLL_NAMES \"${CMAKE_CURRENT_BINARY_DIR}/dll-names\")
set(KESTROW_OBJDUMP \"${CMAKE_OBJDUMP}\")
set(KESTROW_STRIP \"${CMAKE_STRIP}\")
include(\"${CMAKE_CURRENT_SOURCE_DIR}/windows/stage.cmake\")" COMPONENT main)
install(FILES cookies.txt DESTINATION . COMPONENT portable)
# Qt's own texts (standard buttons, the file dialogs) in each language the program has: the same
# files Debian's qt6-translations-l10n carries for the same Qt.
kestrow_qt_translation_files(qt_translations)
install(FILES ${qt_translations} DESTINATION translations COMPONENT main)

set(CPACK_PACKAGE_NAME kestrow)
set(CPACK_PACKAGE_VENDOR Dorvel)
set(CPACK_PACKAGE_FILE_NAME kestrow-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_GENERATOR ZIP NSIS)
# Both hold the whole folder in one piece (the zip in a folder of its name); the installer drops
# the portable cookie file.
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack_per_generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack_pre_build.cmake)
include(CPack)
