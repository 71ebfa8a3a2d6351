// The presentation test screen: every font at both opacities and a frame of every sprite bitmap on
// FDDSBack, written to build/presentation_screen.png for a look. Uses the forge's artwork when the
// build has it, else the test fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "fixture.h"
#include "platform/image_io.h"
#include "presentation/blend.h"
#include "presentation/display.h"
#include "presentation/font.h"

namespace quillane::test {
namespace {

namespace fs = std::filesystem;

// Counts pixels of the rectangle that differ from `background`.
int32_t Changed(const platform::Surface& s, int32_t x0, int32_t y0, int32_t w, int32_t h,
                uint16_t background) {
    int32_t n = 0;
    for (int32_t y = std::max(y0, 0); y < std::min(y0 + h, s.Height()); ++y)
        for (int32_t x = std::max(x0, 0); x < std::min(x0 + w, s.Width()); ++x)
            n += s.Pixel(x, y) != background;
    return n;
}

TEST(TestScreen, EveryFontAtBothOpacitiesAndEverySprite) {
    const fs::path game = QUILLANE_GAME_DIR;
    const bool forged = fs::exists(game / "Data" / "Fonts" / "fonts.dat");
    std::unique_ptr<ScratchFolder> folder;
    const fs::path previous = fs::current_path();
    if (forged) {
        fs::current_path(game);
    } else {
        folder = std::make_unique<ScratchFolder>();
        WriteArtwork();
    }
    TestGame t;
    Game& g = t.game;
    StartPresentation(g);
    const uint16_t background = platform::Pack565(40, 48, 64);
    platform::Surface& back = *g.FDDSBack;
    back.Fill(nullptr, background);

    const std::string lines[2] = {"QUILLANE 0123456789", ":,!<>'-\"+/|=?@$. abc"};
    int32_t y = 4;
    for (int32_t font = 0; font < 4; ++font) {
        const int32_t h = g.Fonts[font].GlyphHeight;
        for (const std::string& text : lines) {
            const int32_t w = TextWidth(g, text, font);
            WriteText(g, 8, y, text, font, 255);
            WriteText(g, 408, y, text, font, 160);
            EXPECT_GT(Changed(back, 8, y, std::min(w, 390), h, background), 0) << font << " " << text;
            EXPECT_GT(Changed(back, 407, y, std::min(w, 390), h, background), 0) << font << " " << text;
            y += h + 2;
        }
    }

    // First frame of each sprite bitmap in rows; the effect glow (27) once more, blended.
    int32_t x = 8, row_height = 0;
    y += 6;
    for (int32_t n = 1; n <= 29; ++n) {
        const SpriteBitmap& b = g.SpriteBitmaps[n - 1];
        const int32_t w = std::min(b.FrameWidth, 200), h = std::min(b.FrameHeight, 120);
        if (x + w > 792) {
            x = 8;
            y += row_height + 4;
            row_height = 0;
        }
        back.BltFast(x, y, *b.surface, {0, 0, w, h}, true);
        EXPECT_GT(Changed(back, x, y, w, h, background), 0) << SpriteBitmapFile(n);
        x += w + 4;
        row_height = std::max(row_height, h);
    }
    const SpriteBitmap& glow = g.SpriteBitmaps[26];
    BlendFrame(g, *glow.surface, {0, 0, glow.FrameWidth, glow.FrameHeight}, back, x, y, 200, nullptr);

    fs::current_path(previous);
    const fs::path png = game.parent_path() / "presentation_screen.png";
    EXPECT_TRUE(platform::WriteScreenshot(png.string(), back));
    std::printf("test screen (%s artwork): %s\n", forged ? "forged" : "fixture", png.c_str());
}

}  // namespace
}  // namespace quillane::test
