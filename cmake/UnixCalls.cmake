# Which of Linux's own calls this Unix has: the fence uses each where there is one, and a
# step-by-step fallback that every Unix has elsewhere (system/unix/Descriptors_unix.cpp).
# KESTROW_PORTABLE_UNIX takes every fallback, so that a Linux build tests what another Unix
# would run.
include(CheckCXXSymbolExists)
option(KESTROW_PORTABLE_UNIX "Use none of Linux's own calls, only what every Unix has (tests the fallbacks)" OFF)

function(kestrow_unix_calls source)
    set(calls PIPE2 SOCK_CLOEXEC CLOSE_RANGE MSG_NOSIGNAL)
    if(KESTROW_PORTABLE_UNIX)
        foreach(call IN LISTS calls)
            set(KESTROW_HAVE_${call} 0)
        endforeach()
    else()
        check_cxx_symbol_exists(pipe2 "fcntl.h;unistd.h" KESTROW_HAVE_PIPE2)
        check_cxx_symbol_exists(SOCK_CLOEXEC "sys/socket.h" KESTROW_HAVE_SOCK_CLOEXEC)
        check_cxx_symbol_exists(close_range "unistd.h" KESTROW_HAVE_CLOSE_RANGE)
        check_cxx_symbol_exists(MSG_NOSIGNAL "sys/socket.h" KESTROW_HAVE_MSG_NOSIGNAL)
    endif()
    set(definitions)
    foreach(call IN LISTS calls)
        if(KESTROW_HAVE_${call})
            list(APPEND definitions KESTROW_HAVE_${call}=1)
        else()
            list(APPEND definitions KESTROW_HAVE_${call}=0)
        endif()
    endforeach()
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${definitions})
endfunction()
