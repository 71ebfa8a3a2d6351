#!/usr/bin/env bash
# Alt+Enter switches the screen mode and nothing else: quick presses in the main menu start no game.
# usage: alt_enter_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
WORK=$(mktemp -d)
# A key held for a few frames, so that the game's once-a-frame snapshots see it.
press() { xdotool keydown "$1" sleep 0.08 keyup "$1"; }
start_x
start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK"
xdotool windowfocus --sync "$WINDOW"
press space  # leaves the intro for the main menu, New Game chosen
sleep 0.5
# Held as a hand holds them, Enter let go first or Alt let go first; then quick taps.
for _ in 1 2 3; do
    xdotool keydown alt keydown Return sleep 0.08 keyup Return keyup alt
    sleep 0.3
    xdotool keydown alt keydown Return sleep 0.08 keyup alt sleep 0.08 keyup Return
    sleep 0.3
done
for _ in 1 2 3 4 5 6 7; do
    xdotool key alt+Return
    sleep 0.25
done
sleep 0.5
end_game || { echo "FAIL: the game ended badly"; cat "$WORK/game.out"; exit 1; }
if grep -q 'stream-play sounds/StartGame.ogg' "$WORK/audio.log"; then
    echo "FAIL: Alt+Enter started a game:"
    grep -E 'stream-play' "$WORK/audio.log"
    exit 1
fi
# The control: one plain Return from the same menu does start a game, so keys did reach it.
start_game "$WORK/audio2.log" --window --seed 1 --config-dir "$WORK"
xdotool windowfocus --sync "$WINDOW"
press space
sleep 0.5
press Return
sleep 0.5
end_game
grep -q "stream-play sounds/StartGame.ogg" "$WORK/audio2.log" || { echo "FAIL: Return started no game"; cat "$WORK/audio2.log" | grep -v sample-load; exit 1; }
echo "ok: 13 Alt+Enter presses started no game; Return did"
