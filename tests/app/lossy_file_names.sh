#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# A --record or --replay name that is not UTF-8 is refused with a message, and no file is
# written under another name (Qt would read it with its odd bytes replaced).
# Usage: lossy_file_names.sh ZARNOK
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=offscreen
cd "$work"
name=$(printf 'duel-\377.zd')

failed=0
for option in --record --replay; do
    # The game that took the name would play on: the time limit ends it.
    if timeout 20 "$1" "$option" "$name" 2>"$work/said"; then
        echo "FAIL: $option took the name"
        failed=1
    elif ! grep -q "is not valid UTF-8" "$work/said"; then
        echo "FAIL: $option: $(cat "$work/said")"
        failed=1
    fi
done
if ls | grep -q duel; then
    echo "FAIL: a file was written: $(ls)"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "file names that are not UTF-8: refused"
exit "$failed"
