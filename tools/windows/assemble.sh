#!/usr/bin/env bash
# The Windows folder: the cross-built program with its data and default game.ini, the DLLs it loads
# that Windows does not ship (found by reading the import tables, then theirs), the game's licence and
# readme and the licences of the libraries built in; then the same as a zip with one top folder.
#   tools/windows/assemble.sh CROSS_GAME_DIR LIBRARY_PREFIX OUT_DIR ZIP
set -euo pipefail
cross=$1 prefix=$2 out=$3 zip=$(realpath -m "$4")
dlls=$prefix/bin
here=$(dirname "$0")

rm -rf "$out" && mkdir -p "$out"
cp -a "$cross"/. "$out"/
# The desktop icons belong to the Linux install.
rm -rf "$out/icons"

search=("$dlls" /usr/x86_64-w64-mingw32/lib "$(dirname "$(x86_64-w64-mingw32-gcc-posix -print-libgcc-file-name)")")
copy_imports() {
    local name found dir
    for name in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
        [ -f "$out/$name" ] && continue
        found=
        for dir in "${search[@]}"; do
            if [ -f "$dir/$name" ]; then found=$dir/$name; break; fi
        done
        [ -n "$found" ] || continue  # a system DLL
        cp "$found" "$out/$name"
        x86_64-w64-mingw32-strip --strip-unneeded "$out/$name"
        copy_imports "$out/$name"
    done
}
x86_64-w64-mingw32-strip --strip-unneeded "$out/quillane.exe"
copy_imports "$out/quillane.exe"

# The game's licence and a short readme, with Windows line ends. SDL2 and SDL2_mixer are DLLs;
# libjpeg-turbo, zlib and the MinGW runtime (winpthreads) are linked in.
sed 's/$/\r/' "$here/../../LICENSE" >"$out/LICENSE.txt"
sed 's/$/\r/' "$here/readme.txt" >"$out/readme.txt"
mkdir -p "$out/licenses"
cp "$prefix/share/licenses/SDL2/LICENSE.txt" "$out/licenses/SDL2.txt"
cp "$prefix/share/licenses/SDL2_mixer/LICENSE.txt" "$out/licenses/SDL2_mixer.txt"
cp "$prefix/share/doc/libjpeg-turbo/LICENSE.md" "$out/licenses/libjpeg-turbo.md"
cp "$prefix/share/doc/libjpeg-turbo/README.ijg" "$out/licenses/libjpeg-turbo-README.ijg"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$out/licenses/zlib.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$out/licenses/mingw-w64.txt"

top=$(basename "$zip" .zip)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -a "$out" "$stage/$top"
rm -f "$zip"
# The same sources give the same zip: entries in a fixed order, each with the source's date (the
# release's, from its changelog, unless SOURCE_DATE_EPOCH says otherwise) in UTC, fixed modes and
# no owners.
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$here/../../packaging/changelog" -STimestamp)}
find "$stage/$top" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
find "$stage/$top" -exec touch -h -d "@$epoch" {} +
(cd "$stage" && find "$top" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$zip")
echo "windows: $out ($(du -sh "$out" | cut -f1)), $zip ($(du -h "$zip" | cut -f1))"
