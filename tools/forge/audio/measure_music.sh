#!/usr/bin/env bash
# Prints the mix figures of the built music: length, peak, loudness, the share of energy below 150 Hz
# and above 2 kHz, and the correlation of left and right. Needs sox.
#   tools/forge/audio/measure_music.sh [music folder, default build/game/music]
set -euo pipefail
dir=${1:-build/game/music}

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

printf "%-10s %8s %8s %9s %8s %8s %7s\n" track seconds peak_dB loud_dB "<150Hz%" ">2kHz%" "L/R"
for f in "$dir"/*.ogg; do
    name=$(basename "$f" .ogg)
    seconds=$(soxi -D "$f")
    peak=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    # Loudness: the broadcast weighting roughly (a 38 Hz high-pass, +4 dB shelf from 1.7 kHz).
    loud_ms=$(mean_square "$f" highpass 38 0.5q treble 4 1681 0.7q)
    total=$(mean_square "$f")
    low=$(mean_square "$f" sinc -n 32767 -150)
    high=$(mean_square "$f" sinc -n 32767 2000)
    l=$(channel_ms "$f" 1)
    r=$(channel_ms "$f" 2)
    d=$(channel_ms "$f" d)
    awk -v n="$name" -v s="$seconds" -v p="$peak" -v lm="$loud_ms" -v t="$total" -v lo="$low" \
        -v hi="$high" -v l="$l" -v r="$r" -v d="$d" 'BEGIN {
        corr = (l + r - d) / (2 * sqrt(l * r));
        printf "%-10s %8.1f %8.2f %9.2f %8.1f %8.1f %7.2f\n", n, s, p, 10 * log(lm) / log(10),
               100 * lo / t, 100 * hi / t, corr }'
done
