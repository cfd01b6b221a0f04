# Runs at install time: copies FFmpeg, ffprobe, Deno and yt-dlp beside the program under
# the names the tool search tries first on this machine. Expects KESTROW_ROOT and KESTROW_ARCH.
set(dest "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${dest}")

function(stage_program source name)
    get_filename_component(real "${source}" REALPATH)
    message(STATUS "Packaging ${name} from ${real}")
    file(COPY_FILE "${real}" "${dest}/${name}-${KESTROW_ARCH}")
    file(CHMOD "${dest}/${name}-${KESTROW_ARCH}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

foreach(tool ffmpeg ffprobe deno)
    find_program(found_${tool} NAMES ${tool} PATHS "${KESTROW_ROOT}/bin" "${KESTROW_ROOT}/binaries" NO_CACHE)
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} not found: the package must carry it (run scripts/test or scripts/run once)")
    endif()
    stage_program("${found_${tool}}" ${tool})
endforeach()

# A current yt-dlp release the user placed in bin/ goes first; otherwise the system's
# yt_dlp module packed into one file.
if(EXISTS "${KESTROW_ROOT}/bin/yt-dlp")
    stage_program("${KESTROW_ROOT}/bin/yt-dlp" yt-dlp)
else()
    find_program(system_python NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CACHE)
    execute_process(COMMAND "${system_python}" "${KESTROW_ROOT}/packaging/make_ytdlp_zipapp.py"
                            "${dest}/yt-dlp-${KESTROW_ARCH}"
                    RESULT_VARIABLE packed)
    if(NOT packed EQUAL 0)
        message(FATAL_ERROR "could not pack the system's yt-dlp (is the yt-dlp package installed?)")
    endif()
    message(STATUS "Packaging yt-dlp from the system's yt_dlp module")
endif()
