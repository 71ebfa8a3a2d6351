#!/usr/bin/env bash
# Keys tapped quicker than a frame, as on-screen and synthetic keyboards do, each press and release sent
# together: a tap leaves the intro, three taps of Down (past the pack choice) and one of Return open the
# hall of fame. The run is recorded; its replay, headless, must end on the same screen.
# usage: key_taps_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
WORK=$(mktemp -d)
start_x
start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK" --record "$WORK/run.rec"
xdotool windowfocus --sync "$WINDOW"
for key in space Down Down Down Return; do
    xdotool key --delay 0 "$key"
    sleep 0.3
done
sleep 0.3
end_game || { echo "FAIL: the game ended badly"; cat "$WORK/game.out"; exit 1; }
grep -q 'sample-play sounds/MenuMove.ogg' "$WORK/audio.log" ||
    { echo "FAIL: no tap of Down moved the menu"; exit 1; }

end_state taps
grep -q '"MenuScreen": *2' "$WORK/end.json" ||
    { echo "FAIL: the taps did not lead to the hall of fame"; grep -o '"MenuScreen": *[0-9]*' "$WORK/end.json"
      exit 1; }
echo "ok: taps shorter than a frame, recorded and replayed"
