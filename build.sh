#!/usr/bin/env bash
# One door to building Quillane: installs what is missing, builds, then runs the game or every test.
#   ./build.sh run [game options]   build and start the game
#   ./build.sh test                 build and run every test (also under the sanitizers with --sanitize)
#   ./build.sh windows              cross-build the Windows folder build-windows/game/ and its zip
#   ./build.sh web                  build the browser's site build-web/site/ and the program for node
#   ./build.sh format-check         every tracked C++ file as clang-format 14 would leave it
#   ./build.sh tidy [--tests]       clang-tidy 14 with the checks of .clang-tidy over src/ and tools/
#                                   (and tests/ and bench/ with --tests)
#   ./build.sh package              build the Debian package build/quillane_VERSION_ARCH.deb, check it
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libjpeg62-turbo-dev
          zlib1g-dev libcairo2-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-leckerli-one
          libvorbis-dev libogg-dev libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev espeak-ng
          clang-format-14 nlohmann-json3-dev)
# Only the tests need these: a private X server with key presses and screenshots for the window tests,
# a window manager for the shortcut keys' test, the session-bus launcher whose leftover process they look
# for, the validators of the desktop entry, the metainfo and the manual page, the speech recogniser
# that listens to the spoken calls, GNU time, which reports a game run's peak memory, and unzip, which
# checks an exported pack.
TEST_PACKAGES=(xvfb xdotool x11-utils imagemagick openbox dbus-x11 desktop-file-utils appstream groff-base
               pocketsphinx pocketsphinx-en-us time unzip)
# Only for ./build.sh tidy.
TIDY_PACKAGES=(clang-tidy-14)
# Only for ./build.sh package: the package's dependencies, its build and its checks.
PACKAGE_TOOLS=(dpkg-dev file lintian)
# Only for ./build.sh windows: the cross-compiler, its zlib, apt's source tools and zip.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  libz-mingw-w64-dev dpkg-dev zip)
# Only for ./build.sh web: Debian's Emscripten and apt's source tools.
WEB_PACKAGES=(emscripten dpkg-dev)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q "${missing[@]}"
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# configure_and_build DIR [cmake options] [--target TARGET...]
configure_and_build() {
    local dir=$1; shift
    local options=() targets=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then shift; targets=("$@"); break; fi
        options+=("$1"); shift
    done
    cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
    cmake --build "$dir" ${targets[@]:+--target "${targets[@]}"}
}

# Two builds of the same sources give the same zip and package, byte for byte: every time stamp they
# carry (file times, a library's build date) is the release's, the newest entry of packaging/changelog.
export_source_date() {
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -STimestamp)}
    export SOURCE_DATE_EPOCH
}

