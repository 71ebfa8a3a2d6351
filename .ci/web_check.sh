#!/usr/bin/env bash
# CI: the web build (its libraries cached in build-web/deps), its program under node compared byte for
# byte with the Linux one on the same seeds and scripts, then the site in headless Chromium driven by
# playwright-core (installed into build-web/browser from tools/web's lock file). Expects the Linux
# build of ./build.sh test in build/.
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
NODE_PATH=$PWD/$browser/node_modules node tools/web/browser_check.mjs build-web/site build-web
