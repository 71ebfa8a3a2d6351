// A short line over the picture that belongs to the program, not to the game: F12's confirmation.
#pragma once

#include <string>

#include "platform/devices.h"

namespace quillane {

struct Game;

// How long a notice stays, in the shell's frames.
constexpr int32_t kNoticeFrames = 90;

// Shows the text for kNoticeFrames frames from the next one.
void ShowNotice(Game& g, std::string text);
// PresentFrame with the notice, if one is showing, drawn into the frame sent to the screen only: the
// back surface the game composed is put back as it was right after, so neither its drawing, its state
// nor the harness's screenshots ever see the notice. Counts the notice's frames down.
platform::HResult PresentWithNotice(Game& g);

}  // namespace quillane
