#!/usr/bin/env bash
# Full screen with no window manager: the window is made to cover the screen itself and the picture
# fills it with its aspect kept (1280 x 960 between bars of 32 pixels on a 1280 x 1024 screen), rather
# than a screen-sized picture cut off by a window that kept its first size. Judged on a shot of the
# whole screen taken from the X server.
# usage: fullscreen_fit_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need import convert xwininfo
WORK=$(mktemp -d)
start_x 1280x1024
start_game "$WORK/audio.log" --seed 1 --warp 1 --config-dir "$WORK"
sleep 0.5
failed=0
size=$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 1280x1024 ] || { echo "FAIL: the full-screen window is $size, not the screen"; failed=1; }
import -window root "$WORK/shot.png"
mean() { convert "$WORK/shot.png" -crop "$1" +repage -colorspace Gray -format '%[fx:mean]' info:; }
check() {
    local m
    m=$(mean "$1")
    awk -v m="$m" -v op="$2" 'BEGIN { exit !(op == "black" ? m < 0.005 : m > 0.02) }' ||
        { echo "FAIL: $3 should be $2 (mean $m)"; failed=1; }
}
check 1280x30+0+0 black "the bar above"
check 1280x30+0+994 black "the bar below"
check 1200x10+40+40 drawn "the top panel"
check 1200x10+40+975 drawn "the bottom panel"
check 40x900+1230+60 drawn "the right of the frame"
end_game
[ $failed -eq 0 ] && echo "ok: the picture fills the screen"
exit $failed
