#!/usr/bin/env bash
# CI: the web build (its libraries cached in build-web/deps), its program under node compared byte for
# byte with the Linux one on the same seeds and scripts, then the site in headless Chromium driven by
# playwright-core (installed into build-web/browser from tools/web's lock file), its frames' pace held
# against the desktop build's in a window under Xvfb. The program and its data stay within 10 MB
# gzip-compressed. Expects the Linux build of ./build.sh test in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q chromium
./build.sh web
cmake --build build --target quillane quillane_soak_script
tools/web/compare.sh build/game build-web/cmake/game build/tests/quillane_soak_script build-web/compare
browser=build-web/browser
if ! cmp -s tools/web/package-lock.json "$browser/package-lock.json" || [ ! -d "$browser/node_modules" ]; then
    rm -rf "$browser" && mkdir -p "$browser"
    cp tools/web/package.json tools/web/package-lock.json "$browser/"
    (cd "$browser" && npm ci --no-audit --no-fund --ignore-scripts)
fi
gzipped=0
for f in build-web/site/quillane.{js,wasm,data}; do gzipped=$((gzipped + $(gzip -9 -n -c "$f" | wc -c))); done
echo "web: the program and its data: $gzipped bytes gzip-compressed (at most 10 MB)"
[ "$gzipped" -le $((10 * 1024 * 1024)) ]

# The desktop build's frames missed in 20 s of play in a window: 1,260 frames against 60, the
# difference of their times beyond a steady 60 a second.
desktop_missed() {
    local work ms=() start
    work=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    for frames in 60 1260; do
        start=$(date +%s%N)
        DISPLAY=":$(head -1 "$work/display")" build/game/quillane --window --warp 1 --frames "$frames" \
            --config-dir "$work" >/dev/null 2>&1
        ms+=($((($(date +%s%N) - start) / 1000000)))
    done
    kill "$xvfb"
    rm -rf "$work"
    local missed=$(((ms[1] - ms[0]) * 60 / 1000 - 1200))
    echo $((missed > 0 ? missed : 0))
}
missed=$(desktop_missed)
echo "web: the desktop build missed $missed of 1200 frames in a window"
QUILLANE_DESKTOP_MISSED=$missed NODE_PATH=$PWD/$browser/node_modules node tools/web/browser_check.mjs \
    build-web/site build-web
