#!/usr/bin/env bash
# The game's footprint in a real window beside two games of the genre in the same X server (Xvfb):
# Debian's xonix and KBounce. Per round: % of one core over SECONDS in the menu and in play (800 x 600
# window), in play full screen on a 1920 x 1080 screen, peak RSS, threads, and the start-up: launch ->
# window mapped -> first picture drawn. Menus side by side; play needs the focus, so each game plays in
# its turn within the round (a key is held for a tenth of a second, so that a frame sees it). Medians
# over ROUNDS, and the game's figures as ratios of the peers', so a loaded machine's noise mostly
# cancels. With WM set to a window manager's command (WM=openbox), each
# round also measures both in play full screen under that window manager.
# usage: [WM=openbox] bench/footprint.sh [ROUNDS=5] [SECONDS=20] [GAME=build/game/quillane]
set -u
ROUNDS=${1:-5}
SECONDS_=${2:-20}
GAME=$(realpath "${3:-$(dirname "$0")/../build/game/quillane}")
GAME_DIR=$(dirname "$GAME")
XONIX=/usr/games/xonix
KBOUNCE=/usr/games/kbounce
WM=${WM:-}
for tool in Xvfb xdotool xwininfo xwd "$XONIX" "$KBOUNCE" ${WM:+"${WM%% *}"}; do
    command -v "$tool" >/dev/null || { echo "footprint: $tool is not installed" >&2; exit 2; }
done
WORK=$(mktemp -d)
PIDS=()
XVFB_PID=
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}  # sound on: the mixer runs in real time
export XDG_RUNTIME_DIR=$WORK QT_QPA_PLATFORM=xcb

cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_x() {
    : >"$WORK/fd"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$WORK/fd" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do [ -s "$WORK/fd" ] && break; sleep 0.02; done
    export DISPLAY=":$(head -1 "$WORK/fd")"
    # Ready when it answers, not only when it has named its display.
    for _ in $(seq 200); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.02; done
    if [ "${2:-}" = wm ]; then
        $WM >/dev/null 2>&1 &
        PIDS+=("$!")
        sleep 1
    fi
}

stop_all() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    wait "${PIDS[@]}" 2>/dev/null
    PIDS=()
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# The viewable top-level window named $1 (an exact name), or nothing.
window_of() {
    xwininfo -root -children 2>/dev/null | awk -v n="\"$1\":" '$2 == n { print $1 }' | while read -r w; do
        xwininfo -id "$w" 2>/dev/null | grep -q 'IsViewable' && { echo "$w"; break; }
    done
}

# Bytes of the window's picture that are not black: 0 until something is drawn.
drawn_bytes() { xwd -id "$1" -silent 2>/dev/null | tail -c 200000 | tr -d '\000' | wc -c; }

# Starts a program (name $1, window name $2, then the command) and times it: sets LAST_PID, LAST_WIN,
# MAPPED_MS and DRAWN_MS (from the launch).
launch() {
    local name=$1 title=$2
    shift 2
    local t0 w=""
    t0=$(now_ms)
    "$@" >"$WORK/$name.out" 2>&1 &
    LAST_PID=$!
    PIDS+=("$LAST_PID")
    for _ in $(seq 2000); do
        w=$(window_of "$title")
        [ -n "$w" ] && break
        sleep 0.002
    done
    MAPPED_MS=$(($(now_ms) - t0))
    for _ in $(seq 2000); do
        [ "$(drawn_bytes "$w")" -gt 1000 ] && break
        sleep 0.002
    done
    DRAWN_MS=$(($(now_ms) - t0))
    LAST_WIN=$w
}

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# % of one core each of the given processes used over SECONDS_, measured side by side.
measure() {
    local before=() p i=0 hz
    hz=$(getconf CLK_TCK)
    for p in "$@"; do before+=("$(ticks "$p")"); done
    sleep "$SECONDS_"
    for p in "$@"; do
        awk -v a="${before[$i]}" -v b="$(ticks "$p")" -v s="$SECONDS_" -v hz="$hz" \
            'BEGIN { printf "%.2f ", (b - a) * 100 / hz / s }'
        i=$((i + 1))
    done
    echo
}

status_of() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

quillane() { exec env -C "$GAME_DIR" "$GAME" --config-dir "$WORK/q" --seed 1 "$@"; }

