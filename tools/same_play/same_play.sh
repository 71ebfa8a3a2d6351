#!/usr/bin/env bash
# Shows that two builds of the game play the same: seeded random play (menus, games from several
# levels, typed names and passwords) is recorded with the first build, with a state dump and a
# screenshot every 500 frames; the second build plays each recording back and must write the same
# dumps and pictures, byte for byte. Use it before and after a change that must not change behaviour.
#
#   tools/same_play/same_play.sh OLD_GAME NEW_GAME SCRIPT_TOOL [RUNS=12] [FRAMES=6000]
#
# OLD_GAME and NEW_GAME are game binaries in built game folders (build/game/quillane); SCRIPT_TOOL is
# the soak's script writer (build/tests/quillane_soak_script). Exits 1 at the first difference.
set -euo pipefail
shopt -s nullglob
old=$(realpath "$1") new=$(realpath "$2") tool=$(realpath "$3") runs=${4:-12} frames=${5:-6000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
warps=(0 1 5 12 18 25 30 36 42 48 50 7)
compared=0

# Plays one build in a copy of its own folder, so game.ini starts the same for both.
play() {
    local game=$1 out=$2
    shift 2
    rm -rf "$out" && mkdir -p "$out/run"
    for entry in "$(dirname "$game")"/*; do
        case "$(basename "$entry")" in quillane | game.ini | Debug.txt) ;; *) ln -s "$entry" "$out/run/" ;; esac
    done
    cp "$(dirname "$game")/game.ini" "$out/run/" 2>/dev/null || true
    (cd "$out/run" && exec "$game" --headless --config-dir "$out" "$@") >"$out/stdout" 2>"$out/stderr"
}

for k in $(seq 1 "$runs"); do
    # Input and observation: the observation alone serves the replay.
    "$tool" "$k" "$frames" STATE | awk '$2 == "state" { $3 = "state" $1 ".json" } { print }' \
        >"$work/input$k.txt"
    awk '$2 == "state" { print; print $1, "screenshot", "shot" $1 ".bmp" }' "$work/input$k.txt" \
        >"$work/look$k.txt"
    cat "$work/look$k.txt" >>"$work/input$k.txt"
    warp=${warps[$((k % ${#warps[@]}))]}
    args=(--seed "$k" --frames "$frames")
    [ "$warp" -gt 0 ] && args+=(--warp "$warp")
    play "$old" "$work/old$k" "${args[@]}" --script "$work/input$k.txt" --record "$work/rec$k.txt"
    play "$new" "$work/new$k" --replay "$work/rec$k.txt" --script "$work/look$k.txt" --frames "$frames"
    n=0
    for f in "$work/old$k/run"/state*.json "$work/old$k/run"/shot*.bmp; do
        name=$(basename "$f")
        if ! cmp -s "$f" "$work/new$k/run/$name"; then
            echo "same_play: run $k (${args[*]}): $name differs" >&2
            exit 1
        fi
        n=$((n + 1))
    done
    if [ "$n" -eq 0 ]; then
        echo "run $k (${args[*]}): left the game before its first dump"
    else
        echo "run $k (${args[*]}): $n dumps and pictures the same"
        compared=$((compared + n))
    fi
done
[ "$compared" -gt 0 ] || { echo "same_play: no run wrote anything to compare" >&2; exit 1; }
echo "same_play: $compared dumps and pictures the same in $runs runs"
