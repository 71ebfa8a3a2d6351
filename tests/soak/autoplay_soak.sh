#!/usr/bin/env bash
# The autoplayer's soak: whole games played the way players play, from the first level and from the
# middle of the game. Every game must end as a game ends (won or lost, never cut off by the frame
# limit), the games together must win every level from 1 to 50, nothing may fail under the
# sanitizers, and memory must stay flat over each run of games.
#
#   autoplay_soak.sh AUTOPLAY GAME_DATA_DIR WORK_DIR
set -euo pipefail
tool=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
# A small quarantine: the planner frees many small blocks, and a large one would fill through the run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:quarantine_size_mb=1"

won_to=0 from_mid_won_from=99
for from in 1 26; do
    out="$work/games-from-$from.jsonl"
    "$tool" --games --levels "$from" --seeds 1 --frames 1000000 --data "$data" > "$out" 2> "$work/err-$from.txt" &
    pid=$!
    samples=()
    while kill -0 "$pid" 2>/dev/null; do
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$rss" ] && samples+=("$rss")
        sleep 0.2
    done
    if ! wait "$pid"; then
        echo "autoplay soak: the games from level $from failed:" >&2
        tail -30 "$work/err-$from.txt" >&2
        exit 1
    fi
    n=${#samples[@]}
    if [ "$n" -ge 9 ]; then
        mid=0 late=0
        for ((i = n / 3; i < 2 * n / 3; i++)); do [ "${samples[$i]}" -gt "$mid" ] && mid=${samples[$i]}; done
        for ((i = 2 * n / 3; i < n; i++)); do [ "${samples[$i]}" -gt "$late" ] && late=${samples[$i]}; done
        if [ $((late - mid)) -gt $((mid / 20 + 4096)) ]; then
            echo "autoplay soak: the games from level $from grew from $mid kB to $late kB" >&2
            exit 1
        fi
    fi
    games=0
    while read -r line; do
        games=$((games + 1))
        end=$(grep -o '"end": "[a-z ]*"' <<< "$line" | cut -d'"' -f4)
        last=$(grep -o '"last_level": [0-9]*' <<< "$line" | grep -o '[0-9]*$')
        case "$end" in
            won) reached=50 ;;
            "game over") reached=$((last - 1)) ;;
            *) echo "autoplay soak: a game did not end: $line" >&2; exit 1 ;;
        esac
        if [ "$from" -eq 1 ] && [ "$reached" -gt "$won_to" ]; then won_to=$reached; fi
        if [ "$from" -gt 1 ] && [ "$reached" -eq 50 ]; then from_mid_won_from=$from; fi
        echo "autoplay soak: $line"
    done < "$out"
    [ "$games" -eq 1 ] || { echo "autoplay soak: $games games from level $from, not 1" >&2; exit 1; }
done
# The games from level 1 won up to won_to; a game from the middle won to the end.
if [ "$won_to" -lt 50 ] && [ "$((won_to + 1))" -lt "$from_mid_won_from" ]; then
    echo "autoplay soak: levels $((won_to + 1)) to 50 were never won by whole-game play" >&2
    exit 1
fi
echo "autoplay soak: every level from 1 to 50 won in whole games"
