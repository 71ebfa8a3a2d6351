// The display and the surfaces the frames are drawn on, with the sprite and strip tables cut from the
// loaded bitmaps: the part of the drawing's record that the field, the track layer and the blending read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "manifest/sprites.h"
#include "platform/devices.h"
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

// The entry of a sheet in the sprite table.
inline const SpriteBitmap& SheetOf(const std::array<SpriteBitmap, manifest::kSheetCount>& table,
                                   manifest::Sheet s) {
    return table[s];
}

struct CharacterStrip {
    int32_t X = 0, Y = 0, FrameWidth = 0, FrameHeight = 0, Frames = 0, Delay = 0;
};

struct DisplaySurfaces {
    // The display the frames go to, set where the shell assembles the run.
    platform::Display* Screen = nullptr;
    bool FDD = false;  // the display is open
    // Stands for the display's visible surface; the display driver holds its pixels.
    SurfacePtr FDDSPrimary;
    SurfacePtr FDDSBack;
    SurfacePtr FDDSFrame;
    SurfacePtr FDDSCharacters;
    SurfacePtr FDDSPicture;
    SurfacePtr FDDSField;
    SurfacePtr FDDSBackground;
    // The track's pieces over the field, the colour key elsewhere: the game screen's last backdrop layer.
    SurfacePtr FDDSTrack;
    std::array<SpriteBitmap, manifest::kSheetCount> SpriteBitmaps{};  // [0] is entry 1
    std::array<CharacterStrip, 8> CharacterStrips{};                  // [0] is strip 1
    uint16_t PixelRedShift = 0;
    uint16_t PixelGreenMax = 0;
};

}  // namespace quillane
