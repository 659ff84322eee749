# SPDX-License-Identifier: GPL-3.0-or-later

# The program's version, in a header of its own: the files that show it include it, so a new
# version rebuilds those files only (a compile definition would rebuild all that sees it).
# configure_file rewrites the header only when its text changes.
configure_file(${CMAKE_CURRENT_LIST_DIR}/zarnok_version.h.in
               ${CMAKE_BINARY_DIR}/version/zarnok_version.h @ONLY)
add_library(zarnok_version INTERFACE)
target_include_directories(zarnok_version INTERFACE ${CMAKE_BINARY_DIR}/version)
