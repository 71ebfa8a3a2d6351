# Sourced before any Emscripten tool runs. Debian's Emscripten ships a frozen cache of its system
# libraries; a writable copy in the build tree (an empty EM_FROZEN_CACHE is false) lets it add the
# variants a link asks for. Its own tools run on the machine's node, which finds Debian's JavaScript
# modules only through NODE_PATH.
#   . tools/web/environment.sh CACHE_DIR
web_cache=$(realpath -m "$1")
if [ ! -d "$web_cache" ]; then
    mkdir -p "$(dirname "$web_cache")"
    cp -a /usr/share/emscripten/cache "$web_cache.tmp" && mv "$web_cache.tmp" "$web_cache"
fi
export EM_CACHE=$web_cache EM_FROZEN_CACHE=
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
