# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening for the release and the package: the flags dpkg-buildflags gives with every
# hardening feature on (fortified calls, the strong stack protector, format checks, full RELRO
# with immediate binding), control-flow protection and PIE. Only for an optimised build that is
# not sanitized: _FORTIFY_SOURCE needs the optimiser (an unoptimised build only gets a warning),
# and the sanitizers bring checks of their own. The build type keeps choosing -O and -g.
option(ZARNOK_HARDENING "Debian's hardening flags in an optimised build" ON)
set(optimised_build_types Release RelWithDebInfo MinSizeRel)
if(NOT ZARNOK_HARDENING OR ZARNOK_SANITIZE OR NOT CMAKE_BUILD_TYPE IN_LIST optimised_build_types)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "No dpkg-buildflags: a build without Debian's hardening")
    return()
endif()

function(debian_build_flags name variable)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_${name}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()
debian_build_flags(CPPFLAGS hardening_cppflags)
debian_build_flags(CXXFLAGS hardening_cxxflags)
debian_build_flags(LDFLAGS hardening_ldflags)
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})

include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection ZARNOK_HAS_CF_PROTECTION)
if(ZARNOK_HAS_CF_PROTECTION)
    add_compile_options(-fcf-protection)
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "Debian's hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
