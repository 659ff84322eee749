#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a Wayland desktop, through Qt's Wayland plugin: a headless weston of the test's own,
# with a private runtime folder and no X display anywhere, starts the game replaying a short
# recorded duel, and records what it plays. Once the duel's last input has shown (the game's
# reports, ZARNOK_REPORT: CARD lies on the first monster slot, then the hand's first slot is
# empty and without description), a terminate signal closes the game, which writes its mat
# (ZARNOK_STATE_FILE): the mat zarnok-duel reaches replaying the game's recording on virtual
# time (which also says whether this machine has a sound output).
# Usage: replay_on_wayland.sh ZARNOK ZARNOK_DUEL RECORDING CARD
set -eu
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$(dirname "$game")
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

cp "$bin/KorinCards.zdb" "$work/game.zdb"

mkdir -m 700 "$work/run"
mkdir -p "$work/config/Zarnok Game" "$work/data"
printf '[Options]\nDataPath=%s\n' "$work/game.zdb" >"$work/config/Zarnok Game/Zarnok.conf"
# Reads the reports line by line (a pipe's reader must not wait for a whole block).
cat >"$work/until-dropped" <<EOF
while IFS= read -r line; do
    case \$line in
    "P1PicMonsterZone 0|"*"|card:$4|"*) dropped=1 ;;
    "P1PicCard 0|"*"|none||"*) [ -n "\${dropped:-}" ] && break ;;
    esac
done
EOF
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export ZARNOK_REPORT=1 ZARNOK_STATE_FILE="$work/state.json"

# What weston starts once it listens: the game, its reports read until the last one expected.
cat >"$work/play" <<EOF
#!/bin/sh
sh -c 'echo \$\$ >"$work/pid"
    exec env QT_QPA_PLATFORM=wayland "$game" --replay "$3" --record "$work/duel.zd"' |
    tee "$work/reports" | { . "$work/until-dropped" && kill -TERM "\$(cat "$work/pid")"
        cat >/dev/null; }
EOF
chmod +x "$work/play"
printf '[core]\nshell=kiosk-shell.so\n[autolaunch]\npath=%s\nwatch=true\n' "$work/play" \
    >"$work/weston.ini"
timeout 120 weston --backend=headless-backend.so --socket=wayland-zarnok-test \
    --config="$work/weston.ini" --log="$work/weston.log" || true

failed=0
# The driver starts from the same card database, at the same place, as the game did.
cp "$bin/KorinCards.zdb" "$work/game.zdb"
expected=$("$2" --appdir "$bin" --db "$work/game.zdb" "$work/duel.zd" | tail -n 1)
if [ ! -f "$work/state.json" ]; then
    echo "FAIL: the game wrote no mat; weston's log and the game's last reports:"
    cat "$work/weston.log"
    tail -n 20 "$work/reports"
    failed=1
# The game writes its JSON indented, the driver on one line: compared without white space.
elif [ "$(tr -d ' \n' <"$work/state.json")" != "$(printf '%s' "$expected" | tr -d ' \n')" ]; then
    echo "FAIL: the mat differs from the driver's"
    echo "game:   $(tr -d '\n' <"$work/state.json")"
    echo "driver: $expected"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "replay on Wayland: ok"
exit "$failed"