mkdir -p "$WORK/q"
printf '%s\n' "round xonix_menu kbounce_menu quillane_menu xonix_play kbounce_play quillane_play" \
    "kbounce_full quillane_full kbounce_fullwm quillane_fullwm xonix_rss kbounce_rss quillane_rss xonix_thr kbounce_thr quillane_thr" \
    "xonix_map xonix_draw kbounce_map kbounce_draw quillane_map quillane_draw" | tr '\n' ' ' >"$WORK/rows"
echo >>"$WORK/rows"
for r in $(seq "$ROUNDS"); do
    # In a window: the three side by side on one wide screen, the game in the middle with the focus
    # (a game that loses it stops, as KBounce pauses).
    start_x 2720x1080
    launch xonix xonix "$XONIX"
    X_PID=$LAST_PID X_MAP=$MAPPED_MS X_DRAW=$DRAWN_MS
    launch kbounce KBounce "$KBOUNCE"
    K_PID=$LAST_PID K_WIN=$LAST_WIN K_MAP=$MAPPED_MS K_DRAW=$DRAWN_MS
    xdotool windowsize --sync "$K_WIN" 800 600 windowmove --sync "$K_WIN" 1920 0 2>/dev/null
    launch quillane Quillane quillane --window
    Q_PID=$LAST_PID Q_WIN=$LAST_WIN Q_MAP=$MAPPED_MS Q_DRAW=$DRAWN_MS
    xdotool windowfocus --sync "$Q_WIN" 2>/dev/null
    sleep 3
    read -r xm km qm < <(measure "$X_PID" "$K_PID" "$Q_PID")
    # Play: level 1 in the game, its help panel closed (xonix plays from its start) ...
    kill "$Q_PID"
    wait "$Q_PID" 2>/dev/null
    launch quillane Quillane quillane --window --warp 1
    Q_PID=$LAST_PID Q_WIN=$LAST_WIN
    xdotool windowfocus --sync "$Q_WIN" sleep 2.5 keydown space sleep 0.1 keyup space 2>/dev/null
    sleep 3
    [ -n "${SHOT:-}" ] && xwd -root -silent >"$SHOT.play.xwd"
    read -r xp qp < <(measure "$X_PID" "$Q_PID")
    q_rss=$(status_of "$Q_PID" VmHWM) q_thr=$(status_of "$Q_PID" Threads)
    # ... then a new game in KBounce, which has the focus in its turn.
    xdotool windowfocus --sync "$K_WIN" key ctrl+n sleep 0.3 mousemove --window "$K_WIN" 400 300 click 1 \
        mousemove 10 1070 2>/dev/null
    sleep 1
    [ -n "${SHOT:-}" ] && xwd -root -silent >"$SHOT.kplay.xwd"
    read -r kp < <(measure "$K_PID")
    x_rss=$(status_of "$X_PID" VmHWM) k_rss=$(status_of "$K_PID" VmHWM)
    x_thr=$(status_of "$X_PID" Threads) k_thr=$(status_of "$K_PID" Threads)
    stop_all
    # Full screen on a 1920 x 1080 screen, one after the other: KBounce's window made as large as the
    # screen. Without a window manager, and with one when WM is set.
    qf=- kf=- qfw=- kfw=- q_rss_full=0
    for wm in "" ${WM:+wm}; do
        start_x 1920x1080 "$wm"
        launch quillane Quillane quillane --warp 1
        Q_PID=$LAST_PID Q_WIN=$LAST_WIN
        # A window manager gives the focus on request only.
        focus=windowfocus
        [ -n "$wm" ] && focus=windowactivate
        xdotool $focus --sync "$Q_WIN" sleep 2.5 keydown space sleep 0.1 keyup space 2>/dev/null
        sleep 3
        [ -n "${SHOT:-}" ] && xwd -root -silent >"$SHOT.full$wm.xwd"
        read -r q < <(measure "$Q_PID")
        rss=$(status_of "$Q_PID" VmHWM)
        [ "$rss" -gt "$q_rss_full" ] 2>/dev/null && q_rss_full=$rss
        stop_all
        start_x 1920x1080 "$wm"
        launch kbounce KBounce "$KBOUNCE"
        K_PID=$LAST_PID K_WIN=$LAST_WIN
        xdotool windowsize --sync "$K_WIN" 1920 1080 2>/dev/null
        xdotool $focus --sync "$K_WIN" key ctrl+n sleep 0.3 mousemove --window "$K_WIN" 900 500 click 1 \
            mousemove 10 1070 2>/dev/null
        sleep 1
        [ -n "${SHOT:-}" ] && xwd -root -silent >"$SHOT.kfull$wm.xwd"
        read -r k < <(measure "$K_PID")
        stop_all
        if [ -z "$wm" ]; then qf=$q kf=$k; else qfw=$q kfw=$k; fi
    done
    [ "$q_rss_full" -gt "$q_rss" ] 2>/dev/null && q_rss=$q_rss_full
    echo "$r $xm $km $qm $xp $kp $qp $kf $qf $kfw $qfw $((x_rss / 1024)) $((k_rss / 1024)) $((q_rss / 1024))" \
        "$x_thr $k_thr $q_thr $X_MAP $X_DRAW $K_MAP $K_DRAW $Q_MAP $Q_DRAW" >>"$WORK/rows"
    echo "round $r: $(tail -1 "$WORK/rows")" >&2
