# The same seeds and scripts on Linux and on another build of the game: every state dump, screenshot,
# audio log and saved game.ini must be byte for byte the same, and a Linux recording must play back the
# same. Sourced by the platforms' compare scripts after they set linux (the Linux game folder), tool (the
# soak's script tool), work (an empty folder, the Linux outputs go under work/linux), other_home (the
# other build's outputs go under other_home/out), other_name, and define other_path PATH (PATH as the
# other program names it) and other_run ARGS... (the other program, run with ARGS).

runs=()
# A won level: the two cuts of the whole-level route, the won phase and the next level's opening.
won() {
    local out=$1
    printf '40 down Down\n212 down Right\n212 up Down\n287 down Up\n287 up Right\n300 up Up\n560 tap Space\n'
    for f in $(seq 0 20 700); do printf '%d state %s/state-%04d.json\n' "$f" "$out" "$f"; done
    for f in 45 200 290 495 520 600 700; do printf '%d screenshot %s/shot-%04d.bmp\n' "$f" "$out" "$f"; done
    printf '495 screenshot %s/won.png\n700 quit\n' "$out"
}
runs+=("won-level|--seed 3 --warp 1|won")
# A lost game: three times into the train's own track, game over, a name in the hall of fame.
lost() {
    local out=$1 base
    printf '30 tap Space\n'
    for base in 60 330 600; do
        printf '%d down Down\n%d up Down\n%d down Right\n%d up Right\n%d down Up\n%d up Up\n%d down Left\n%d up Left\n' \
            $base $((base + 40)) $((base + 40)) $((base + 70)) $((base + 70)) $((base + 90)) $((base + 90)) $((base + 130))
    done
    printf '905 tap Space\n920 type ann\n925 tap Return\n980 tap Space\n'
    for f in $(seq 0 30 1000); do printf '%d state %s/state-%04d.json\n' "$f" "$out" "$f"; done
    for f in 100 400 900 915 990; do printf '%d screenshot %s/shot-%04d.bmp\n' "$f" "$out" "$f"; done
    printf '1000 quit\n'
}
runs+=("lost-game|--seed 4 --warp 1|lost")
# Seeded random play (the soak's) through menus and later levels, where every kind of monster runs.
random_play() {
    local out=$1 seed=$2 frames=6000
    "$tool" "$seed" "$frames" @STATE@ | awk -v out="$out" '
        $2 == "state" { printf "%d state %s/state-%05d.json\n", $1, out, $1; next }
        { print }'
    for f in $(seq 999 1000 "$frames"); do printf '%d screenshot %s/shot-%05d.bmp\n' "$f" "$out" "$f"; done
}
for play in "1|" "2|--warp 12" "3|--warp 24" "5|--warp 37" "6|--warp 50" "9|--warp 44" "11|--warp 6" "14|--warp 30"; do
    seed=${play%%|*} warp=${play#*|}
    runs+=("random-$seed|--seed $seed $warp --frames 6000|random_play $seed")
done

total_files=0 total_frames=0
for run in "${runs[@]}"; do
    IFS='|' read -r name args generator <<<"$run"
    linux_out="$work/linux/$name" other_out="$other_home/out/$name"
    mkdir -p "$linux_out" "$other_out"
    read -r make_script script_args <<<"$generator"
    # shellcheck disable=SC2086
    "$make_script" "$linux_out" $script_args >"$linux_out.txt"
    sed "s|$linux_out|$(other_path "$other_out")|" "$linux_out.txt" >"$other_out.txt"
    # shellcheck disable=SC2086
    (cd "$work" && "$linux/quillane" --headless $args --script "$linux_out.txt" --config-dir "$linux_out" \
        --audio-log "$linux_out/audio.log" >"$linux_out.stdout" 2>&1) || { cat "$linux_out.stdout"; exit 1; }
    # shellcheck disable=SC2086
    (cd "$work" && other_run --headless $args --script "$(other_path "$other_out.txt")" \
        --config-dir "$(other_path "$other_out")" --audio-log "$(other_path "$other_out/audio.log")" \
        >"$other_out.stdout" 2>&1) || { cat "$other_out.stdout"; exit 1; }
    files=0
    for f in "$linux_out"/*; do
        cmp -s "$f" "$other_out/$(basename "$f")" || { echo "compare: $name: $(basename "$f") differs" >&2; exit 1; }
        files=$((files + 1))
    done
    # Windows saves under a lock file beside game.ini; Linux locks the folder instead.
    [ "$(ls "$other_out" | grep -cvx 'game.ini.lock')" -eq "$files" ] ||
        { echo "compare: $name: the file lists differ" >&2; exit 1; }
    last=$(ls "$linux_out"/state-*.json | tail -1)
    last=$(sed -n 's/^ *"FrameCounter": \([0-9]*\).*/\1/p' "$last" | head -1)
    echo "compare: $name ($args, $last frames): $(ls "$linux_out" | grep -c json) state dumps," \
        "$(ls "$linux_out" | grep -c bmp) screenshots, audio log, game.ini: identical"
    total_files=$((total_files + files)) total_frames=$((total_frames + last))
done
echo "compare: ${#runs[@]} runs, $total_frames frames, $total_files files byte for byte identical on Linux and $other_name"

# A recording made on Linux, played back on both.
rec="$work/linux/recorded.rep"
"$tool" 7 3000 @STATE@ | grep -v ' state ' >"$work/linux/record.txt"
(cd "$work" && "$linux/quillane" --headless --seed 7 --warp 20 --frames 3000 --script "$work/linux/record.txt" \
    --record "$rec" --config-dir "$work/linux/record-settings" >/dev/null 2>&1)
cp "$rec" "$other_home/out/recorded.rep"
mkdir -p "$work/linux/replay" "$other_home/out/replay"
for f in $(seq 0 250 2999); do printf '%d state %s/state-%04d.json\n' "$f" "$work/linux/replay" "$f"; done \
    >"$work/linux/replay.txt"
printf '2999 screenshot %s/last.bmp\n' "$work/linux/replay" >>"$work/linux/replay.txt"
sed "s|$work/linux/replay|$(other_path "$other_home/out/replay")|" "$work/linux/replay.txt" >"$other_home/out/replay.txt"
(cd "$work" && "$linux/quillane" --headless --replay "$rec" --script "$work/linux/replay.txt" \
    --config-dir "$work/linux/replay-settings" >/dev/null 2>&1)
(cd "$work" && other_run --headless --replay "$(other_path "$other_home/out/recorded.rep")" \
    --script "$(other_path "$other_home/out/replay.txt")" --config-dir "$(other_path "$other_home/out/replay-settings")" \
    >/dev/null 2>&1)
for f in "$work/linux/replay"/*; do
    cmp -s "$f" "$other_home/out/replay/$(basename "$f")" || { echo "compare: replay: $(basename "$f") differs" >&2; exit 1; }
done
[ "$(ls "$work/linux/replay" | wc -l)" -eq 13 ] && [ "$(ls "$other_home/out/replay" | wc -l)" -eq 13 ] ||
    { echo "compare: replay: missing outputs" >&2; exit 1; }
echo "compare: a Linux recording (seed 7, level 20, 3000 frames) replayed on both: 12 state dumps and a screenshot identical"