mode=${1:-run}
[ $# -gt 0 ] && shift
[ "$mode" = test ] && PACKAGES+=("${TEST_PACKAGES[@]}")
[ "$mode" = package ] && PACKAGES+=("${PACKAGE_TOOLS[@]}")
[ "$mode" = tidy ] && PACKAGES+=("${TIDY_PACKAGES[@]}")
[ "$mode" = windows ] && PACKAGES+=("${WINDOWS_PACKAGES[@]}")
[ "$mode" = web ] && PACKAGES+=("${WEB_PACKAGES[@]}")
install_missing
case "$mode" in
    run)
        configure_and_build build
        cd build/game && exec ./quillane "$@"
        ;;
    test)
        sanitize=0
        werror=OFF
        for a in "$@"; do
            case "$a" in
                --sanitize) sanitize=1 ;;
                --werror) werror=ON ;;
                *) echo "unknown test option: $a" >&2; exit 2 ;;
            esac
        done
        configure_and_build build -DQUILLANE_WERROR=$werror
        ctest --test-dir build --output-on-failure -j"$(nproc)"
        if [ $sanitize -eq 1 ]; then
            configure_and_build build-sanitize -DQUILLANE_WERROR=$werror -DQUILLANE_SANITIZE=ON \
                -DQUILLANE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
            ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
        fi
        ;;
    windows)
        # The forge runs on this machine; the libraries are cross-built once into build-windows/deps.
        export_source_date
        cmake -S . -B build -G Ninja >/dev/null
        cmake --build build --target forge
        export QUILLANE_WINDOWS_PREFIX=$PWD/build-windows/deps/prefix
        tools/windows/libraries.sh build-windows/deps tools/windows/toolchain.cmake
        PKG_CONFIG_LIBDIR=$QUILLANE_WINDOWS_PREFIX/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig \
            configure_and_build build-windows/cmake -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/toolchain.cmake" \
            -DQUILLANE_FORGE="$PWD/build/tools/forge/forge" -DQUILLANE_WERROR=ON "$@"
        tools/windows/assemble.sh build-windows/cmake/game "$QUILLANE_WINDOWS_PREFIX" build-windows/game \
            "build-windows/quillane-$(sed -n 's/^project(quillane VERSION \([0-9.]*\).*/\1/p' \
            CMakeLists.txt)-windows-x86_64.zip"
        ;;
    web)
        # As for Windows: the forge runs on this machine, the libraries are built once into build-web/deps.
        export_source_date
        cmake -S . -B build -G Ninja >/dev/null
        cmake --build build --target forge
        # shellcheck source=tools/web/environment.sh
        . tools/web/environment.sh build-web/emcache
        export QUILLANE_WEB_PREFIX=$PWD/build-web/deps/prefix
        tools/web/libraries.sh build-web/deps tools/web/toolchain.cmake
        PKG_CONFIG_LIBDIR=$QUILLANE_WEB_PREFIX/lib/pkgconfig \
            configure_and_build build-web/cmake -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/web/toolchain.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DQUILLANE_FORGE="$PWD/build/tools/forge/forge" -DQUILLANE_WERROR=ON "$@"
        tools/web/assemble.sh build-web/cmake build-web/site
        ;;
    format-check)
        git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format-14 --dry-run -Werror
        ;;
    tidy)
        # Every file the Linux build compiles under src/ and tools/ (the forge's tests included), with the
        # flags it compiles them with, less the one only GCC knows. Configuring is enough: no source
        # includes a generated file.
        folders='src|tools'
        for a in "$@"; do
            case "$a" in
                --tests) folders='src|tools|tests|bench' ;;
                *) echo "unknown tidy option: $a" >&2; exit 2 ;;
            esac
        done
        cmake -S . -B build -G Ninja >/dev/null
        mkdir -p build/tidy
        sed 's/ -fvect-cost-model=dynamic//g' build/compile_commands.json >build/tidy/compile_commands.json
        run-clang-tidy-14 -p build/tidy -j"$(nproc)" -quiet "$PWD/($folders)/"
        ;;
    package)
        # Built apart from the test tree, with Debian's hardening flags; only the game and what it installs,
        # in Debian's places for a game: /usr/games and /usr/share/games.
        export DEB_BUILD_MAINT_OPTIONS=hardening=+all
        export_source_date
        configure_and_build build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
            -DQUILLANE_INSTALL_BINDIR=games -DQUILLANE_INSTALL_DATADIR=share/games/quillane \
            -DQUILLANE_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
            -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)" \
            -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
            -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" --target quillane quillane_dist
        rm -f build-package/quillane_*.deb
        (cd build-package && cpack -G DEB)
        mkdir -p build
        rm -f build/quillane_*.deb
        cp build-package/quillane_*.deb build/
        deb=$(ls build/quillane_*.deb)
        echo "lintian $deb:"
        # The project has no mail address of its own: the maintainer and the changelog name the
        # developers without one, which lintian would count as errors.
        lintian --display-info --suppress-tags malformed-contact,bogus-mail-host-in-debian-changelog "$deb"
        echo "$deb: $(stat -c %s "$deb") bytes"
        ;;
    *)
        echo "usage: ./build.sh run [game options] | ./build.sh test [--sanitize] [--werror] | ./build.sh package | ./build.sh windows | ./build.sh web | ./build.sh format-check | ./build.sh tidy [--tests]" >&2
        exit 2
        ;;
esac
