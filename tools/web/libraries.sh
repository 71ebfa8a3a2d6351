#!/usr/bin/env bash
# The web build's libraries: SDL2, SDL2_mixer (OGG through its built-in decoder), libjpeg-turbo and
# zlib, from Debian's source packages, built with Debian's Emscripten into DEPS/prefix as static
# libraries (tools/source_libraries.sh). Emscripten's own ports of them would be downloaded.
#   tools/web/libraries.sh DEPS TOOLCHAIN_FILE
set -euo pipefail
# shellcheck source=tools/source_libraries.sh
. "$(dirname "$0")/../source_libraries.sh" "$@"
export QUILLANE_WEB_PREFIX=$prefix

sdl=$(fetch_source libsdl2)
mixer=$(fetch_source libsdl2-mixer)
jpeg=$(fetch_source libjpeg-turbo)
zlib=$(fetch_source zlib)

# zlib's CMake project does not configure under Emscripten; its own configure script does.
zlib_version="$(basename "$zlib") $(sha256sum <"$toolchain" | cut -c1-16)"
if [ -f "$deps/zlib.stamp" ] && [ "$(cat "$deps/zlib.stamp")" = "$zlib_version" ]; then
    echo "libraries: $(basename "$zlib") already built"
else
    echo "libraries: building $(basename "$zlib")"
    rm -rf "$deps/build-zlib" && cp -a "$zlib" "$deps/build-zlib"
    (cd "$deps/build-zlib" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
        emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)
    echo "$zlib_version" >"$deps/zlib.stamp"
fi
build_cmake sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build_cmake sdl2_mixer "$mixer" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
# Its probe of the type sizes runs a program, which a cross build cannot; they are wasm32's.
build_cmake libjpeg "$jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    -DREQUIRE_SIMD=OFF -DSIZE_T=4 -DUNSIGNED_LONG=4
