#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# zarnok --help and --version print and succeed with no display at all, and the manual page
# documents every option --help lists.
# Usage: help_without_display.sh ZARNOK MANUAL_PAGE
set -eu
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp)
trap 'rm -f "$out"' EXIT

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

"$1" --version >"$out" 2>&1 || fail "--version exits with $?"
grep -Eq '^Zarnok [0-9]+\.[0-9]+\.[0-9]+$' "$out" || fail "--version prints: $(cat "$out")"

"$1" --help >"$out" 2>&1 || fail "--help exits with $?"
cat "$out"
for option in $(grep -o -- '--[a-z-]*' "$out" | sort -u); do
    # groff writes each dash of an option as \-.
    grep -Fq -- "$(echo "$option" | sed 's/-/\\-/g')" "$2" || fail "the manual page lacks $option"
done
grep -q -- '--replay' "$out" || fail "--help lists no --replay"
[ "$failed" -eq 0 ] && echo "help without a display: ok"
exit "$failed"
