#!/usr/bin/env bash
# The same seeds and scripts on Linux and, under Wine, on Windows: every state dump, screenshot, audio
# log and saved game.ini must be byte for byte the same. The Windows folder runs from a copy inside a
# folder whose name has non-ASCII letters, started from another folder, with its settings and outputs
# in a third such folder: the paths go through UTF-8 and the wide Windows calls.
#   tools/windows/compare.sh LINUX_GAME_DIR WINDOWS_GAME_DIR SOAK_SCRIPT_TOOL WORK_DIR
set -euo pipefail
linux=$(realpath "$1") windows=$(realpath "$2") tool=$(realpath "$3") work=$(realpath -m "$4")
export WINEPREFIX=${WINEPREFIX:-$(dirname "$work")/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$work" && mkdir -p "$work"
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1

# Windows sees the machine's root as drive Z:.
winpath() { printf 'Z:%s' "$1"; }

win_home="$work/Spielstände Ünïcødé – 游戏"
win_game="$win_home/Quillane Ærø"
mkdir -p "$win_home" && cp -a "$windows" "$win_game"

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
    lin_out="$work/linux/$name" win_out="$win_home/out/$name"
    mkdir -p "$lin_out" "$win_out"
    read -r make_script script_args <<<"$generator"
    # shellcheck disable=SC2086
    "$make_script" "$lin_out" $script_args >"$lin_out.txt"
    sed "s|$lin_out|$(winpath "$win_out")|" "$lin_out.txt" >"$win_out.txt"
    # shellcheck disable=SC2086
    (cd "$work" && "$linux/quillane" --headless $args --script "$lin_out.txt" --config-dir "$lin_out" \
        --audio-log "$lin_out/audio.log" >"$lin_out.stdout" 2>&1) || { cat "$lin_out.stdout"; exit 1; }
    # shellcheck disable=SC2086
    (cd "$work" && wine "$win_game/quillane.exe" --headless $args --script "$(winpath "$win_out.txt")" \
        --config-dir "$(winpath "$win_out")" --audio-log "$(winpath "$win_out/audio.log")" \
        >"$win_out.stdout" 2>&1) || { cat "$win_out.stdout"; exit 1; }
    files=0
    for f in "$lin_out"/*; do
        cmp -s "$f" "$win_out/$(basename "$f")" || { echo "compare: $name: $(basename "$f") differs" >&2; exit 1; }
        files=$((files + 1))
    done
    # Windows saves under a lock file beside game.ini; Linux locks the folder instead.
    [ "$(ls "$win_out" | grep -cvx 'game.ini.lock')" -eq "$files" ] ||
        { echo "compare: $name: the file lists differ" >&2; exit 1; }
    last=$(ls "$lin_out"/state-*.json | tail -1)
    last=$(sed -n 's/^ *"FrameCounter": \([0-9]*\).*/\1/p' "$last" | head -1)
    echo "compare: $name ($args, $last frames): $(ls "$lin_out" | grep -c json) state dumps," \
        "$(ls "$lin_out" | grep -c bmp) screenshots, audio log, game.ini: identical"
    total_files=$((total_files + files)) total_frames=$((total_frames + last))
done
echo "compare: ${#runs[@]} runs, $total_frames frames, $total_files files byte for byte identical on Linux and Windows"

# A recording made on Linux, played back on both.
rec="$work/linux/recorded.rep"
"$tool" 7 3000 @STATE@ | grep -v ' state ' >"$work/linux/record.txt"
(cd "$work" && "$linux/quillane" --headless --seed 7 --warp 20 --frames 3000 --script "$work/linux/record.txt" \
    --record "$rec" --config-dir "$work/linux/record-settings" >/dev/null 2>&1)
cp "$rec" "$win_home/out/recorded.rep"
mkdir -p "$work/linux/replay" "$win_home/out/replay"
for f in $(seq 0 250 2999); do printf '%d state %s/state-%04d.json\n' "$f" "$work/linux/replay" "$f"; done \
    >"$work/linux/replay.txt"
printf '2999 screenshot %s/last.bmp\n' "$work/linux/replay" >>"$work/linux/replay.txt"
sed "s|$work/linux/replay|$(winpath "$win_home/out/replay")|" "$work/linux/replay.txt" >"$win_home/out/replay.txt"
(cd "$work" && "$linux/quillane" --headless --replay "$rec" --script "$work/linux/replay.txt" \
    --config-dir "$work/linux/replay-settings" >/dev/null 2>&1)
(cd "$work" && wine "$win_game/quillane.exe" --headless --replay "$(winpath "$win_home/out/recorded.rep")" \
    --script "$(winpath "$win_home/out/replay.txt")" --config-dir "$(winpath "$win_home/out/replay-settings")" \
    >/dev/null 2>&1)
for f in "$work/linux/replay"/*; do
    cmp -s "$f" "$win_home/out/replay/$(basename "$f")" || { echo "compare: replay: $(basename "$f") differs" >&2; exit 1; }
done
[ "$(ls "$work/linux/replay" | wc -l)" -eq 13 ] && [ "$(ls "$win_home/out/replay" | wc -l)" -eq 13 ] ||
    { echo "compare: replay: missing outputs" >&2; exit 1; }
echo "compare: a Linux recording (seed 7, level 20, 3000 frames) replayed on both: 12 state dumps and a screenshot identical"

# Without --config-dir the settings go beside the program, in its non-ASCII folder.
rm -f "$win_game/game.ini"
(cd "$work" && wine "$win_game/quillane.exe" --headless --seed 1 --frames 30 >/dev/null 2>&1)
[ -f "$win_game/game.ini" ] || { echo "compare: no game.ini beside the program in $win_game" >&2; exit 1; }
echo "compare: game.ini saved beside quillane.exe in \"$(basename "$win_home")/$(basename "$win_game")\""

# A folder the player cannot write: the settings go to %APPDATA%\quillane, from SDL's own lookup in a
# window and from the game's in a headless run. Needs a user other than root, whom no folder refuses.
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    ro=$work/readonly
    mkdir -p "$ro/home" && cp -a "$windows" "$ro/Nur lesen Ö" && chmod -R a-w "$ro/Nur lesen Ö"
    chown nobody "$ro/home"
    as_player() {
        runuser -u nobody -- env HOME="$ro/home" WINEPREFIX="$ro/home/wine" WINEDEBUG=-all \
            WINEDLLOVERRIDES="mscoree,mshtml=" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@"
    }
    as_player wineboot -i >/dev/null 2>&1
    saved=$ro/home/wine/drive_c/users/nobody/AppData/Roaming/quillane/game.ini
    for mode in --window --headless; do
        rm -f "$saved"
        (cd "$ro/home" && as_player wine "$ro/Nur lesen Ö/quillane.exe" "$mode" --frames 30 >/dev/null 2>&1)
        [ -f "$saved" ] || { echo "compare: $mode: no game.ini in %APPDATA%\\quillane" >&2; exit 1; }
    done
    cmp -s "$windows/game.ini" "$ro/Nur lesen Ö/game.ini" 2>/dev/null || [ ! -e "$windows/game.ini" ] ||
        { echo "compare: the shipped game.ini changed in a read-only folder" >&2; exit 1; }
    echo "compare: read-only program folder: game.ini saved in %APPDATA%\\quillane (window and headless)"
    chmod -R u+w "$ro"
else
    echo "compare: not root: the read-only folder check is left out"
fi
