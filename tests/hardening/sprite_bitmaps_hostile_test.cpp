// Sprite bitmaps of hostile sizes: frames are width div columns and height div rows, so a bitmap too
// small for its grid has frames 0 pixels wide or high, and a huge one frames larger than the field.
// Start-up takes them as they are; the actors and effects then animate, move and draw without reading
// or writing outside any surface, and frames of no size draw nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../presentation/fixture.h"
#include "actors/actors.h"
#include "actors/bonus.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "playfield/grid.h"
#include "presentation/display.h"
#include "presentation/effects.h"
#include "presentation/font.h"

namespace quillane::test {
namespace {

struct SpriteSizeCase {
    const char* name;
    int32_t width, height;  // of every sprite bitmap
    int32_t frame_width_of_1, frame_height_of_19;
};

void PrintTo(const SpriteSizeCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileSpriteSizes : public ::testing::TestWithParam<SpriteSizeCase> {};

TEST_P(HostileSpriteSizes, ActorsAndEffectsPlayWithinTheirSurfaces) {
    const SpriteSizeCase& c = GetParam();
    ScratchFolder folder;
    WriteArtwork();
    for (int32_t n = 1; n <= 29; ++n)
        WriteBitmap(SpriteBitmapFile(n), c.width, c.height, [](int32_t x, int32_t y) {
            return Rgb{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90};
        });
    TestGame t;
    Game& g = t.game;
    StartPresentation(g);
    ASSERT_EQ(g.SpriteBitmaps[0].FrameWidth, c.frame_width_of_1);      // 11 columns
    ASSERT_EQ(g.SpriteBitmaps[18].FrameHeight, c.frame_height_of_19);  // 4 rows

    CreateActors(g, g);
    for (auto& column : g.Grid) column.fill(CellOutside);
    g.FieldMaps[0].fill(0xFF);
    g.FieldMapCount = 1;
    g.LevelDefs[0].FieldNo = 1;
    g.LevelDefs[0].BackgroundTile = 1;
    for (int32_t kind = 1; kind <= 7; ++kind)
        g.LevelDefs[0].MonsterStarts[kind - 1] = {90 * kind, 60 * kind, kind};
    g.CurrentLevel = 1;
    PlaceMonsters(g, g, g, g.rng);
    BuildGrid(g);
    g.Hero.Reset(g);
    g.Lives = 3;
    g.Ammo = 50;
    for (int32_t i = 0; i < 10; ++i) SpawnRandomBonus(g, g, g.rng, g);

    const int32_t kKeys[] = {DIK_RIGHT, DIK_DOWN, DIK_LEFT, DIK_UP};
    constexpr uint16_t kGround = 0x0841;
    g.FDDSBack->Fill(nullptr, kGround);
    const std::vector<uint16_t> untouched(800 * 600, kGround);
    for (int32_t frame = 0; frame < 240; ++frame) {
        g.PrevKeyState = g.KeyState;
        g.KeyState.fill(0);
        g.KeyState[kKeys[(frame / 30) % 4]] = 0x80;
        if (frame % 7 == 0) g.KeyState[DIK_SPACE] = 0x80;
        if (frame % 40 == 0)
            for (EffectKind kind = 0; kind <= 5; ++kind) AddEffect(g, kind, 10 + frame, 20 + frame / 2, 0.5f);
        if (frame == 120) g.Hero.Die(g.Track, g, g, g, g);
        UpdateActorPools(g, g, g, g, g, g.rng, g, g, g);
        UpdateEffects(g, g, TrainBox{g.Hero.X, g.Hero.Y, g.Hero.Width, g.Hero.Height});
        DrawActorSprites(g, g, g.rng);
        DrawEffects(g);
        if (c.frame_width_of_1 == 0) {
            // Four pixels shared by five or more columns, or three by the train's four rows, leave no
            // frame: every entry drawn here (the tutorial is not) draws nothing.
            ASSERT_EQ(std::memcmp(g.FDDSBack->Pixels(), untouched.data(), untouched.size() * 2), 0)
                << "frame " << frame;
        }
    }
    EXPECT_LT(g.Ammo, 50) << "the train fired";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HostileSpriteSizes,
                         ::testing::Values(SpriteSizeCase{"FourPixelsForElevenColumns", 4, 3, 0, 0},
                                           SpriteSizeCase{"WiderThanTheField", 8000, 8, 727, 2},
                                           SpriteSizeCase{"TallerThanTheField", 16, 3000, 1, 750}),
                         [](const ::testing::TestParamInfo<SpriteSizeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillane::test
