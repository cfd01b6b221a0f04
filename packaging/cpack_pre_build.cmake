# Runs on the staged files before each package is made.
if(CPACK_GENERATOR STREQUAL "DEB")
    # Every folder below comes back, not only the matching ones: keep just the bytecode folders.
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
    foreach(folder ${folders})
        get_filename_component(name "${folder}" NAME)
        if(name STREQUAL "__pycache__" AND IS_DIRECTORY "${folder}")
            file(REMOVE_RECURSE "${folder}")
        endif()
    endforeach()
endif()
