# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one driver script and checks it: exit status 0 (every expect held) and, when a file
# SCRIPT.out stands beside it, exactly that output. A first line "#! ARGS" gives driver options.
cmake_minimum_required(VERSION 3.25)  # so that "@FIXTURES@" below is plain text
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(args --appdir ${APPDIR} --seed 1)
if(first_line MATCHES "^#! (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
    string(REPLACE "@FIXTURES@" "${FIXTURES}" extra "${extra}")
    list(APPEND args ${extra})
endif()
execute_process(COMMAND ${DRIVER} ${args} ${SCRIPT}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(expected_file ${dir}/${name}.out)
if(EXISTS ${expected_file})
    file(READ ${expected_file} expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "output differs from ${expected_file}:\n--- got ---\n${output}--- expected ---\n${expected}")
    endif()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "zarnok-duel exited with ${status}:\n${output}\n${errors}")
endif()
