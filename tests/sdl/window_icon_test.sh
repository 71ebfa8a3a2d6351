#!/usr/bin/env bash
# The window carries the forged icon (Data/icon.bmp, 64 x 64) for the desktop to show.
# usage: window_icon_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need xprop
WORK=$(mktemp -d)
start_x
start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK"
icon=$(xprop -id "$WINDOW" _NET_WM_ICON)
end_game
if ! grep -q 'Icon (64 x 64)' <<<"$icon"; then
    echo "FAIL: the window has no 64 x 64 icon:"
    head -3 <<<"$icon"
    exit 1
fi
echo "ok: the window shows the forged icon"
