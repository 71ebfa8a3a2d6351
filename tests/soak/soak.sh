#!/usr/bin/env bash
# The soak: seeded random play through menus and games, segment after segment, until enough frames have
# run. Every segment must end cleanly (a sanitizer report fails it), memory must stay flat once the
# first level is under way, and game.ini must still hold the names and scores the play entered.
#
#   soak.sh GAME_BINARY SCRIPT_TOOL GAME_DATA_DIR WORK_DIR TOTAL_FRAMES [SHARD SHARDS]
#
# With SHARD and SHARDS, this run plays segments SHARD, SHARD + SHARDS, SHARD + 2 SHARDS, ... until
# TOTAL_FRAMES / SHARDS frames: the shards together play the segments of the whole soak, side by side.
# Which shard's play ends a game or enters a name is down to its seeds and the levels, so those checks
# are made over all of them:
#
#   soak.sh --entered-names WORK_DIR...   some game.ini keeps a score of the play and a name it entered
set -euo pipefail
if [ "${1:-}" = "--entered-names" ]; then
    shift
    entered=0 scored=0
    for work in "$@"; do
        n=$(grep '^Name[1-9]=' "$work/game.ini" | grep -vc '=Noname' || true)
        entered=$((entered + n))
        n=$(grep -c '^Scores[1-9]=[1-9]' "$work/game.ini" || true)
        scored=$((scored + n))
    done
    [ "$scored" -ge 1 ] || { echo "soak: no game.ini in $* kept a score of the play" >&2; exit 1; }
    [ "$entered" -ge 1 ] || { echo "soak: no entered name survived in $*" >&2; exit 1; }
    echo "soak: $scored scores and $entered entered names kept"
    exit 0
fi
game=$1 tool=$2 data=$3 work=$4 total=$5 shard=${6:-1} shards=${7:-1}
total=$((total / shards))
segment_frames=20000
rm -rf "$work" && mkdir -p "$work/run"
for entry in "$data"/*; do
    case "$(basename "$entry")" in quillane|game.ini|Debug.txt) ;; *) ln -s "$entry" "$work/run/" ;; esac
done
# A small quarantine, as in the autoplayer's soak: the editor's proof plays a whole headless game for
# each seed, and a large quarantine would hold the freed games' surfaces as if they were still in use.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:quarantine_size_mb=1"
warps=(1 6 12 18 25 30 36 42 48 50)
# The fixed route that wins level 1 for seeds 1 to 25 (see the whole-level test).
route=$'40 down Down\n212 down Right\n212 up Down\n287 down Up\n287 up Right\n300 up Up\n560 tap Space\n'

done_frames=0 k=$((shard - shards)) segments=0 worst_growth=0 peak_all=0
while [ "$done_frames" -lt "$total" ]; do
    k=$((k + shards)) segments=$((segments + 1))
    state="$work/seg$k.json" script="$work/seg$k.txt" args=(--headless --seed "$k")
    if [ $((k % 4)) -eq 1 ] && [ "$k" -le 25 ]; then
        args+=(--warp 1)
        { printf '%s' "$route"; "$tool" "$k" "$segment_frames" "$state" 600; } > "$script"
    elif [ $((k % 4)) -ne 0 ]; then
        args+=(--warp "${warps[$((k % 10))]}")
        "$tool" "$k" "$segment_frames" "$state" > "$script"
    else
        "$tool" "$k" "$segment_frames" "$state" > "$script"
    fi
    ( cd "$work/run" && exec "$game" "${args[@]}" --frames "$segment_frames" --script "$script" \
          --config-dir "$work" ) 2> "$work/seg$k.err" &
    pid=$!
    samples=()
    while kill -0 "$pid" 2>/dev/null; do
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$rss" ] && samples+=("$rss")
        sleep 0.1
    done
    if ! wait "$pid"; then
        echo "soak: segment $k (${args[*]}) failed:" >&2
        tail -30 "$work/seg$k.err" >&2
        exit 1
    fi
    frames=$(grep -o '"FrameCounter": [0-9]*' "$state" 2>/dev/null | grep -o '[0-9]*$' || echo 0)
    done_frames=$((done_frames + frames))
    # Flat memory: the peak of the segment's last third against the peak of its middle third.
    n=${#samples[@]}
    if [ "$n" -ge 9 ]; then
        mid=0 late=0
        for ((i = n / 3; i < 2 * n / 3; i++)); do [ "${samples[$i]}" -gt "$mid" ] && mid=${samples[$i]}; done
        for ((i = 2 * n / 3; i < n; i++)); do [ "${samples[$i]}" -gt "$late" ] && late=${samples[$i]}; done
        growth=$((late - mid))
        [ "$growth" -gt "$worst_growth" ] && worst_growth=$growth
        [ "$late" -gt "$peak_all" ] && peak_all=$late
        if [ "$growth" -gt $((mid / 20 + 4096)) ]; then
            echo "soak: segment $k grew from $mid kB to $late kB" >&2
            exit 1
        fi
    fi
    echo "soak: segment $k: $frames frames (${args[*]}), total $done_frames"
done
ini="$work/game.ini"
grep -q '^\[High Scores\]' "$ini" || { echo "soak: game.ini lost its high scores" >&2; exit 1; }
# Each pack played keeps a hall of fame of its own, nine names in each.
halls=$(awk '/^\[/ { if (n) print s ": " n; s = $0; n = 0 } /^Name[1-9]=/ { n++ } END { if (n) print s ": " n }' "$ini")
bad=$(printf '%s\n' "$halls" | grep -v ': 9$' || true)
[ -z "$bad" ] || { echo "soak: game.ini holds a hall of fame of other than 9 names: $bad" >&2; exit 1; }
scored=$(grep -c '^Scores[1-9]=[1-9]' "$ini" || true)
echo "soak: $done_frames frames in $segments segments; peak memory ${peak_all} kB; worst growth ${worst_growth} kB;" \
     "$scored scores kept"
