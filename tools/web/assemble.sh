#!/usr/bin/env bash
# The site: the page, the program (.js and .wasm), its data package (.data) and the icon as favicon;
# nothing else, and nothing the page would fetch from outside it.
#   tools/web/assemble.sh WEB_CMAKE_DIR SITE_DIR
set -euo pipefail
build=$(realpath "$1") site=$(realpath -m "$2")
rm -rf "$site" && mkdir -p "$site"
cp "$(dirname "$0")/index.html" "$site/index.html"
for f in quillane.js quillane.wasm quillane.data; do cp "$build/site/$f" "$site/$f"; done
cp "$build/game/icons/hicolor/64x64/apps/quillane.png" "$site/quillane.png"
for f in "$site"/*; do
    printf 'web: %-16s %9d bytes, %9d gzip-compressed\n' "$(basename "$f")" "$(stat -c %s "$f")" \
        "$(gzip -9 -n -c "$f" | wc -c)"
done
