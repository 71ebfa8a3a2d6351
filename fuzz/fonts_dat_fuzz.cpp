// Fuzz target: fonts.dat's bytes, with font bitmaps whose sizes follow from their names (some missing).
// A file start-up accepts must measure and draw every character without leaving its bitmap.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_game.h"
#include "presentation/font.h"
#include "shell/startup.h"

namespace {

// Names ending in 'x' have no bitmap; the others get a size between 1 x 1 and 600 x 90 from their bytes.
std::unique_ptr<platform::Surface> FakeBitmap(const std::string& name, int32_t& width, int32_t& height) {
    if (!name.empty() && name.back() == 'x') return nullptr;
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    width = 1 + static_cast<int32_t>(h % 600);
    height = 1 + static_cast<int32_t>((h / 600) % 90);
    auto surface = std::make_unique<platform::Surface>(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) surface->SetPixel(x, y, static_cast<uint16_t>(x * 31 + y * 7));
    return surface;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillane;
    auto f = fuzz::NewGame();
    Game& g = f->game;
    try {
        ReadFontsDat(g, std::vector<uint8_t>(data, data + size), FakeBitmap);
    } catch (const StartupAborted&) {
        return 0;
    }
    fuzz::BackSurfaceLoan back(g);
    std::string every;
    for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
    for (int32_t font = 0; font < 4; ++font) {
        const TFontData& fd = g.Fonts[font];
        FUZZ_CHECK(fd.surface && fd.GlyphHeight >= 1);
        for (int32_t glyph = 1; glyph <= 52; ++glyph) {
            const platform::Rect r = GlyphRect(g, glyph, font);
            FUZZ_CHECK(r.left >= 0 && r.left < r.right && r.right <= fd.surface->Width());
            FUZZ_CHECK(r.top >= 0 && r.top < r.bottom && r.bottom <= fd.surface->Height());
        }
        FUZZ_CHECK(TextWidth(g, every, font) > 0);
        for (int32_t alpha : {255, 128, 0}) {
            WriteText(g, 1, 1, every, font, alpha);
            WriteText(g, -300, 590, every, font, alpha);
        }
    }
    return 0;
}
