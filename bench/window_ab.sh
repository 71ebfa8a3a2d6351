#!/usr/bin/env bash
# Two builds of the game side by side, each in an 800 x 600 window on its own X server (Xvfb), at the
# same moment: the processor time each uses over SECONDS, in % of one core, and their ratio. Both run
# at once, so a busy machine slows both and the ratio holds where single figures wander. The time is
# read from the kernel's per-thread run time in nanoseconds (every thread, the mixer's included).
# MODE: intro (the still first screen), play (level 1, its help panel closed) or menu (the main menu).
# usage: bench/window_ab.sh OLD_GAME NEW_GAME [ROUNDS=3] [SECONDS=20] [MODE=play]
set -u
OLD=$(realpath "$1")
NEW=$(realpath "$2")
ROUNDS=${3:-3}
SECONDS_=${4:-20}
MODE=${5:-play}
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "window_ab: $tool is not installed" >&2; exit 2; }
done
WORK=$(mktemp -d)
PIDS=()
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}  # sound on: the mixer runs in real time

cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# Starts an X server; sets DISPLAY_NUMBER.
start_x() {
    local fd=$WORK/fd.$1
    : >"$fd"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
    PIDS+=("$!")
    for _ in $(seq 200); do [ -s "$fd" ] && break; sleep 0.02; done
    DISPLAY_NUMBER=$(head -1 "$fd")
    for _ in $(seq 200); do DISPLAY=:$DISPLAY_NUMBER xwininfo -root >/dev/null 2>&1 && break; sleep 0.02; done
}

# Run time of every thread of process $1, in nanoseconds.
run_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }

args=(--window --seed 1)
[ "$MODE" = play ] && args+=(--warp 1)
ratios=()
for r in $(seq "$ROUNDS"); do
    games=() displays=()
    for which in old new; do
        game=$OLD
        [ $which = new ] && game=$NEW
        start_x $which
        d=$DISPLAY_NUMBER
        mkdir -p "$WORK/$which.$r"
        DISPLAY=:$d env -C "$(dirname "$game")" "$game" --config-dir "$WORK/$which.$r" "${args[@]}" >/dev/null 2>&1 &
        PIDS+=("$!")
        games+=("$!")
        displays+=("$d")
    done
    sleep 2
    keys=()
    for d in "${displays[@]}"; do
        w=$(DISPLAY=:$d xdotool search --name '^Quillane$' | head -1)
        case $MODE in
            intro) DISPLAY=:$d xdotool windowfocus --sync "$w" & ;;
            *) DISPLAY=:$d xdotool windowfocus --sync "$w" sleep 1.5 keydown space sleep 0.1 keyup space & ;;
        esac
        keys+=("$!")
    done
    wait "${keys[@]}" 2>/dev/null
    sleep 4
    a0=$(run_ns "${games[0]}") b0=$(run_ns "${games[1]}")
    sleep "$SECONDS_"
    a1=$(run_ns "${games[0]}") b1=$(run_ns "${games[1]}")
    line=$(awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v s="$SECONDS_" -v r="$r" \
        'BEGIN { printf "round %d: old %.3f %%  new %.3f %%  new/old %.3f", r, a / s / 1e7, b / s / 1e7, b / a }')
    echo "$line"
    ratios+=("${line##* }")
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    wait "${PIDS[@]}" 2>/dev/null
    PIDS=()
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END {
    printf "median new/old over %d rounds: %.3f\n", NR, NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
