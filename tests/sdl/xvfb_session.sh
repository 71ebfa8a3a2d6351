# Sourced by the window tests: a private X server for one test, and the game started in it.
# Exit status 77 tells CTest the test was skipped (no X server or tools on this machine).

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

# Starts Xvfb on a free display of the given size (default 1024x768) and exports DISPLAY.
start_x() {
    need Xvfb xdotool
    local size=${1:-1024x768}
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.05
    done
    [ -s "$fd_file" ] || { echo "skipped: Xvfb did not start"; kill "$XVFB_PID" 2>/dev/null; exit 77; }
    export DISPLAY=":$(head -1 "$fd_file")"
    rm -f "$fd_file"
    trap stop_x EXIT
}

stop_x() {
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    [ -n "${WORK:-}" ] && rm -rf "$WORK"
}

# Starts the game (GAME = the binary, run in GAME_DIR) in the background with the audio log at $1 and
# the further options; waits until its window is up and start-up has ended (the menu music starts).
# Sets GAME_PID and WINDOW.
start_game() {
    local log=$1
    shift
    rm -f "$log"
    (cd "$GAME_DIR" && SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} exec "$GAME" --audio-log "$log" "$@") \
        >"$WORK/game.out" 2>&1 &
    GAME_PID=$!
    WINDOW=$(timeout 20 xdotool search --sync --name '^Quillane$' | head -1)
    [ -n "$WINDOW" ] || { echo "FAIL: no window"; cat "$WORK/game.out"; exit 1; }
    for _ in $(seq 200); do
        grep -q 'stream-play music/menu.ogg' "$log" 2>/dev/null && break
        sleep 0.05
    done
    grep -q 'stream-play music/menu.ogg' "$log" || { echo "FAIL: start-up did not end"; exit 1; }
    sleep 0.3
}

# Ends the game as a window manager's close would (SDL turns SIGTERM into a quit) and waits for it.
end_game() {
    kill -TERM "$GAME_PID"
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=
    return $status
}

# The state the run recorded in $WORK/run.rec ended in, from its replay, headless, into $WORK/end.json.
# $1 names the run in a failure.
end_state() {
    local last
    last=$(awk '$1 == "end" { print $2 }' "$WORK/run.rec")
    [ -n "$last" ] || { echo "FAIL: $1: the recording has no end"; exit 1; }
    echo "$((last - 1)) state $WORK/end.json" >"$WORK/end.txt"
    (cd "$GAME_DIR" && "$GAME" --headless --replay "$WORK/run.rec" --script "$WORK/end.txt" \
        --config-dir "$WORK/replay") >"$WORK/replay.out" 2>&1 ||
        { echo "FAIL: $1: the replay did not run"; cat "$WORK/replay.out"; exit 1; }
}

# Gives the focus to another window and back to the game's, then photographs the game twice, 0.7 s
# apart, as DIR/back1.png and DIR/back2.png.
focus_away_and_back() {
    local dir=$1 other other_pid
    xmessage -geometry +930+700 other &
    other_pid=$!
    other=$(timeout 10 xdotool search --sync --class Xmessage | head -1)
    [ -n "$other" ] || { echo "FAIL: no second window"; kill "$other_pid" 2>/dev/null; exit 1; }
    xdotool windowfocus --sync "$other"
    sleep 0.5
    xdotool windowfocus --sync "$WINDOW"
    sleep 0.5
    import -window "$WINDOW" "$dir/back1.png"
    sleep 0.7
    import -window "$WINDOW" "$dir/back2.png"
    kill "$other_pid" 2>/dev/null
}
