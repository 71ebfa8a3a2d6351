#!/usr/bin/env bash
# Fire moved to Left Ctrl on the Controls screen with the keyboard: the help screen's Fire cap then shows
# another key than the shipped picture's, a game fires with Ctrl, and one that loses the focus comes back
# paused. SHOTS=<folder> keeps the screenshots.
# usage: controls_remap_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need xmessage import compare convert
WORK=$(mktemp -d)
SHOTS=${SHOTS:-$WORK}
press() { xdotool keydown "$1" sleep 0.08 keyup "$1"; sleep 0.15; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
start_x
start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK"
xdotool windowfocus --sync "$WINDOW"
press Return                                  # past the intro
for _ in 1 2 3 4; do press Down; done         # Options, past the pack choice
press Return
press Down; press Down                        # Controls
press Return
for _ in 1 2 3 4; do press Down; done         # Fire's first key
press Return
press Control_L
sleep 0.3
import -window "$WINDOW" "$SHOTS/controls.png"
press Escape; press Escape                    # the options, then the main menu on Options
press Down                                    # Help
press Return
sleep 1.5
import -window "$WINDOW" "$SHOTS/help.png"
press Escape
for _ in 1 2 3 4 5; do press Up; done         # New Game
press Return
sleep 2.5
press Left                                    # closes the tutorial once the opening has run
sleep 0.5
xdotool keydown Control_L sleep 0.5 keyup Control_L
sleep 0.3
focus_away_and_back "$SHOTS"
end_game || { echo "FAIL: the game ended badly"; cat "$WORK/game.out"; exit 1; }
grep -q 'Fire=LeftCtrl' "$WORK/game.ini" || { echo "FAIL: game.ini does not keep Fire=LeftCtrl"; exit 1; }
grep -q 'Fire.ogg' "$WORK/audio.log" || { echo "FAIL: Ctrl did not fire"; exit 1; }
# The Fire cap of the help screen against the shipped picture's: the window shows the screen at 1:1.
convert "$GAME_DIR/Data/Menu/help.bmp" -crop 80x28+260+494 "$WORK/cap_shipped.png"
convert "$SHOTS/help.png" -crop 80x28+260+494 "$WORK/cap_shown.png"
[ "$(differing "$WORK/cap_shipped.png" "$WORK/cap_shown.png")" != 0 ] ||
    { echo "FAIL: the help screen still shows Space for Fire"; exit 1; }
still=$(differing "$SHOTS/back1.png" "$SHOTS/back2.png")
[ "$still" = 0 ] || { echo "FAIL: the game moved on after the focus came back ($still pixels changed)"; exit 1; }
echo "ok: Fire on Left Ctrl kept in game.ini, shown on the help screen and firing; back from another window paused"
