#!/usr/bin/env bash
# The Windows program's own resources: the forged icon at every size and a version block with the
# game's name and version (and no library's block in its place); the runtimes linked in, not loaded.
#   tools/windows/resources_check.sh WINDOWS_GAME_DIR FORGED_ICO VERSION
set -euo pipefail
exe=$1/quillane.exe ico=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "resources: $*" >&2; exit 1; }

imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
if grep -iE 'winpthread|libstdc|libgcc' <<<"$imports"; then fail "quillane.exe loads a runtime DLL"; fi

strings=$(wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' ' ')
for field in "ProductName *Quillane" "FileVersion *$version" "OriginalFilename *quillane.exe" "MIT licence"; do
    grep -q "$field" <<<"$strings" || fail "the version block lacks '$field': $strings"
done
if grep -q WinThreads <<<"$strings"; then fail "the version block is winpthreads': $strings"; fi

mkdir "$work/built" "$work/forged"
wrestool -x --type=14 "$exe" -o "$work/built.ico"
[ -s "$work/built.ico" ] || fail "quillane.exe has no icon"
icotool -x -o "$work/built" "$work/built.ico"
icotool -x -o "$work/forged" "$ico"
sizes_of() { ls "$1" | sed 's/.*_\([0-9]*x[0-9]*\)x32\.png$/\1/' | sort -n | tr '\n' ' '; }
sizes=$(sizes_of "$work/forged")
[ "$(sizes_of "$work/built")" = "$sizes" ] || fail "the icon's sizes are $(sizes_of "$work/built"), the forged ones $sizes"
for f in "$work/forged"/*; do
    cmp -s "$f" "$work/built/built${f##*/quillane}" || fail "the icon's ${f##*_} image is not the forged one"
done
echo "resources: quillane.exe $version: the forged icon (${sizes% })," \
    "the game's version block, runtimes linked in"
