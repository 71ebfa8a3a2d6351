// A short line that belongs to the program, not to the game: F12's word on the file it wrote.
#pragma once

#include <string>

#include "platform/devices.h"

namespace quillane {

struct PresentationState;
struct ShellState;

// How long a notice stays, in the shell's frames.
constexpr int32_t kNoticeFrames = 90;

// Shows the text for kNoticeFrames frames from the next one.
void ShowNotice(ShellState& g, std::string text);
// Where a notice stands: over the message line's well on the bottom bar, clear of the score, level and
// lives above and the progress box beside it; the menus leave that strip free as well.
platform::Rect NoticeArea(const PresentationState& g);
// PresentFrame with the notice, if one is showing, drawn into the frame sent to the screen only: the
// back surface the game composed is put back as it was right after, so neither its drawing, its state
// nor the harness's screenshots ever see the notice. Counts the notice's frames down. `picture_number`
// is the level's picture, drawn again when the display was lost.
platform::HResult PresentWithNotice(ShellState& s, PresentationState& g, int32_t picture_number);

}  // namespace quillane
