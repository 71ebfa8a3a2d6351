// The present's compare on SDL's dummy video driver: a frame drawn again as it stood (the backdrop laid
// back under a sprite and the sprite drawn over it once more) shows nothing new, which is what lets a
// still screen sleep; a frame with one pixel changed does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/sdl_display.h"

namespace platform {
namespace {

TEST(SdlDisplayTest, AFrameDrawnAgainAsItStoodShowsNothingNew) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    DisplaySettings settings;
    settings.window = true;
    SdlDisplay display(settings);
    ASSERT_EQ(display.Open(), DD_OK);
    Surface picture(800, 600), sprite(16, 16), back(800, 600);
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) picture.SetPixel(x, y, static_cast<uint16_t>(x * 7 + y * 131));
    sprite.Fill(nullptr, 0xF81F);
    const Rect body{4, 4, 12, 12};
    sprite.Fill(&body, 0x07E0);
    sprite.SetColorKey(0xF81F);
    const std::vector<Layer> backdrop{{{0, 0, 800, 600}, &picture}};
    auto frame = [&](int32_t sprite_x) {
        ASSERT_EQ(back.LayBackdrop(backdrop), DD_OK);
        ASSERT_EQ(back.BltFast(sprite_x, 300, sprite, {0, 0, 16, 16}, true), DD_OK);
        ASSERT_EQ(display.Present(back), DD_OK);
    };
    frame(100);
    EXPECT_TRUE(display.PresentChanged()) << "the first frame";
    for (int32_t i = 0; i < 3; ++i) {
        frame(100);
        EXPECT_FALSE(display.PresentChanged()) << "frame " << i << " drawn as it stood";
    }
    frame(101);
    EXPECT_TRUE(display.PresentChanged()) << "the sprite moved";
    back.SetPixel(799, 599, static_cast<uint16_t>(back.Pixel(799, 599) ^ 1));
    ASSERT_EQ(display.Present(back), DD_OK);
    EXPECT_TRUE(display.PresentChanged()) << "one pixel changed";
    display.Close();
}

}  // namespace
}  // namespace platform
