#!/usr/bin/env bash
# The Windows build's libraries: SDL2, SDL2_mixer (OGG through its built-in decoder) and libjpeg-turbo,
# from Debian's source packages, cross-built with mingw-w64 into DEPS/prefix (tools/source_libraries.sh).
#   tools/windows/libraries.sh DEPS TOOLCHAIN_FILE
set -euo pipefail
# shellcheck source=tools/source_libraries.sh
. "$(dirname "$0")/../source_libraries.sh" "$@"
export QUILLANE_WINDOWS_PREFIX=$prefix

sdl=$(fetch_source libsdl2)
mixer=$(fetch_source libsdl2-mixer)
jpeg=$(fetch_source libjpeg-turbo)

build_cmake sdl2 "$sdl" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF
build_cmake sdl2_mixer "$mixer" -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
build_cmake libjpeg "$jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    -DREQUIRE_SIMD=OFF
