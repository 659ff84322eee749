# SPDX-License-Identifier: GPL-3.0-or-later

# Runs zarnok-duel twice with ARGS (words parted by blanks): both runs must print the same duels,
# the thinking times aside (the machine's clock), and their tally must match EXPECT.
separate_arguments(args UNIX_COMMAND "${ARGS}")
foreach(run 1 2)
    execute_process(COMMAND ${DRIVER} ${args} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    RESULT_VARIABLE status TIMEOUT 600)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "zarnok-duel ${args} exited with ${status}:\n${output}\n${errors}")
    endif()
    string(REGEX REPLACE ", thinking per computer turn:[^\n]*" "" played${run} "${output}")
endforeach()
if(NOT played1 STREQUAL played2)
    message(FATAL_ERROR "the same seed played other duels:\n${played1}\n---\n${played2}")
endif()
if(NOT played1 MATCHES "${EXPECT}")
    message(FATAL_ERROR "the tally does not match ${EXPECT}:\n${played1}")
endif()
