# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, for std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The libraries cross-built from source are installed under $QUILLANE_WINDOWS_PREFIX.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $ENV{QUILLANE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The same sources give the same files in any folder, at any time: paths under the checkout (the game,
# the libraries' sources and their builds) are written relative to it, and the PE headers carry no link
# time. The libraries read this file too.
get_filename_component(QUILLANE_CHECKOUT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
get_filename_component(QUILLANE_CHECKOUT_REAL "${CMAKE_CURRENT_LIST_DIR}/../.." REALPATH)
set(QUILLANE_PREFIX_MAPS "-ffile-prefix-map=${QUILLANE_CHECKOUT}=.")
if(NOT QUILLANE_CHECKOUT_REAL STREQUAL QUILLANE_CHECKOUT)
  string(APPEND QUILLANE_PREFIX_MAPS " -ffile-prefix-map=${QUILLANE_CHECKOUT_REAL}=.")
endif()
set(CMAKE_C_FLAGS_INIT "${QUILLANE_PREFIX_MAPS}")
set(CMAKE_CXX_FLAGS_INIT "${QUILLANE_PREFIX_MAPS}")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
endforeach()
