// Program entry: the shell's launcher on the SDL drivers, or headless when asked. The one file above
// both the shell and the platform, joining them.
#include "platform/sdl/sdl_entry.h"
#include "shell/launcher.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_drivers.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    platform::UseParentConsole();
#endif
#ifdef __EMSCRIPTEN__
    return quillane::Launch(argc, argv, platform::CreateWebDrivers);
#else
    return quillane::Launch(argc, argv, platform::CreateSdlDrivers);
#endif
}
