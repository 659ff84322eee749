# SPDX-License-Identifier: GPL-3.0-or-later

# Runs zarnok-duel with ARGS (words parted by blanks) and checks that it stops with exit status 1
# and output matching EXPECT. "@EMPTY@" in ARGS is an empty file made here (a file with no table),
# "@FIFO@" a FIFO made here (which no one writes: opened, it would block).
separate_arguments(args UNIX_COMMAND "${ARGS}")
string(REPLACE "@EMPTY@" "${WORK}/empty.zdb" args "${args}")
string(REPLACE "@FIFO@" "${WORK}/fifo.zdb" args "${args}")
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/empty.zdb "")
if(NOT EXISTS ${WORK}/fifo.zdb)
    execute_process(COMMAND mkfifo ${WORK}/fifo.zdb COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${DRIVER} ${args} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "zarnok-duel ${args} exited with ${status}, not 1:\n${output}\n${errors}")
endif()
if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "the output does not match ${EXPECT}:\n${output}")
endif()
