#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up benchmark: starts the real program under Xvfb and prints, from one run, the time
# to the first window (the splash) and from the click on the splash to the mat (a click after
# 5 s, and an early one 0.3 s after the splash appears), the idle CPU
# over 10 s during the set-up panel, at the mat and minimized with the title scrolling, and the
# resident memory at the mat; beside them the same figures of a bare Qt Widgets window built
# here. A last run measures the memory at the mat with a collection of 32,767 cards.
#
#   tools/startup/startup-bench.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (build/release) is configured as a Release build when it does not exist yet.
# The program runs from a copy of its folder whose Music folder is empty, with settings of its
# own: without an audio output every song fails at once, and that is not what is measured here.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target zarnok korin-cards zarnok_animations zarnok_intro >/dev/null
cc -O2 -o "$work/startup_probe" "$root/tools/startup/startup_probe.c" -lX11 -lXdamage -lXtst
# shellcheck disable=SC2046 # the flags are words
c++ -O2 -fPIC -o "$work/bare_window" "$root/tools/startup/bare_window.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets)

# The program folder with an empty Music folder.
mkdir -p "$work/app/Music"
find "$build/bin" -maxdepth 1 -type f -exec cp {} "$work/app/" \;

# A collection of 32,767 cards: the default cards again and again, under names of their own;
# the added ones have no stored picture (the game draws their faces when shown).
cp "$work/app/KorinCards.zdb" "$work/large.zdb"
sqlite3 "$work/large.zdb" <<'SQL'
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n
                        WHERE i < 32767 - (SELECT count(*) FROM [Card Information]))
INSERT INTO [Card Information] ([Card Name], [Card Attack], [Card Defense], [Card Type],
                                [Card Attribute], [Card Level], [Card Description])
SELECT c.[Card Name] || ' ' || n.i, c.[Card Attack], c.[Card Defense], c.[Card Type],
       c.[Card Attribute], c.[Card Level], c.[Card Description]
FROM n JOIN [Card Information] AS c
  ON c.rowid = 1 + n.i % (SELECT count(*) FROM [Card Information]);
SQL

# Each run gets fresh settings, data and runtime folders: nothing carries over between runs.
fresh() {
    rm -rf "$work/home"
    mkdir -p "$work/home/config/Zarnok Game" "$work/home/data" "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    if [ -n "${1:-}" ]; then
        printf '[Options]\nDataPath=%s\n' "$1" >"$work/home/config/Zarnok Game/Zarnok.conf"
    fi
}

cat >"$work/measure.sh" <<EOF
#!/bin/sh
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/home/runtime"
probe="$work/startup_probe"
case "\$1" in
bare) exec "\$probe" --settle 1 --idle window -- "$work/bare_window" ;;
game) exec "\$probe" --click --settle 5 --idle setup --idle mat:Return \
          --idle minimized:minimize -- "$work/app/zarnok" ;;
large) exec "\$probe" --click --settle 5 --idle setup -- "$work/app/zarnok" ;;
early) exec "\$probe" --click-at 0.3 -- "$work/app/zarnok" ;;
esac
EOF
chmod +x "$work/measure.sh"

run() {
    xvfb-run -a -s "-screen 0 1600x1000x24" "$work/measure.sh" "$1" 2>>"$work/errors" |
        sed "s/^/$1 /" >>"$work/figures"
}

: >"$work/figures"
: >"$work/errors"
i=0
while [ "$i" -lt "$runs" ]; do
    fresh && run bare
    fresh && run game
    fresh && run early
    i=$((i + 1))
done
fresh "$work/large.zdb" && run large

# The median of every figure over the runs; the ratio is the game's first window over the bare
# window's, run by run.
awk '
{ key = $1 " " $2; values[key] = values[key] " " $3 }
# Runs alternate, so each game run has the bare run just before it as its reference.
$1 == "bare" && $2 == "first_window" { bare = $3 }
$1 == "game" && $2 == "first_window" && bare > 0 { values["ratio first_window"] = values["ratio first_window"] " " $3 / bare }
END {
    for (key in values) {
        count = split(values[key], v, " ")
        for (a = 1; a <= count; ++a)
            for (b = a + 1; b <= count; ++b)
                if (v[b] < v[a]) { t = v[a]; v[a] = v[b]; v[b] = t }
        median[key] = v[int((count + 1) / 2)]
        all[key] = values[key]
    }
    printf "%-22s %10s   %s\n", "figure", "median", "every run"
    split("bare first_window|game first_window|ratio first_window|game mat|early first_window|early mat|bare idle_window|game idle_setup|game idle_mat|game idle_minimized|bare rss_mb|game rss_mb|large mat|large idle_setup|large rss_mb", keys, "|")
    for (k = 1; k in keys; ++k)
        if (keys[k] in median)
            printf "%-22s %10s  %s\n", keys[k], median[keys[k]], all[keys[k]]
}' "$work/figures"
grep -h '^startup_probe' "$work/errors" >&2 || true
echo "times in seconds (ratio: game over bare, run by run), idle CPU in percent of one core over 10 s, memory resident in MB"
