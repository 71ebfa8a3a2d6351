// The SDL driver set: the devices of one run, and SDL itself, which is shut down after all of them.
#include "platform/sdl/sdl_drivers.h"

#include <SDL.h>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_input.h"

namespace platform {

namespace {

// Declared first among the members, so destroyed last.
struct SdlLibrary {
    SdlLibrary() { SDL_SetHint(SDL_HINT_APP_NAME, "Quillane"); }
    ~SdlLibrary() { SDL_Quit(); }
};

class SdlDrivers : public DriverSet {
  public:
    explicit SdlDrivers(const DisplaySettings& settings) : display_(settings), events_(display_, input_) {}
    Display& display() override { return display_; }
    InputDevice& input() override { return input_; }
    AudioDevice& audio() override { return audio_; }
    Clock& clock() override { return clock_; }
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
    SdlClock clock_;
    SdlEvents events_;
};

}  // namespace

std::unique_ptr<DriverSet> CreateSdlDrivers(const DisplaySettings& settings) {
    return std::make_unique<SdlDrivers>(settings);
}

}  // namespace platform
