#!/usr/bin/env bash
# The Windows program in a real window under Wine on a virtual X screen: --version and --help answer,
# the menu and a level in play are photographed from the screen itself, and SDL's disk audio driver
# records what the mixer played, which must not be silence.
#   tools/windows/window_check.sh WINDOWS_GAME_DIR OUT_DIR      (run inside xvfb-run)
set -euo pipefail
game=$(realpath "$1") out=$(realpath -m "$2")
export WINEPREFIX=${WINEPREFIX:-$(dirname "$out")/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$out" && mkdir -p "$out"
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
win() { printf 'Z:%s' "$1"; }

version=$(wine "$game/quillane.exe" --version)
[[ $version == "quillane "* ]] || { echo "window: --version printed '$version'" >&2; exit 1; }
wine "$game/quillane.exe" --help | grep -q -- '--headless' || { echo "window: --help lacks --headless" >&2; exit 1; }
echo "window: $version; --help lists $(wine "$game/quillane.exe" --help | grep -c -- '^  --') options"

# Volumes up, so that the menu's music and the level's sounds reach the mixer.
printf '[Settings]\r\nMusic Volume=7\r\nSound Volume=7\r\n' >"$out/game.ini"

# One run: name, seconds until the photograph, game options, script.
shoot() {
    local name=$1 wait=$2 options=$3 script=$4 pid status
    printf '%b' "$script" >"$out/$name.txt"
    # shellcheck disable=SC2086
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(win "$out/$name.raw")" wine "$game/quillane.exe" --window \
        $options --script "$(win "$out/$name.txt")" --config-dir "$(win "$out")" >"$out/$name.log" 2>&1 &
    pid=$!
    sleep "$wait"
    import -window root "$out/$name.png"
    # A loaded machine may start Wine late: photograph again while the program still runs.
    while [ "$(identify -format '%k' "$out/$name.png")" -le 200 ] && kill -0 "$pid" 2>/dev/null; do
        sleep 0.5
        import -window root "$out/$name.png"
    done
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$out/$name.log"; echo "window: $name ended with $status" >&2; exit 1; }
    local colours rms
    colours=$(identify -format '%k' "$out/$name.png")
    rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/$name.raw" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}')
    echo "window: $name: $out/$name.png ($colours colours), sound RMS $rms dB over" \
        "$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/$name.raw" -n stat 2>&1 | awk '/Length/ {print $3}') s"
    [ "$colours" -gt 200 ] || { echo "window: $name: the screen is nearly blank" >&2; exit 1; }
    awk -v r="$rms" 'BEGIN { exit !(r != "-inf" && r + 0 > -40) }' || { echo "window: $name: silence" >&2; exit 1; }
}
shoot menu 5 "--seed 1" '400 quit\n'
shoot level 6 "--seed 2 --warp 3" '30 tap Space\n60 down Down\n120 up Down\n120 down Right\n200 up Right\n500 quit\n'
wineserver -w
