# Runs at install time: copies FFmpeg, ffprobe, Deno and yt-dlp beside the program under
# the names the tool search tries first on this machine, and the Deno cache of the engine's
# challenge solver. Expects KESTROW_ROOT, KESTROW_TOOLS (the tools for this build's processor)
# and KESTROW_ARCH.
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
    # HINTS come before PATH, whose tools are this machine's, not always the build's processor's.
    find_program(found_${tool} NAMES ${tool} HINTS "${KESTROW_TOOLS}" "${KESTROW_ROOT}/binaries" NO_CACHE)
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} not found: the package must carry it (run scripts/test or scripts/run once)")
    endif()
    stage_program("${found_${tool}}" ${tool})
endforeach()

# The engine among the tools: the set-up's current release (a launcher with the unpacked module and
# its bytecode beside it), or a standalone release the user put there.
if(NOT EXISTS "${KESTROW_TOOLS}/yt-dlp")
    message(FATAL_ERROR "${KESTROW_TOOLS}/yt-dlp not found: the package must carry the engine (run scripts/test or scripts/run once)")
endif()
get_filename_component(engine_real "${KESTROW_TOOLS}/yt-dlp" REALPATH)
get_filename_component(engine_dir "${engine_real}" DIRECTORY)
stage_program("${KESTROW_TOOLS}/yt-dlp" yt-dlp)
# Its version, which the program compares with an updated engine's without starting either.
if(EXISTS "${engine_dir}/yt-dlp.version")
    file(COPY_FILE "${engine_dir}/yt-dlp.version" "${dest}/yt-dlp.version")
endif()
if(EXISTS "${engine_dir}/yt-dlp-module/yt_dlp")
    message(STATUS "Packaging the yt_dlp module from ${engine_dir}/yt-dlp-module")
    file(REMOVE_RECURSE "${dest}/yt-dlp-module")
    # Copies keep the sources' times, so the compiled modules stay valid.
    file(COPY "${engine_dir}/yt-dlp-module" DESTINATION "${dest}")
endif()

# The Deno cache YouTube's challenge solver runs from, offline.
if(NOT IS_DIRECTORY "${KESTROW_TOOLS}/deno-cache")
    message(FATAL_ERROR "${KESTROW_TOOLS}/deno-cache not found (run scripts/test or scripts/run once)")
endif()
get_filename_component(cache_real "${KESTROW_TOOLS}/deno-cache" REALPATH)
file(REMOVE_RECURSE "${dest}/deno-cache")
# Only the packages: Deno reads them without writing, and keeps its other caches to itself.
file(COPY "${cache_real}/npm" DESTINATION "${dest}/deno-cache"
     # The packages' own lint settings: not needed to run them.
     PATTERN ".eslintrc*" EXCLUDE PATTERN ".prettierrc*" EXCLUDE PATTERN ".editorconfig" EXCLUDE)
