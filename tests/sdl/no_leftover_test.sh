#!/usr/bin/env bash
# No process outlives the game: on a desktop without a session bus, a run leaves nothing behind (no
# autolaunched dbus-launch or bus daemon). Every process the game starts inherits a marker in its
# environment; after the game has ended, none may carry it while the X display still lives.
# usage: no_leftover_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
WORK=$(mktemp -d)
start_x
unset DBUS_SESSION_BUS_ADDRESS
mark="QUILLANE_RUN_MARK=$$-$RANDOM"
status=0
(cd "$GAME_DIR" && env "$mark" SDL_AUDIODRIVER=dummy "$GAME" --window --frames 60 --config-dir "$WORK") \
    >"$WORK/game.out" 2>&1 || status=$?
[ $status -eq 0 ] || { echo "FAIL: the game ended with $status"; cat "$WORK/game.out"; exit 1; }
sleep 0.5
left=()
for pid in $(pgrep -u "$(id -u)"); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "$mark"; then
        left+=("$pid: $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)")
    fi
done
if [ ${#left[@]} -gt 0 ]; then
    echo "FAIL: processes outlived the game:"
    printf '  %s\n' "${left[@]}"
    for entry in "${left[@]}"; do kill -KILL "${entry%%:*}" 2>/dev/null; done
    exit 1
fi
echo "ok: nothing outlived the game"
