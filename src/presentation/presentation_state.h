// The drawing's record: the display's surfaces and image tables (their own part, which the field, the
// track and the panels take alone), the fonts, the live effects with their reveal queue, and the fireworks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <string>
#include <vector>

#include "presentation/display_surfaces.h"
#include "presentation/effect_sprite.h"
#include "presentation/picture_resource.h"

namespace quillane {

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

// Top-left corner, in field pixels, of one 16 x 16 tile of the random-tiles opening animation.
struct FieldTile {
    int32_t x = 0, y = 0;
};
constexpr int32_t kFieldTileCount = 43 * 32;

struct PresentationState : DisplaySurfaces {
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
