// The display's surfaces and the image tables the actors and effects draw from.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/surface.h"

namespace quillane {

using platform::Surface;
using SurfacePtr = std::unique_ptr<Surface>;

struct SpriteBitmap {
    SurfacePtr surface;
    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    int32_t Columns = 0;
    int32_t Rows = 0;
    int32_t Delay = 0;
};

struct CharacterStrip {
    int32_t X = 0, Y = 0, FrameWidth = 0, FrameHeight = 0, Frames = 0, Delay = 0;
};

struct PresentationState {
    bool FDD = false;  // the display is open
    SurfacePtr FDDSPrimary;
    SurfacePtr FDDSBack;
    SurfacePtr FDDSFrame;
    SurfacePtr FDDSCharacters;
    SurfacePtr FDDSPicture;
    SurfacePtr FDDSField;
    SurfacePtr FDDSBackground;
    std::array<SpriteBitmap, 29> SpriteBitmaps{};     // [0] is entry 1
    std::array<CharacterStrip, 8> CharacterStrips{};  // [0] is strip 1
    uint16_t PixelRedShift = 0;
    uint16_t PixelGreenMax = 0;
    int32_t PictureNumber = 0;
};

}  // namespace quillane
