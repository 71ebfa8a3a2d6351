// The display: its start-up, the surfaces, the sprite and strip tables, each frame's present, the
// restore of a lost display.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace quillane {

struct DisplaySurfaces;
struct PresentationState;

// Start-up, first of all. A failure result is reported by the caller as "InitDD"; the surfaces'
// own failures are reported here.
platform::HResult InitDirectDraw(PresentationState& g);
platform::HResult CreateSurfaces(PresentationState& g);
// Start-up, after the fonts: the sprite bitmap table and the characters strip table.
void LoadSpriteBitmaps(DisplaySurfaces& g);
// The file of sprite bitmap `number` (1..29), as the game names it.
const char* SpriteBitmapFile(int32_t number);

// Once per frame: FDDSBack to the screen. A lost display is restored, the level's picture
// `picture_number` drawn again, and the frame dropped.
platform::HResult PresentFrame(PresentationState& g, int32_t picture_number);
platform::HResult RestoreSurfaces(PresentationState& g, int32_t picture_number);
// Shut-down, in two steps with the fonts and menu bitmaps released between them: the sprite table and
// the fixed surfaces, then the primary surface and the display itself.
void ReleaseSurfaces(PresentationState& g);
void ReleaseDisplay(PresentationState& g);

// The fixed English description of a display result code.

}  // namespace quillane
