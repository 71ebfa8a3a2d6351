#!/usr/bin/env bash
# Makes the README's screenshots with the game's own headless harness: the menu, a region being claimed
# and a level's picture revealed, each halved to 400 x 300 in 256 colours, into docs/screenshots/.
#   tools/screenshots/make.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target quillane shrink_screenshot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$build/game/quillane

# The first key leaves the intro for the menu.
cat >"$work/menu.txt" <<END
100 tap Down
180 screenshot $work/menu.bmp
180 quit
END
"$game" --headless --seed 1 --config-dir "$work" --script "$work/menu.txt"

# Level 1 with seed 3: a cut down column 43 closes in the left half a moment before the first shot;
# along the bottom and up again claims the right strip and wins the level.
cat >"$work/level.txt" <<END
40 down Down
212 down Right
212 up Down
226 screenshot $work/claiming.bmp
287 down Up
287 up Right
300 up Up
560 screenshot $work/revealed.bmp
560 quit
END
"$game" --headless --seed 3 --warp 1 --config-dir "$work" --script "$work/level.txt"

mkdir -p docs/screenshots
for shot in menu claiming revealed; do
    "$build/tools/screenshots/shrink_screenshot" "$work/$shot.bmp" 2 "docs/screenshots/$shot.png"
    echo "docs/screenshots/$shot.png: $(stat -c %s "docs/screenshots/$shot.png") bytes"
done
