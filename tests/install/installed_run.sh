#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays from there: the desktop's files land where
# desktops look, the program finds its data from any folder, keeps its settings in the per-user folder
# and still runs after the whole prefix is moved.
#   installed_run.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

for f in bin/quillane share/quillane/Data share/quillane/music share/quillane/sounds share/quillane/fields.dat \
         share/quillane/game.dat share/applications/io.github.quillane.quillane.desktop \
         share/metainfo/io.github.quillane.quillane.metainfo.xml share/man/man6/quillane.6.gz \
         share/doc/quillane/copyright; do
    [ -e "$scratch/prefix/$f" ] || fail "$f is not installed"
done

# Plays level 1 from a folder without data; the exit status and game.ini's place are what count.
play() {
    (cd "$scratch/elsewhere" && env -u HOME XDG_DATA_HOME="$scratch/user" "$1" --headless --warp 1 --frames 300) ||
        fail "$1 exited with status $?"
    [ -s "$scratch/user/quillane/game.ini" ] || fail "$1 kept no game.ini in the per-user folder"
    rm -f "$scratch/user/quillane/game.ini"
}

play "$scratch/prefix/bin/quillane"
mv "$scratch/prefix" "$scratch/moved"
play "$scratch/moved/bin/quillane"

stray=$(find "$scratch/moved" "$scratch/elsewhere" -name game.ini -o -name Debug.txt)
[ -z "$stray" ] || fail "files written outside the per-user folder: $stray"
rm -rf "$scratch"
echo "installed and moved prefix both play"
