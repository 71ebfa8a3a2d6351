#!/usr/bin/env bash
# The game in a window played with a game controller alone, no key pressed: past the intro, into the
# help screen and out with B, a game started, paused and played on with Start, left with Back and A,
# then the hall of fame. The run's recording, replayed headless, ends where the pad left it.
# SHOTS=<folder> keeps the screenshots.
# usage: pad_only_test.sh DRIVER GAME GAME_DIR (DRIVER: the game with a virtual pad, GAME: the game)
set -u
DRIVER=$1 GAME=$2 GAME_DIR=$3
. "$(dirname "$0")/xvfb_session.sh"
need import compare
WORK=$(mktemp -d)
SHOTS=${SHOTS:-$WORK}
start_x
# The pad's steps (see pad_window_driver.cpp); the pictures are taken between them.
mkfifo "$WORK/pad"
(cd "$GAME_DIR" && SDL_AUDIODRIVER=dummy exec "$DRIVER" --window --seed 1 --config-dir "$WORK" \
    --record "$WORK/run.rec" <"$WORK/pad") >"$WORK/game.out" 2>&1 &
GAME_PID=$!
exec 4>"$WORK/pad"
WINDOW=$(timeout 20 xdotool search --sync --name '^Quillane$' | head -1)
[ -n "$WINDOW" ] || { echo "FAIL: no window"; cat "$WORK/game.out"; exit 1; }
step() { echo "$1 $2" >&4; }
pause() { sleep "$1"; }
pause 2
step a 0.15                                    # past the intro
pause 1
for _ in 1 2 3 4 5; do step down 0.15; done    # Help, past the pack choice
step a 0.15
pause 2.5
import -window "$WINDOW" "$SHOTS/pad_help.png"
step b 0.15                                    # back to the main menu
pause 0.5
for _ in 1 2 3 4 5; do step up 0.15; done      # New Game
step a 0.15
pause 3
step left 0.15                                 # closes the tutorial once the opening has run
pause 1
step start 0.15
pause 0.5
import -window "$WINDOW" "$SHOTS/pad_paused1.png"
pause 0.5
import -window "$WINDOW" "$SHOTS/pad_paused2.png"
step start 0.15
pause 0.5
import -window "$WINDOW" "$SHOTS/pad_playing.png"
step back 0.15                                 # the quit question
pause 0.5
step a 0.15                                    # yes
pause 1
for _ in 1 2 3; do step down 0.15; done        # High Scores
step a 0.15
pause 2
import -window "$WINDOW" "$SHOTS/pad_scores.png"
exec 4>&-                                      # the pad's input ends, and with it the run
wait "$GAME_PID" || { echo "FAIL: the game ended badly"; cat "$WORK/game.out"; exit 1; }
GAME_PID=

grep -q '^[0-9]* joy 0 0 0 128 0 0$' "$WORK/run.rec" || { echo "FAIL: no B in the recording"; exit 1; }
grep -q '^[0-9]* joy 0 0 0 0 128 0$' "$WORK/run.rec" || { echo "FAIL: no Start in the recording"; exit 1; }
end_state "pad only"
field() { grep -o "\"$1\": *[a-z0-9]*" "$WORK/end.json" | head -1 | sed 's/.*: *//'; }
[ "$(field GameMode)" = 0 ] && [ "$(field MenuScreen)" = 2 ] ||
    { echo "FAIL: the replay ended in mode $(field GameMode), screen $(field MenuScreen), not the hall of fame"; exit 1; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
still=$(differing "$SHOTS/pad_paused1.png" "$SHOTS/pad_paused2.png")
[ "$still" = 0 ] || { echo "FAIL: Start did not pause the game ($still pixels changed)"; exit 1; }
echo "ok: the pad alone went through help, a paused game and the hall of fame, and the replay agrees"
