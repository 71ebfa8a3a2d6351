#!/usr/bin/env bash
# Under a window manager, the window's shortcuts reach no screen that waits for a key: Alt+Enter pressed
# quickly and held for a second, either key let go first, and F12 held, on the intro, the main menu, the
# tutorial, the hall of fame and a refused password; Alt+F4 held on the intro. Each run is recorded; its
# replay, headless, tells the state the window's run ended in.
# usage: shortcut_keys_test.sh GAME GAME_DIR
set -u
GAME=$1 GAME_DIR=$2
. "$(dirname "$0")/xvfb_session.sh"
need openbox
WORK=$(mktemp -d)
start_x
openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null; stop_x' EXIT
sleep 1

# A key held for a few frames, so that the game's once-a-frame snapshots see it.
press() {
    for key in "$@"; do
        xdotool keydown "$key" sleep 0.08 keyup "$key"
        sleep 0.3
    done
}
shortcuts() {
    xdotool keydown alt keydown Return sleep 0.08 keyup Return keyup alt
    sleep 0.5
    xdotool keydown alt keydown Return sleep 0.08 keyup alt sleep 0.08 keyup Return
    sleep 0.5
    xdotool keydown alt keydown Return sleep 1 keyup Return sleep 0.1 keyup alt
    sleep 0.5
    xdotool keydown alt keydown Return sleep 1 keyup alt sleep 0.5 keyup Return
    sleep 0.5
    xdotool keydown F12 sleep 1 keyup F12
    sleep 0.5
}

# run NAME FIELD VALUE KEY... : the keys lead to a screen; after the shortcuts FIELD must read VALUE.
run() {
    local name=$1 field=$2 value=$3
    shift 3
    start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK" --record "$WORK/run.rec"
    xdotool windowfocus --sync "$WINDOW"
    press "$@"
    sleep 0.5
    shortcuts
    end_game || { echo "FAIL: $name: the game ended badly"; cat "$WORK/game.out"; exit 1; }
    end_state "$name"
    local got
    got=$(grep -o "\"$field\": *[^,}]*" "$WORK/end.json" | head -1 | sed 's/.*: *//')
    [ "$got" = "$value" ] || { echo "FAIL: $name: $field is $got after the shortcuts, not $value"; exit 1; }
    grep -q 'stream-play sounds/StartGame.ogg' "$WORK/audio.log" && [ "$name" != tutorial ] &&
        { echo "FAIL: $name: a game started"; exit 1; }
    echo "ok: $name"
}

run intro IntroShowing true
run "main menu" GameMode 0 space
run tutorial TutorialPending true space Return
run "hall of fame" MenuScreen 2 space Down Down Down Return
run "refused password" MenuScreen 1 space Down Down Return a Return
# Alt+F4 closes the window: the intro it leaves behind must still be showing.
start_game "$WORK/audio.log" --window --seed 1 --config-dir "$WORK" --record "$WORK/run.rec"
xdotool windowfocus --sync "$WINDOW"
xdotool keydown alt keydown F4 sleep 1 keyup F4 keyup alt
for _ in $(seq 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$GAME_PID" 2>/dev/null; then end_game; else wait "$GAME_PID"; GAME_PID=; fi
end_state Alt+F4
grep -q '"IntroShowing": *true' "$WORK/end.json" || { echo "FAIL: Alt+F4 left the intro"; exit 1; }
echo "ok: Alt+F4"