done

echo "Rounds (CPU in % of one core over ${SECONDS_} s; RSS in MB; start-up in ms from the launch):"
column -t "$WORK/rows"
# Medians of every column, then the table.
awk '
NR == 1 { for (i = 2; i <= NF; ++i) name[i] = $i; n = NF; next }
{ for (i = 2; i <= NF; ++i) v[i, NR - 1] = $i; rows = NR - 1 }
END {
    for (i = 2; i <= n; ++i) {
        for (a = 1; a <= rows; ++a) s[a] = v[i, a] + 0
        for (a = 1; a <= rows; ++a) for (b = a + 1; b <= rows; ++b) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
        m[name[i]] = rows % 2 ? s[(rows + 1) / 2] : (s[rows / 2] + s[rows / 2 + 1]) / 2
        lo[name[i]] = s[1]; hi[name[i]] = s[rows]
    }
    printf "\nMedians of %d rounds (min-max):\n", rows
    printf "| | menu, 800x600 window | play, 800x600 window | play, full screen 1920x1080 | full screen, window manager | peak RSS | threads | launch -> mapped -> first frame |\n"
    printf "|---|---|---|---|---|---|---|---|\n"
    split("xonix kbounce quillane", who, " ")
    for (k = 1; k <= 3; ++k) {
        w = who[k]
        full = w == "xonix" ? "-" : sprintf("%.2f %% (%.2f-%.2f)", m[w "_full"], lo[w "_full"], hi[w "_full"])
        fullwm = w == "xonix" || !wm ? "-" : sprintf("%.2f %% (%.2f-%.2f)", m[w "_fullwm"], lo[w "_fullwm"], hi[w "_fullwm"])
        printf "| %s | %.2f %% (%.2f-%.2f) | %.2f %% (%.2f-%.2f) | %s | %s | %d MB | %d | %d -> %d ms (%d-%d) |\n", w,
            m[w "_menu"], lo[w "_menu"], hi[w "_menu"], m[w "_play"], lo[w "_play"], hi[w "_play"], full, fullwm,
            m[w "_rss"], m[w "_thr"], m[w "_map"], m[w "_draw"], lo[w "_draw"], hi[w "_draw"]
    }

    printf "\nQuillane / KBounce: menu %.2f, play %.2f, full screen %.2f%s; Quillane / xonix: menu %.2f, play %.2f\n",
        m["quillane_menu"] / (m["kbounce_menu"] ? m["kbounce_menu"] : 0.01),
        m["quillane_play"] / (m["kbounce_play"] ? m["kbounce_play"] : 0.01),
        m["quillane_full"] / (m["kbounce_full"] ? m["kbounce_full"] : 0.01),
        wm ? sprintf(", full screen with a window manager %.2f", m["quillane_fullwm"] / (m["kbounce_fullwm"] ? m["kbounce_fullwm"] : 0.01)) : "",
        m["quillane_menu"] / (m["xonix_menu"] ? m["xonix_menu"] : 0.01),
        m["quillane_play"] / (m["xonix_play"] ? m["xonix_play"] : 0.01)
}' wm="$WM" "$WORK/rows"
