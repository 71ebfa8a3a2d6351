#!/usr/bin/env bash
# --integer-scale in a window: whole multiples where one fits (black bars around a 1:1 picture), and in
# a window smaller than the screen the whole screen scaled down, never cropped. Judged on screenshots
# of the window taken from the X server.
# usage: integer_scale_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need import convert
WORK=$(mktemp -d)
start_x 1280x1024
start_game "$WORK/audio.log" --window --integer-scale --seed 1 --warp 1 --config-dir "$WORK"

failed=0
# The mean brightness (0..1) of a rectangle of the last shot.
mean() { convert "$WORK/shot.png" -crop "$1" +repage -colorspace Gray -format '%[fx:mean]' info:; }
black() {
    local m
    m=$(mean "$1")
    awk -v m="$m" 'BEGIN { exit !(m < 0.005) }' || { echo "FAIL: $2 should be black (mean $m) in $SIZE"; failed=1; }
}
drawn() {
    local m
    m=$(mean "$1")
    awk -v m="$m" 'BEGIN { exit !(m > 0.02) }' || { echo "FAIL: $2 should show the screen (mean $m) in $SIZE"; failed=1; }
}
shoot() {
    SIZE="$1x$2"
    xdotool windowsize --sync "$WINDOW" "$1" "$2"
    sleep 0.6
    import -window "$WINDOW" "$WORK/shot.png"
    [ "$(identify -format '%wx%h' "$WORK/shot.png")" = "$SIZE" ] || { echo "FAIL: window is not $SIZE"; exit 1; }
}

# 700 x 500: scaled by 5/6 to 666 x 500, bars of 17 pixels left and right; the panels at the top and
# the bottom of the screen are in the window.
shoot 700 500
black 12x500+0+0 "the left bar"
black 12x500+688+0 "the right bar"
drawn 600x6+50+0 "the top panel"
drawn 600x6+50+494 "the bottom panel"
# 1000 x 700: one whole multiple fits; the screen 1:1 in the middle.
shoot 1000 700
black 800x40+100+0 "the bar above"
black 90x700+0+0 "the bar to the left"
drawn 800x6+100+50 "the top panel"
drawn 800x6+100+644 "the bottom panel"
end_game
[ $failed -eq 0 ] && echo "ok: the whole screen shows at every size"
exit $failed
