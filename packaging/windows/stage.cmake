# Runs at install time: copies the tools beside the program, then every DLL that the program,
# its plug-ins and the tools import, found beside Qt or the MinGW runtime (recursively, so no
# list kept by hand can fall behind); one that Windows has itself (one Wine's system32 holds) is
# left. Expects KESTROW_ROOT, KESTROW_TOOLS, KESTROW_QT_BIN, KESTROW_DLL_NAMES, KESTROW_OBJDUMP
# and KESTROW_STRIP.
cmake_policy(VERSION 3.25) # an install script runs with none set
set(dest "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(tool ffmpeg.exe ffprobe.exe gpgv.exe deno.exe deno-LICENSE mingw-runtime system32 deno-cache/npm)
    if(NOT EXISTS "${KESTROW_TOOLS}/${tool}")
        message(FATAL_ERROR "${KESTROW_TOOLS}/${tool} not found: run scripts/package --target windows")
    endif()
endforeach()
file(COPY_FILE "${KESTROW_TOOLS}/ffmpeg.exe" "${dest}/ffmpeg-win64.exe")
file(COPY_FILE "${KESTROW_TOOLS}/ffprobe.exe" "${dest}/ffprobe-win64.exe")
file(COPY_FILE "${KESTROW_TOOLS}/gpgv.exe" "${dest}/gpgv.exe")
# Under its plain name: the engine then finds it in its own folder, with no link to make.
file(COPY_FILE "${KESTROW_TOOLS}/deno.exe" "${dest}/deno.exe")
file(REMOVE_RECURSE "${dest}/deno-cache")
file(REAL_PATH "${KESTROW_TOOLS}/deno-cache/npm" npm_cache)
file(COPY "${npm_cache}/" DESTINATION "${dest}/deno-cache/npm" FOLLOW_SYMLINK_CHAIN)

# CMake reads a PE file's imports in lower case, and looks them up as named: on this file system
# the folders it searches are given as links under lower-case names.
file(REMOVE_RECURSE "${KESTROW_DLL_NAMES}")
file(MAKE_DIRECTORY "${KESTROW_DLL_NAMES}")
file(GLOB carried_dlls "${KESTROW_QT_BIN}/*.dll" "${KESTROW_TOOLS}/mingw-runtime/*.dll")
foreach(dll ${carried_dlls})
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT EXISTS "${KESTROW_DLL_NAMES}/${name}")
        file(CREATE_LINK "${dll}" "${KESTROW_DLL_NAMES}/${name}" SYMBOLIC)
    endif()
endforeach()
file(GLOB_RECURSE programs "${dest}/*.exe")
file(GLOB_RECURSE modules "${dest}/*.dll")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${KESTROW_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${programs} MODULES ${modules} DIRECTORIES "${KESTROW_DLL_NAMES}"
     PRE_EXCLUDE_REGEXES "^api-ms-win-" RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(dll ${resolved})
    file(REAL_PATH "${dll}" real)
    get_filename_component(name "${real}" NAME)
    file(COPY_FILE "${real}" "${dest}/${name}" ONLY_IF_DIFFERENT)
endforeach()
file(GLOB system_dlls RELATIVE "${KESTROW_TOOLS}/system32" "${KESTROW_TOOLS}/system32/*.dll")
string(TOLOWER "${system_dlls}" system_dlls)
foreach(dll ${unresolved})
    # bcryptprimitives.dll: Windows 10's, which Wine 8 lacks; Deno needs it.
    if(NOT dll IN_LIST system_dlls AND NOT dll STREQUAL "bcryptprimitives.dll")
        message(FATAL_ERROR "the program folder imports ${dll}, which is neither carried nor a part of Windows")
    endif()
endforeach()

# Qt's and MinGW's DLLs come with their symbols (libstdc++ is 24 MB, 2 MB without).
file(GLOB_RECURSE dlls "${dest}/*.dll")
execute_process(COMMAND "${KESTROW_STRIP}" --strip-unneeded ${dlls} COMMAND_ERROR_IS_FATAL ANY)

# The licences: the program's, then each carried part's, as Debian ships them (built from the
# sources of these Debian packages, whose copyright files say it all).
file(READ "${KESTROW_ROOT}/packaging/debian/copyright" text)
set(licences "Kestrow and everything it carries, with their licences.\n\n${text}")
foreach(package libqt6core6 ffmpeg libmp3lame0 libopus0 gpgv gcc-mingw-w64-base mingw-w64-common)
    set(file "/usr/share/doc/${package}/copyright")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "no ${file} to carry the licence of")
    endif()
    file(READ "${file}" text)
    string(APPEND licences "\n\n==== ${package} ====\n\n${text}")
endforeach()
file(READ "${KESTROW_TOOLS}/deno-LICENSE" text)
string(APPEND licences "\n\n==== Deno (npm @deno/win32-x64) ====\n\n${text}")
file(WRITE "${dest}/LICENSES.txt" "${licences}")
