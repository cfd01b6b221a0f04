# A downloaded engine release (cpack -D KESTROW_ENGINE_RELEASE=FOLDER -D KESTROW_CARRY_ENGINE=TOOL)
# is put into the staged folder only once it holds as an update would take it.
if(KESTROW_ENGINE_RELEASE)
    execute_process(COMMAND "${KESTROW_CARRY_ENGINE}" "${KESTROW_ENGINE_RELEASE}" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
                    RESULT_VARIABLE carried)
    if(NOT carried EQUAL 0)
        message(FATAL_ERROR "the engine in ${KESTROW_ENGINE_RELEASE} is not carried")
    endif()
endif()
