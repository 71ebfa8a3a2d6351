# Building for the browser with Debian's Emscripten; tools/web/environment.sh sets its cache and node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The libraries built from source are installed under $QUILLANE_WEB_PREFIX.
list(APPEND CMAKE_FIND_ROOT_PATH $ENV{QUILLANE_WEB_PREFIX})
# Paths under the checkout are written relative to it, so the same sources give the same files.
get_filename_component(QUILLANE_CHECKOUT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_C_FLAGS_INIT "-ffile-prefix-map=${QUILLANE_CHECKOUT}=.")
# Emscripten ignores exceptions unless asked; the game catches its start-up failures.
set(CMAKE_CXX_FLAGS_INIT "-ffile-prefix-map=${QUILLANE_CHECKOUT}=. -fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
