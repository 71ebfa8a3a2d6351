// The SDL driver set: the devices of one run, and SDL itself, which is shut down after all of them.
#include "platform/sdl/sdl_drivers.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_input.h"

namespace platform {

namespace {

// SDL connects to the session's message bus when its video starts (for the screen saver and input
// methods). Without a session bus libdbus would "autolaunch" one through dbus-launch, a daemon that
// outlives the game for as long as the X display lives. With no bus to talk to, SDL is told of none,
// and does without; a per-user bus socket under XDG_RUNTIME_DIR is still found as libdbus finds it.
void NoBusAutolaunch() {
    const char* address = SDL_getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return;
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec)) {
        const std::string bus = "unix:path=" + (std::filesystem::path(runtime) / "bus").string();
        SDL_setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        return;
    }
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// Declared first among the members, so destroyed last.
struct SdlLibrary {
    SdlLibrary() {
        NoBusAutolaunch();
        SDL_SetHint(SDL_HINT_APP_NAME, "Quillane");
    }
    ~SdlLibrary() { SDL_Quit(); }
};

class SdlDrivers : public DriverSet {
  public:
    SdlDrivers(const DisplaySettings& settings, std::unique_ptr<Clock> clock, bool touch)
        : display_(settings),
          input_(touch, settings.integer_scale),
          clock_(std::move(clock)),
          events_(display_, input_) {}
    Display& display() override { return display_; }
    InputDevice& input() override { return input_; }
    AudioDevice& audio() override { return audio_; }
    Clock& clock() override { return *clock_; }
    EventSource& events() override { return events_; }
    std::string PrefPath() override {
        char* path = SDL_GetPrefPath("", "quillane");
        if (!path) return "";
        std::string result = path;
        SDL_free(path);
        return result;
    }

  private:
    SdlLibrary library_;
    SdlDisplay display_;
    SdlInput input_;
    SdlAudio audio_;
    std::unique_ptr<Clock> clock_;
    SdlEvents events_;
};

}  // namespace

std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings) {
    return CreateSdlDrivers(settings, false);
}

std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings, bool touch) {
    return std::make_unique<SdlDrivers>(settings, std::make_unique<SdlClock>(), touch);
}

}  // namespace platform
