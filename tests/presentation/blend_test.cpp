// The software blend shared by sprites, the glow and text: arithmetic, key, clipping and dropout.
#include <gtest/gtest.h>

#include <random>
#include <vector>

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
    BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, 2, 2, 255, nullptr);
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
        BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, x, y, 128, nullptr);
    // A frame reaching past its bitmap reads nothing there.
    BlendFrame(t.game, t.src, {4, 2, 10, 6}, t.dst, 8, 4, 255, nullptr);
    EXPECT_NE(t.dst.Pixel(9, 4), 0x0001);
    EXPECT_EQ(t.dst.Pixel(10, 4), 0x0001);
    EXPECT_EQ(t.dst.Pixel(8, 6), 0x0001);
    EXPECT_NE(t.dst.Pixel(0, 0), 0x0001);   // from the frame at (-3, -2)
    EXPECT_NE(t.dst.Pixel(18, 9), 0x0001);  // from the frame at (17, 8)
}

// Every pixel of a row is the per-pixel blend of its source and destination, whatever the row's width,
// the alpha or where the key falls among the pixels.
TEST(Blend, EachPixelOfARowIsThePixelBlendAtEveryWidthAndAlpha) {
    TestGame game;
    game.game.PixelRedShift = 11;
    game.game.PixelGreenMax = 63;
    std::mt19937 random(9);
    for (int32_t width : {1, 7, 8, 9, 16, 23, 40}) {
        for (int32_t alpha : {0, 1, 77, 128, 255, 256}) {
            platform::Surface src(width, 2), dst(width + 3, 2);
            for (int32_t x = 0; x < width; ++x)
                for (int32_t y = 0; y < 2; ++y)
                    src.SetPixel(x, y, random() % 5 ? static_cast<uint16_t>(random()) : kSpriteKey);
            for (int32_t x = 0; x < width + 3; ++x)
                for (int32_t y = 0; y < 2; ++y) dst.SetPixel(x, y, static_cast<uint16_t>(random()));
            const platform::Surface before = dst;
            BlendFrame(game.game, src, {0, 0, width, 2}, dst, 2, 0, alpha, nullptr);
            for (int32_t x = 0; x < width + 3; ++x)
                for (int32_t y = 0; y < 2; ++y) {
                    const bool under = x >= 2 && x < width + 2 && src.Pixel(x - 2, y) != kSpriteKey;
                    const uint16_t want =
                        under ? platform::BlendPixel(src.Pixel(x - 2, y), before.Pixel(x, y), alpha, {})
                              : before.Pixel(x, y);
                    ASSERT_EQ(dst.Pixel(x, y), want) << "width " << width << " alpha " << alpha << " x " << x;
                }
        }
    }
}

// With dropout, a pixel is blended when its own number, drawn column by column over the whole frame, is
// not 0: the same pixels wherever the frame is cut, and for a frame too big to be drawn row by row.
TEST(Blend, DropoutLeavesOutThePixelsWhoseNumberIsZero) {
    const struct {
        int32_t width, height, x, y;
    } cases[] = {{9, 5, 3, 2}, {17, 6, -5, -2}, {12, 4, 25, 7}, {70, 70, -3, -1}};
    for (const auto& c : cases) {
        TestGame game;
        game.game.PixelRedShift = 11;
        game.game.PixelGreenMax = 63;
        std::mt19937 random(c.width);
        platform::Surface src(c.width, c.height), dst(32, 12);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x)
                src.SetPixel(x, y, random() % 6 ? static_cast<uint16_t>(random()) : kSpriteKey);
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 32; ++x) dst.SetPixel(x, y, static_cast<uint16_t>(random()));
        platform::Surface want = dst;
        RandomGenerator numbers;
        numbers.Seed(123);
        for (int32_t fx = 0; fx < c.width; ++fx)
            for (int32_t fy = 0; fy < c.height; ++fy) {
                const int32_t x = c.x + fx, y = c.y + fy;
                if (numbers.Next(3) == 0 || x < 0 || y < 0 || x >= 32 || y >= 12) continue;
                if (src.Pixel(fx, fy) != kSpriteKey)
                    want.SetPixel(x, y, platform::BlendPixel(src.Pixel(fx, fy), want.Pixel(x, y), 160, {}));
            }
        game.game.rng.Seed(123);
        BlendFrame(game.game, src, {0, 0, c.width, c.height}, dst, c.x, c.y, 160, &game.game.rng);
        EXPECT_EQ(std::vector<uint16_t>(dst.Pixels(), dst.Pixels() + 32 * 12),
                  std::vector<uint16_t>(want.Pixels(), want.Pixels() + 32 * 12))
            << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
        EXPECT_EQ(game.game.rng.State(), numbers.State());
    }
}

// Dropout draws one number per frame pixel, column by column, whether the pixel is keyed, clipped or
// drawn, so the random sequence never depends on where the sprite is.
TEST(Blend, DropoutDrawsOneNumberPerFramePixelWhereverTheFrameLands) {
    for (auto [x, y] : {std::pair{2, 2}, std::pair{-4, 7}, std::pair{100, 100}}) {
        BlendRig t;
        t.game.rng.Seed(77);
        BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, x, y, 255, &t.game.rng);
        RandomGenerator reference;
        reference.Seed(77);
        for (int i = 0; i < 24; ++i) reference.Next(3);
        EXPECT_EQ(t.game.rng.State(), reference.State());
    }
    BlendRig t;
    t.game.rng.Seed(5);
    BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, 2, 2, 255, &t.game.rng);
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
    BlendFrame(t.game, t.src, {0, 0, 6, 4}, t.dst, 0, 0, 255, &t.game.rng);
    EXPECT_EQ(t.game.rng.State(), 9u);
    t.dst.Restore();
    EXPECT_EQ(t.dst.Pixel(1, 0), 0);
}

}  // namespace
}  // namespace quillane::test
