#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a DESTDIR, with a prefix other than the package's: the programs, the
# read-only data, the desktop entry, the icons at their sizes, the metainfo and the manual page
# lie where Debian's desktop games keep theirs, and Debian's validators accept the desktop files.
# Usage: check_layout.sh BUILD_DIR
set -eu
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$1" --prefix /usr/local >/dev/null
cd "$root/usr/local"

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

for file in games/zarnok games/zarnok-cards \
    share/games/zarnok/KorinCards.zdb share/games/zarnok/Zarnok_intro.swf \
    share/games/zarnok/Lightflash.gif share/games/zarnok/flame1.gif \
    share/games/zarnok/win.gif share/games/zarnok/lose.gif \
    share/applications/net.zarnok.Zarnok.desktop \
    share/metainfo/net.zarnok.Zarnok.metainfo.xml \
    share/icons/hicolor/scalable/apps/zarnok.svg \
    share/man/man6/zarnok.6.gz share/man/man6/zarnok-cards.6.gz \
    share/doc/zarnok/copyright share/doc/zarnok/changelog.Debian.gz; do
    [ -f "$file" ] || fail "$file is missing"
done
[ -x games/zarnok ] || fail "games/zarnok cannot be run"
ls share/games/zarnok/Music/*.mp3 >/dev/null 2>&1 || fail "no music in share/games/zarnok/Music"

for size in 16 22 24 32 48 64 128 256 512; do
    icon=share/icons/hicolor/${size}x${size}/apps/zarnok.png
    drawn=$(identify -format '%wx%h' "$icon" 2>/dev/null || echo none)
    [ "$drawn" = "${size}x${size}" ] || fail "$icon is $drawn"
done

desktop-file-validate share/applications/net.zarnok.Zarnok.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net share/metainfo/net.zarnok.Zarnok.metainfo.xml ||
    fail "appstreamcli validate"
[ "$failed" -eq 0 ] && echo "installed layout: ok"
exit "$failed"
