#!/bin/sh
# The program built for node, started as the desktop one is (the same options, the same outputs). Node's
# fetch would stand in for Emscripten's own reading of the .wasm file, so it is turned off.
exec node --no-experimental-fetch "$(dirname "$0")/quillane.js" "$@"
