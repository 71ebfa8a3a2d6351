// What the program's entry needs of SDL: on Windows SDL's own entry point calls main, with the command
// line in UTF-8, so the file that defines main includes this header.
#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_drivers.h"
#ifdef _WIN32
#include "platform/win32/console.h"
#endif
