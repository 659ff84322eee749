# SPDX-License-Identifier: GPL-3.0-or-later

# The sanitized build (ZARNOK_SANITIZE): AddressSanitizer and UndefinedBehaviorSanitizer in every
# program, with their settings compiled in (sanitizer_defaults.cpp), so the build steps, the
# tests and a program started by hand all run the same way on any machine.
#
# Leak checking is on wherever LeakSanitizer works: a small probe decides at configure time.
# Where it crashes (it needs to stop every thread of the process, which some machines forbid),
# leak checking is off and the rest of the sanitized run stays. The build steps never check for
# leaks: nothing the build runs may fail on the leak checker.
if(NOT ZARNOK_SANITIZE)
    set(ZARNOK_BUILD_STEP_ENV)
    return()
endif()

set(ZARNOK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer)
add_compile_options(${ZARNOK_SANITIZER_FLAGS} -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)

if(NOT DEFINED ZARNOK_LEAK_CHECK)
    set(probe_env $ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "detect_leaks=1")
    try_run(probe_ran probe_built ${CMAKE_BINARY_DIR}/leak-probe
            ${CMAKE_CURRENT_LIST_DIR}/leak_probe.cpp
            COMPILE_DEFINITIONS ${ZARNOK_SANITIZER_FLAGS}
            LINK_OPTIONS -fsanitize=address,undefined
            COMPILE_OUTPUT_VARIABLE probe_build_output
            RUN_OUTPUT_VARIABLE probe_output)
    if(probe_env)
        set(ENV{ASAN_OPTIONS} "${probe_env}")
    else()
        unset(ENV{ASAN_OPTIONS})
    endif()
    if(NOT probe_built)
        message(WARNING "The leak probe did not build:\n${probe_build_output}")
    endif()
    if(probe_built AND probe_output MATCHES "detected memory leaks"
       AND NOT probe_output MATCHES "fatal error")
        set(leak_checker_works ON)
    else()
        set(leak_checker_works OFF)
    endif()
    set(ZARNOK_LEAK_CHECK ${leak_checker_works} CACHE BOOL
        "Sanitized programs check for leaks at exit (the probe found that LeakSanitizer works)")
endif()
message(STATUS "Sanitized programs check for leaks at exit: ${ZARNOK_LEAK_CHECK}")

# Every program links the settings; the static libraries carry them along unused.
add_library(zarnok_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
target_compile_definitions(zarnok_sanitizer_defaults
    PRIVATE ZARNOK_DETECT_LEAKS=$<BOOL:${ZARNOK_LEAK_CHECK}>)
link_libraries(zarnok_sanitizer_defaults)

# Generators and fixture builders: the compiled-in settings, leak checking off.
set(ZARNOK_BUILD_STEP_ENV ASAN_OPTIONS=detect_leaks=0)
