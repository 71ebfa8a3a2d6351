// The display: its start-up, the surfaces, the sprite and strip tables, each frame's present, the
// restore of a lost display and the reactions to the window losing and regaining the focus.
#pragma once

#include <string>

#include "platform/surface.h"

namespace quillane {

struct Game;

platform::HResult InitDirectDraw(Game& g);
platform::HResult CreateSurfaces(Game& g);
void LoadSpriteBitmaps(Game& g);
platform::HResult PresentFrame(Game& g);
platform::HResult RestoreSurfaces(Game& g);
// Shut-down, in two steps with the fonts and menu bitmaps released between them: the sprite table and
// the fixed surfaces, then the primary surface and the display itself.
void ReleaseSurfaces(Game& g);
void ReleaseDisplay(Game& g);
void ApplicationEvents1Deactivate(Game& g);
void ApplicationEvents1Restore(Game& g);

// The fixed English description of a display result code.
const char* DirectDrawErrorText(platform::HResult code);

}  // namespace quillane
