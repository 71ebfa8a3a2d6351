#!/usr/bin/env bash
# CI: the Windows folder cross-built (its libraries cached in build-windows/deps) and its program's
# icon and version block checked, then the same seeds and scripts on Linux and under Wine compared
# byte for byte, then the program in a real window on a virtual X screen. Expects the Linux build of ./build.sh test in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
needed=(wine wine64 xvfb xauth imagemagick sox icoutils)
missing=()
for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q "${missing[@]}"
fi
./build.sh windows
tools/windows/resources_check.sh build-windows/game build-windows/cmake/game/icons/quillane.ico \
    "$(sed -n 's/^project(quillane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
cmake --build build --target quillane quillane_soak_script
tools/windows/compare.sh build/game build-windows/game build/tests/quillane_soak_script build-windows/compare
xvfb-run -a -s "-screen 0 1024x768x24" tools/windows/window_check.sh build-windows/game build-windows/window
