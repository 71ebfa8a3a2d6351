#!/usr/bin/env bash
# Prints the mix figures of the built music: length, sample peak, true peak and integrated loudness
# (EBU R128, from ffmpeg's ebur128), the share of energy below 150 Hz and above 2 kHz, the energy above
# 6 kHz against 2-6 kHz, the correlation of left and right, and the tempo and key its score names.
# Needs sox and ffmpeg.
#   tools/forge/audio/measure_music.sh [music folder, default build/game/music] [score folder]
set -euo pipefail
dir=${1:-build/game/music}
scores=${2:-$(dirname "$0")/../../../content/music}

# Mean square (linear) of a file after the given sox effects, over both channels.
mean_square() {
    local f=$1; shift
    local db
    db=$(sox "$f" -n "$@" stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    awk -v d="$db" 'BEGIN { printf "%.12g", 10 ^ (d / 10) }'
}

# Mean square of one channel (1 or 2) or of left minus right (d).
channel_ms() {
    local f=$1 which=$2
    case "$which" in
        d) mean_square "$f" remix 1,2v-1 ;;
        *) mean_square "$f" remix "$which" ;;
    esac
}

printf "%-8s %7s %7s %7s %7s %7s %7s %8s %6s %5s  %s\n" track seconds peak_dB tpk_dB LUFS "<150Hz%" \
    ">2kHz%" "6k-2/6k" "L/R" bpm key
for f in "$dir"/*.ogg; do
    name=$(basename "$f" .ogg)
    seconds=$(soxi -D "$f")
    peak=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    r128=$(ffmpeg -nostats -hide_banner -i "$f" -filter_complex ebur128=peak=true -f null - 2>&1 |
           awk '/Integrated loudness:/ {s = 1} s && /I:/ {i = $2} /True peak:/ {t = 1} t && /Peak:/ {p = $2}
                END {print i, p}')
    total=$(mean_square "$f")
    low=$(mean_square "$f" sinc -n 32767 -150)
    high=$(mean_square "$f" sinc -n 32767 2000)
    mid=$(mean_square "$f" sinc -n 32767 2000-6000)
    top=$(mean_square "$f" sinc -n 32767 6000)
    l=$(channel_ms "$f" 1)
    r=$(channel_ms "$f" 2)
    d=$(channel_ms "$f" d)
    score="$scores/$name.score"
    bpm=$(awk '$1 == "tempo" {print $2}' "$score" 2>/dev/null)
    key=$(awk '$1 == "key" {print $2, $3}' "$score" 2>/dev/null)
    awk -v n="$name" -v s="$seconds" -v p="$peak" -v r="$r128" -v t="$total" -v lo="$low" -v hi="$high" \
        -v mi="$mid" -v to="$top" -v l="$l" -v rr="$r" -v d="$d" -v b="${bpm:-?}" -v k="${key:-?}" 'BEGIN {
        split(r, e, " ");
        corr = (l + rr - d) / (2 * sqrt(l * rr));
        printf "%-8s %7.1f %7.2f %7.2f %7.1f %7.1f %7.1f %8.1f %6.2f %5s  %s\n", n, s, p, e[2], e[1],
               100 * lo / t, 100 * hi / t, 10 * log(to / mi) / log(10), corr, b, k }'
done
