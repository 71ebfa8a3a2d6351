// The display's surfaces, the image tables the actors and effects draw from, the fonts, the live
// effects with their reveal queue, and the fireworks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "manifest/sprites.h"
#include "platform/devices.h"
#include "platform/surface.h"
#include "presentation/effect_sprite.h"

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

// One glyph boundary: a column of the font bitmap and the glyph row (from 1) it belongs to.
struct FontBound {
    int32_t X = 0;
    int32_t Row = 0;
};

constexpr int32_t kMaxFontBounds = 59;

struct TFontData {
    std::array<FontBound, kMaxFontBounds + 1> Bounds{};  // entries 1..59; [0] is unused
    SurfacePtr surface;
    std::string FileName;  // relative to Data\Fonts\, kept for reloading
    int32_t GlyphHeight = 0;
    int32_t Reserved = 0;          // read from fonts.dat, used by nothing
    std::vector<int32_t> RowEnds;  // [r]: the last Bounds entry of rows 0..r
};

struct RevealEntry {
    int32_t X = 0, Y = 0, Due = 0;
};
constexpr int32_t kRevealQueueSize = 2752;

// Where the train stands and how big it is; the glow of effect kind 5 follows it.
struct TrainBox {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

// A picture resource linked into the program; empty when there is none of that name.
struct PictureResource {
    const uint8_t* data = nullptr;
    size_t size = 0;
};
using PictureLookup = PictureResource (*)(std::string_view name);

// Top-left corner, in field pixels, of one 16 x 16 tile of the random-tiles opening animation.
struct FieldTile {
    int32_t x = 0, y = 0;
};
constexpr int32_t kFieldTileCount = 43 * 32;

struct PresentationState {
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
    // Where the pictures come from: the ones linked into the program unless a test sets its own.
    PictureLookup FindPicture = nullptr;
    // Restores the menus' own pictures after a lost display, before the fonts; set where the shell
    // assembles the run.
    platform::HResult (*RestoreMenuPictures)(PresentationState& g) = nullptr;

    std::array<TFontData, 4> Fonts{};

    std::forward_list<TEffect> Effects;  // newest first
    std::array<RevealEntry, kRevealQueueSize> RevealQueue{};
    TParticleSystem Fireworks;

    // Shuffled once at start-up; every random-tiles opening of the run uses the same order.
    std::array<FieldTile, kFieldTileCount> TileOrder{};
};

}  // namespace quillane
