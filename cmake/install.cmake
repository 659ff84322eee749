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
install(FILES ${desktop_dir}/zarnok.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: the libraries the programs link are found by dpkg-shlibdeps; what Qt
# loads at run time is marked "run time" in scripts/debian-packages, the one list of packages.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/debian-packages run_time_lines REGEX "# run time")
list(TRANSFORM run_time_lines REPLACE "[ \t]*#.*$" "")
list(JOIN run_time_lines ", " run_time_packages)
set(CPACK_PACKAGE_NAME zarnok)
set(CPACK_PACKAGE_VENDOR "The Zarnok team")
set(CPACK_PACKAGE_CONTACT "The Zarnok team <zarnok@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card duel against the computer on a golden mat")
set(CPACK_PACKAGE_DESCRIPTION "Zarnok is a card duel for one player against the computer.
Each side plays monsters and magic cards from a hand of five onto a golden mat; a side
whose life points fall to zero loses.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${run_time_packages})
include(CPack)
