// Program entry: the game on SDL, or headless when asked. On Windows SDL's own entry point calls this
// one, with the command line in UTF-8.
#include <SDL.h>

#include "platform/sdl/sdl_drivers.h"
#include "shell/launcher.h"
#ifdef _WIN32
#include "platform/win32/console.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    platform::UseParentConsole();
#endif
    return quillane::Launch(argc, argv, platform::CreateSdlDrivers);
}
