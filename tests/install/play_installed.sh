#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game as a player runs it: `cmake --install` into a DESTDIR, then that game played
# by test_play as an unprivileged user with a fresh home, on an X display of its own. A player
# cannot write the installed files (root could, so as root the test drops to the user nobody).
# Afterwards the player's data folder holds a whole copy of the card database, and nothing under
# the installed folder has changed.
# Usage: play_installed.sh BUILD_DIR TEST_PLAY
set -eu
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
DESTDIR="$work/root" cmake --install "$1" --prefix /usr >/dev/null
cp "$2" "$work/test_play"
cp "$(dirname "$0")/../support/own-x-display" "$work/"
mkdir "$work/home"

if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home"
    as_player="setpriv --reuid=65534 --regid=65534 --clear-groups --"
else
    chmod -R a-w "$work/root"
    as_player=""
fi

snapshot() {
    (cd "$work/root" && find . -printf '%p %M %s %T@\n' | sort &&
        find . -type f -exec sha256sum {} + | sort)
}
snapshot >"$work/before"

game=$work/root/usr/games/zarnok
env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" \
    ZARNOK_GAME="$game" ZARNOK_SHOT="$work/home/installed.png" $as_player \
    "$work/own-x-display" "$work/test_play"

failed=0
copy="$work/home/.local/share/Zarnok Game/KorinCards.zdb"
"$work/root/usr/games/zarnok-cards" check "$copy" >/dev/null ||
    { echo "FAIL: the player's copy of the card database is missing or broken"; failed=1; }
snapshot >"$work/after"
diff "$work/before" "$work/after" ||
    { echo "FAIL: the installed folder changed"; failed=1; }
[ "$failed" -eq 0 ] && echo "installed game, read-only: ok"
exit "$failed"
