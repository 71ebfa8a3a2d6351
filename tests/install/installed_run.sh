#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays from there: the desktop's files land where
# desktops look, the program finds its data from any folder (even one with a Data folder of its own),
# keeps its settings in the per-user folder and still runs after the whole prefix is moved.
#   installed_run.sh BUILD_DIR SCRATCH_DIR SOURCE_DIR
set -euo pipefail
build=$1
scratch=$2
source=$3
rm -rf "$scratch"
# The folder played from holds a Data folder of the user's own, which is not the game's data.
mkdir -p "$scratch/elsewhere/Data"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

for f in bin/quillane share/quillane/Data share/quillane/music share/quillane/sounds share/quillane/fields.dat \
         share/quillane/game.dat share/quillane/game.ini share/quillane/packs/puzzles/fields.dat \
         share/quillane/packs/puzzles/game.dat share/quillane/packs/puzzles/pack.ini \
         share/applications/io.github.quillane.quillane.desktop \
         share/metainfo/io.github.quillane.quillane.metainfo.xml share/man/man6/quillane.6.gz \
         share/doc/quillane/copyright; do
    [ -e "$scratch/prefix/$f" ] || fail "$f is not installed"
done
# The second shipped pack, as forged.
for f in fields.dat game.dat pack.ini; do
    cmp -s "$scratch/prefix/share/quillane/packs/puzzles/$f" "$build/game/packs/puzzles/$f" ||
        fail "the installed packs/puzzles/$f is not the forged one"
done
# The forged icons, in the hicolor theme under the desktop entry's icon name.
for size in 16 24 32 48 64 128 256; do
    [ -s "$scratch/prefix/share/icons/hicolor/${size}x${size}/apps/quillane.png" ] || fail "no ${size}px icon"
done

# Plays level 1 from a folder without the game's data; the exit status and game.ini's place are what
# count, and the player's game.ini starts from the installed default (whose volumes differ from the
# built-in ones), in the per-user folder or in the one --config-dir names.
#   play PROGRAM GAME_INI [OPTIONS...]
play() {
    local program=$1 ini=$2
    shift 2
    (cd "$scratch/elsewhere" &&
        env -u HOME XDG_DATA_HOME="$scratch/user" "$program" --headless --warp 1 --frames 300 "$@") ||
        fail "$program exited with status $?"
    [ -s "$ini" ] || fail "$program kept no game.ini in $(dirname "$ini")"
    grep -q "^Music Volume=6" "$ini" && grep -q "^Sound Volume=7" "$ini" ||
        fail "$program did not start from the installed game.ini: $(grep Volume "$ini" | tr '\n' ' ')"
    rm -f "$ini"
}

play "$scratch/prefix/bin/quillane" "$scratch/user/quillane/game.ini"
mv "$scratch/prefix" "$scratch/moved"
play "$scratch/moved/bin/quillane" "$scratch/user/quillane/game.ini"
mkdir -p "$scratch/config"
play "$scratch/moved/bin/quillane" "$scratch/config/game.ini" --config-dir "$scratch/config"

stray=$(find "$scratch/moved" "$scratch/elsewhere" -name 'game.ini*' ! -path '*/share/quillane/game.ini' -o \
        -name Debug.txt)
[ -z "$stray" ] || fail "files written outside the per-user folder: $stray"
cmp -s "$scratch/moved/share/quillane/game.ini" "$source/content/game.ini" || fail "the installed default changed"
rm -rf "$scratch"
echo "installed and moved prefix both play"
