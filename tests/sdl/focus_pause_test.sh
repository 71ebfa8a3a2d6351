#!/usr/bin/env bash
# A game in play that loses the focus to another window comes back paused: the picture stands still
# until P is pressed, when play moves on.
# usage: focus_pause_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need xmessage import compare
WORK=$(mktemp -d)
press() { xdotool keydown "$1" sleep 0.08 keyup "$1"; }
# The number of pixels in which two window photographs differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
start_x
start_game "$WORK/audio.log" --window --seed 1 --warp 2 --config-dir "$WORK"
xdotool windowfocus --sync "$WINDOW"
sleep 1.5
press Left  # closes the tutorial once the opening has run
sleep 1
focus_away_and_back "$WORK"
press p
sleep 0.7
import -window "$WINDOW" "$WORK/playing.png"
end_game || { echo "FAIL: the game ended badly"; cat "$WORK/game.out"; exit 1; }
still=$(differing "$WORK/back1.png" "$WORK/back2.png")
moved=$(differing "$WORK/back2.png" "$WORK/playing.png")
[ "$still" = 0 ] || { echo "FAIL: the game moved on after the focus came back ($still pixels changed)"; exit 1; }
[ "$moved" != 0 ] || { echo "FAIL: P did not play on"; exit 1; }
echo "ok: back from another window the game stood still; P played on ($moved pixels changed)"
