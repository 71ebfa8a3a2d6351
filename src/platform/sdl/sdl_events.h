// The window's events as the game's: quit, focus, typed characters, screenshots; the display and
// the pads are told of what concerns them.
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/devices.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"

namespace platform {

class SdlEvents : public EventSource {
  public:
    SdlEvents(SdlDisplay& display, SdlInput& input) : display_(display), input_(input) {}
    bool PollEvent(Event& event) override;
    bool WaitForEvent(int32_t ms) override;

  private:
    void Translate(const SDL_Event& e);
    void Push(Event::Type type, int32_t ch = 0) { pending_.push_back(Event{type, ch}); }

    SdlDisplay& display_;
    SdlInput& input_;
    std::deque<Event> pending_;  // one SDL event may give several (a typed string)
    bool unfocused_ = false;
    bool enter_switched_ = false;  // Enter went down with Alt: its repeats type nothing
};

}  // namespace platform
