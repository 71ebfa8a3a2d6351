// The software blend shared by sprites, the glow and text: arithmetic, key, clipping and dropout.
#include <gtest/gtest.h>

#include "fixture.h"
#include "presentation/blend.h"

namespace quillane::test {
namespace {

struct BlendRig : TestGame {
    BlendRig() : src(6, 4), dst(20, 10) {
        game.PixelRedShift = 11;
        game.PixelGreenMax = 63;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 6; ++x) src.SetPixel(x, y, (x + y) % 3 == 0 ? kSpriteKey : 0xFFFF);
        dst.Fill(nullptr, 0);
    }
    platform::Surface src, dst;
};

TEST(Blend, ChannelsMoveByAlphaOver256FlooringAndTheKeyIsSkipped) {
    BlendRig t;
    t.dst.Fill(nullptr, 0);
    BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, 2, 2, 255, false);
    // 0 -> 31 at 255: 0 + floor(31 * 255 / 256) = 30; green 63 -> 62.
    EXPECT_EQ(t.dst.Pixel(3, 2), (30 << 11) | (62 << 5) | 30);
    EXPECT_EQ(t.dst.Pixel(2, 2), 0);  // magenta
    // Downwards the floor goes one step further: 31 -> 0 at 255 is 31 + floor(-30.88) = 0.
    EXPECT_EQ(platform::BlendPixel(0, 0xFFFF, 255, {}), 0);
    EXPECT_EQ(platform::BlendPixel(0xFFFF, 0x1234, 0, {}), 0x1234);
    // 5-5-5 layout: red sits at bit 10, green has 5 bits.
    EXPECT_EQ(platform::BlendPixel(0x7FFF, 0, 128, {10, 31}), (15 << 10) | (15 << 5) | 15);
}

TEST(Blend, ClippedAtEveryEdgeOfBothSurfaces) {
    BlendRig t;
    t.dst.Fill(nullptr, 0x0001);
    for (auto [x, y] : {std::pair{-3, -2}, std::pair{17, 8}, std::pair{-10, 0}, std::pair{40, 40}})
        BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, x, y, 128, false);
    // A frame reaching past its bitmap reads nothing there.
    BlendFrame(t.game, t.src, {4, 2, 10, 6}, t.dst, 8, 4, 255, false);
    EXPECT_NE(t.dst.Pixel(9, 4), 0x0001);
    EXPECT_EQ(t.dst.Pixel(10, 4), 0x0001);
    EXPECT_EQ(t.dst.Pixel(8, 6), 0x0001);
    EXPECT_NE(t.dst.Pixel(0, 0), 0x0001);   // from the frame at (-3, -2)
    EXPECT_NE(t.dst.Pixel(18, 9), 0x0001);  // from the frame at (17, 8)
}

// Dropout draws one number per frame pixel, column by column, whether the pixel is keyed, clipped or
// drawn, so the random sequence never depends on where the sprite is.
TEST(Blend, DropoutDrawsOneNumberPerFramePixelWhereverTheFrameLands) {
    for (auto [x, y] : {std::pair{2, 2}, std::pair{-4, 7}, std::pair{100, 100}}) {
        BlendRig t;
        t.game.rng.Seed(77);
        BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, x, y, 255, true);
        RandomGenerator reference;
        reference.Seed(77);
        for (int i = 0; i < 24; ++i) reference.Next(3);
        EXPECT_EQ(t.game.rng.State(), reference.State());
    }
    BlendRig t;
    t.game.rng.Seed(5);
    BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, 2, 2, 255, true);
    RandomGenerator reference;
    reference.Seed(5);
    for (int32_t c = 0; c < 6; ++c)
        for (int32_t r = 0; r < 4; ++r) {
            const bool dropped = reference.Next(3) == 0;
            const bool keyed = t.src.Pixel(c, r) == kSpriteKey;
            EXPECT_EQ(t.dst.Pixel(2 + c, 2 + r) == 0, dropped || keyed) << c << "," << r;
        }
}

TEST(Blend, AFailedLockDrawsNothingAndDrawsNoNumbers) {
    BlendRig t;
    t.game.rng.Seed(9);
    t.dst.MarkLost();
    BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, 0, 0, 255, true);
    EXPECT_EQ(t.game.rng.State(), 9u);
    t.dst.Restore();
    EXPECT_EQ(t.dst.Pixel(1, 0), 0);
}

}  // namespace
}  // namespace quillane::test
