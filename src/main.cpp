// Program entry: the game on SDL, or headless when asked.
#include "platform/sdl/sdl_drivers.h"
#include "shell/launcher.h"

int main(int argc, char** argv) {
    return quillane::Launch(argc, argv, platform::CreateSdlDrivers);
}
