#!/usr/bin/env bash
# The same seeds and scripts on Linux and, under Wine, on Windows (tools/compare_runs.sh). The Windows
# folder runs from a copy inside a folder whose name has non-ASCII letters, started from another folder,
# with its settings and outputs in a third such folder: the paths go through UTF-8 and the wide Windows
# calls.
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

other_home=$win_home other_name=Windows
other_path() { winpath "$1"; }
other_run() { wine "$win_game/quillane.exe" "$@"; }
# shellcheck source=tools/compare_runs.sh
. "$(dirname "$0")/../compare_runs.sh"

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
