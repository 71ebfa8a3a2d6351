// Passwords mix digits and capitals, so in the font that draws them no two of those glyphs may look
// alike: each pair must differ in enough pixels however the two are lined up on their baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "gfx/bitmap_font.h"

namespace {

using forge::Rgb;

// Every character a password can hold.
constexpr char kPasswordChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The password screen and the password panel draw in the large font.
constexpr int kPasswordFont = 0;
// Pixels two password glyphs must differ in, at the best alignment of the two.
constexpr int kLeastDifference = 70;
// Pairs that share their whole outline in most faces and differ in one detail, which the eye drops at
// this size unless the detail is bold; they must differ in more.
constexpr const char* kLookAlikes[] = {"0O", "1I", "5S", "8B"};
constexpr int kLeastLookAlikeDifference = 120;
// How far across, in pixels, the two glyphs are tried against each other.
constexpr int kMaxShift = 3;

// What the eye sees of a pixel: nothing, the dark outline and shadow, or the light face.
enum class Tone { kNone, kDark, kLight };

Tone ToneOf(Rgb p) {
    if (p == forge::kWhite) return Tone::kNone;
    return p.r * 299 + p.g * 587 + p.b * 114 < 128000 ? Tone::kDark : Tone::kLight;
}

struct GlyphTones {
    int width = 0, height = 0;
    int inkLeft = 0, inkRight = 0;  // columns of the first and one past the last drawn pixel
    std::vector<Tone> tones;

    Tone At(int x, int y) const {
        return x < 0 || x >= width || y < 0 || y >= height ? Tone::kNone : tones[y * width + x];
    }
};

GlyphTones TonesOf(const forge::BitmapFont& font, char c) {
    const auto rect = font.Glyph(forge::BitmapFont::GlyphNumber(c));
    GlyphTones g;
    if (!rect) return g;
    g.width = rect->right - rect->left;
    g.height = rect->bottom - rect->top;
    g.inkLeft = g.width;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const Tone t = ToneOf(font.bitmap().At(rect->left + x, rect->top + y));
            g.tones.push_back(t);
            if (t == Tone::kNone) continue;
            g.inkLeft = std::min(g.inkLeft, x);
            g.inkRight = std::max(g.inkRight, x + 1);
        }
    return g;
}

// Pixels whose tone differs, with the two glyphs' ink centred on each other and then moved by up to
// kMaxShift pixels across; the fewest of all those placings.
int Difference(const GlyphTones& a, const GlyphTones& b) {
    const int centring = (a.inkLeft + a.inkRight - b.inkLeft - b.inkRight) / 2;
    int fewest = INT_MAX;
    for (int dx = -kMaxShift; dx <= kMaxShift; ++dx) {
        const int ox = centring + dx;
        int differ = 0;
        const int x0 = std::min(0, ox), x1 = std::max(a.width, b.width + ox);
        for (int y = 0; y < std::max(a.height, b.height); ++y)
            for (int x = x0; x < x1; ++x) differ += a.At(x, y) != b.At(x - ox, y);
        fewest = std::min(fewest, differ);
    }
    return fewest;
}

std::vector<forge::BitmapFont> ForgedFonts() {
    std::string error;
    std::vector<forge::BitmapFont> fonts = forge::LoadBitmapFonts(QUILLANE_GAME_DIR, &error);
    EXPECT_GT(fonts.size(), static_cast<size_t>(kPasswordFont)) << error;
    return fonts;
}

TEST(PasswordGlyphs, EveryPairDiffersClearlyInTheForgedFont) {
    const std::vector<forge::BitmapFont> fonts = ForgedFonts();
    ASSERT_GT(fonts.size(), static_cast<size_t>(kPasswordFont));
    const std::string chars = kPasswordChars;
    std::vector<GlyphTones> glyphs;
    for (char c : chars) {
        glyphs.push_back(TonesOf(fonts[kPasswordFont], c));
        ASSERT_GT(glyphs.back().inkRight, 0) << c << " draws nothing";
    }
    for (size_t i = 0; i < chars.size(); ++i)
        for (size_t j = i + 1; j < chars.size(); ++j)
            EXPECT_GE(Difference(glyphs[i], glyphs[j]), kLeastDifference) << chars[i] << " and " << chars[j];
}

TEST(PasswordGlyphs, LookAlikePairsCarryABoldDifference) {
    const std::vector<forge::BitmapFont> fonts = ForgedFonts();
    ASSERT_GT(fonts.size(), static_cast<size_t>(kPasswordFont));
    for (const char* pair : kLookAlikes) {
        const int difference =
            Difference(TonesOf(fonts[kPasswordFont], pair[0]), TonesOf(fonts[kPasswordFont], pair[1]));
        EXPECT_GE(difference, kLeastLookAlikeDifference) << pair;
    }
}

}  // namespace
