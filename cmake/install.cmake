# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game, laid out as Debian's desktop games are: the programs in games/, the
# read-only data in share/games/zarnok/, the desktop entry, icons, AppStream metainfo and the
# manual page in their usual places. Any prefix and DESTDIR: the game finds its data relative
# to its own folder. `cpack -G DEB` packs the same layout.
include(GNUInstallDirs)

set(ZARNOK_APP_ID net.zarnok.Zarnok)
set(ZARNOK_RELEASE_DATE 2026-12-13)
set(ZARNOK_INSTALL_PROGRAMS_DIR games CACHE STRING "Where the programs go (games or bin)")
set(ZARNOK_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATAROOTDIR}/games/zarnok)
file(RELATIVE_PATH ZARNOK_DATA_FROM_PROGRAMS ${CMAKE_INSTALL_PREFIX}/${ZARNOK_INSTALL_PROGRAMS_DIR}
     ${CMAKE_INSTALL_PREFIX}/${ZARNOK_INSTALL_DATA_DIR})

# What the build made beside the game, read-only once installed.
install(FILES ${ZARNOK_APPDIR}/KorinCards.zdb ${ZARNOK_APPDIR}/Zarnok_intro.swf
              ${ZARNOK_APPDIR}/Lightflash.gif ${ZARNOK_APPDIR}/flame1.gif
              ${ZARNOK_APPDIR}/win.gif ${ZARNOK_APPDIR}/lose.gif
        DESTINATION ${ZARNOK_INSTALL_DATA_DIR})
install(DIRECTORY ${ZARNOK_APPDIR}/Music DESTINATION ${ZARNOK_INSTALL_DATA_DIR}
        FILES_MATCHING PATTERN "*.mp3")

set(desktop_dir ${PROJECT_SOURCE_DIR}/data/desktop)
configure_file(${desktop_dir}/zarnok.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${ZARNOK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_dir}/zarnok.desktop RENAME ${ZARNOK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${ZARNOK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Manual pages and the Debian changelog go compressed, as Debian keeps them (gzip -9n: the same
# bytes at every build).
find_program(GZIP gzip REQUIRED)
function(zarnok_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP} -9nc ${source} > ${output}
        DEPENDS ${source}
        VERBATIM)
endfunction()
foreach(page zarnok.6 zarnok-cards.6)
    zarnok_gzip(${desktop_dir}/${page} ${CMAKE_BINARY_DIR}/desktop/${page}.gz)
    list(APPEND manual_pages ${CMAKE_BINARY_DIR}/desktop/${page}.gz)
endforeach()
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package's documentation: the licence in Debian's machine-readable form, and the changelog
# of the package's versions (the Debian revision after the dash).
set(ZARNOK_DEBIAN_REVISION 1)
set(ZARNOK_DEBIAN_VERSION ${PROJECT_VERSION}-${ZARNOK_DEBIAN_REVISION})
set(ZARNOK_MAINTAINER "Zarnok developers <developers@zarnok.net>")
set(ZARNOK_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 12:00:00 +0000")
set(debian_dir ${PROJECT_SOURCE_DIR}/data/debian)
configure_file(${debian_dir}/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
zarnok_gzip(${CMAKE_BINARY_DIR}/debian/changelog.Debian
            ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_target(compressed-docs ALL DEPENDS ${manual_pages}
                  ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${debian_dir}/copyright ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zarnok)

# The Debian package: the libraries the programs link are found by dpkg-shlibdeps; what Qt
# loads at run time is marked "run time" in scripts/debian-packages, the one list of packages,
# and what the game can do without (Qt's Wayland plugin) "recommended".
function(zarnok_marked_packages mark variable)
    file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/debian-packages lines REGEX "# ${mark}")
    list(TRANSFORM lines REPLACE "[ \t]*#.*$" "")
    list(JOIN lines ", " packages)
    set(${variable} ${packages} PARENT_SCOPE)
endfunction()
zarnok_marked_packages("run time" run_time_packages)
zarnok_marked_packages("recommended" recommended_packages)
set(CPACK_PACKAGE_NAME zarnok)
set(CPACK_PACKAGE_VENDOR "Zarnok developers")
set(CPACK_PACKAGE_CONTACT ${ZARNOK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card duel against the computer on a golden mat")
# Debian shows the description in a terminal: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Zarnok is a card duel for one player against the computer.
Each side plays monsters and magic cards from a hand of five onto a golden
mat; a side whose life points fall to zero loses. The game brings its own
card collection, music, animations and intro movie.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZARNOK_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${run_time_packages})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${recommended_packages})
include(CPack)
