#!/usr/bin/env bash
# The game and the forge compile for Windows: every source outside the SDL, POSIX and web drivers and
# the entry on SDL (src/main.cpp), and the Windows platform files, checked with Debian's mingw-w64
# (x86_64-w64-mingw32-g++, threads: posix).
# The libraries' headers are the build machine's own (their declarations do not depend on the system).
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${CXX_MINGW:-x86_64-w64-mingw32-g++-posix}
if ! command -v "$CXX" >/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "cross_check: $CXX missing: sudo apt-get install -y g++-mingw-w64-x86-64-posix" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q g++-mingw-w64-x86-64-posix
fi

# Only the libraries' own headers may be seen, never the rest of /usr/include (glibc's).
stage=build-cross-check/include
rm -rf "$stage" && mkdir -p "$stage"
for d in ogg vorbis fontconfig; do ln -s "/usr/include/$d" "$stage/$d"; done
for f in jpeglib.h jmorecfg.h jerror.h zlib.h zconf.h; do ln -s "/usr/include/$f" "$stage/$f"; done
ln -s "/usr/include/$(gcc -print-multiarch)/jconfig.h" "$stage/jconfig.h"

flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -DQUILLANE_VERSION=\"0\" -D_USE_MATH_DEFINES -Isrc -Itools/forge
       -isystem "$stage" -isystem /usr/include/cairo -isystem /usr/include/freetype2)
{
    find src -name '*.cpp' ! -path 'src/platform/sdl/*' ! -path 'src/platform/posix/*' ! -path 'src/platform/web/*' ! -path src/main.cpp
    find tools/forge -name '*.cpp' ! -path 'tools/forge/tests/*'
} | sort >build-cross-check/files
echo "cross_check: $(wc -l <build-cross-check/files) files with $CXX"
xargs -P "$(nproc)" -n 8 "$CXX" "${flags[@]}" <build-cross-check/files
echo "cross_check: ok"
