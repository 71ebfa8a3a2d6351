# Libraries from Debian's source packages of this release, sourced by the platforms' libraries scripts
# with their arguments DEPS (the cache folder; the libraries install into DEPS/prefix) and
# TOOLCHAIN_FILE (CMake's). The sources come through a private apt configuration whose deb-src entries
# are derived from this machine's own apt sources (same URIs, suites and keyrings), so the system's apt
# state is left alone. A library already built is kept: its stamp names the source version, the
# toolchain and the options, and a second run only checks it.
deps=$(realpath -m "$1")
toolchain=$(realpath "$2")
jobs=${QUILLANE_JOBS:-$(nproc)}
prefix=$deps/prefix
apt_dir=$deps/apt
mkdir -p "$deps" "$prefix"

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "libraries: no VERSION_CODENAME in /etc/os-release" >&2; exit 1; }

# deb-src twins of the enabled deb entries for this release's suites (codename, codename-updates, ...).
derive_sources() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v rel="$codename" '
            $1 == "deb" {
                i = 2
                if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                suite = $(i + 1)
                if (suite == rel || index(suite, rel "-") == 1) { sub(/^deb/, "deb-src"); print }
            }' "$f"
    done >"$apt_dir/sources.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v rel="$codename" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no" && suites != "") {
                    print "Types: deb-src"; print "URIs: " uris; print "Suites: " suites
                    print "Components: " comps; if (signed != "") print "Signed-By: " signed; print ""
                }
                types = uris = suites = comps = signed = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            {
                key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, ""); value = $0
                if (key == "types") types = value
                else if (key == "uris") uris = value
                else if (key == "components") comps = value
                else if (key == "signed-by") signed = value
                else if (key == "enabled") enabled = tolower(value)
                else if (key == "suites") {
                    n = split(value, s, " "); suites = ""
                    for (j = 1; j <= n; j++)
                        if (s[j] == rel || index(s[j], rel "-") == 1) suites = suites (suites == "" ? "" : " ") s[j]
                }
            }
            END { flush() }' "$f"
    done >"$apt_dir/sources.list.d/derived.sources"
}

apt_private() {
    apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root \
        -o Debug::NoLocking=1 "$@"
}

# Unpacks source package $1 into $deps/src (once) and prints its folder.
fetch_source() {
    local pkg=$1 dir
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" 2>/dev/null | sort | tail -1)
    if [ -z "$dir" ]; then
        if [ ! -f "$apt_dir/updated" ]; then
            mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
            derive_sources
            if ! grep -q . "$apt_dir/sources.list" "$apt_dir/sources.list.d/derived.sources"; then
                echo "libraries: no apt source of release $codename to derive a deb-src entry from" >&2
                exit 1
            fi
            apt_private -q update >&2
            touch "$apt_dir/updated"
        fi
        mkdir -p "$deps/src"
        (cd "$deps/src" && apt_private -q source "$pkg" >&2)
        dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | sort | tail -1)
    fi
    [ -n "$dir" ] || { echo "libraries: source package $pkg did not unpack" >&2; exit 1; }
    echo "$dir"
}

# Configures, builds and installs one CMake project: name, source folder, extra options.
build_cmake() {
    local name=$1 src=$2; shift 2
    local stamp=$deps/$name.stamp version
    # The source version, the toolchain and the options: a change to any builds the library again.
    version="$(basename "$src") $(sha256sum <"$toolchain" | cut -c1-16) $*"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
        echo "libraries: $(basename "$src") already built"
        return
    fi
    echo "libraries: building $(basename "$src")"
    rm -rf "$deps/build-$name"
    cmake -S "$src" -B "$deps/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -Wno-dev "$@" >/dev/null
    cmake --build "$deps/build-$name" -j"$jobs" >/dev/null
    cmake --install "$deps/build-$name" >/dev/null
    echo "$version" >"$stamp"
}
