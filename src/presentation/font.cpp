// Measuring and drawing text with the bitmap fonts.
#include "presentation/font.h"

#include <utility>

#include "presentation/blend.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

constexpr int32_t kGapWidth = 20;
constexpr uint16_t kFontKey = 0xFFFF;  // white in 5-6-5

// The loaded font `font`, or none (wrong number, or fonts not loaded).
const TFontData* FontOf(const PresentationState& g, int32_t font) {
    if (font < 0 || font > 3) return nullptr;
    const TFontData& f = g.Fonts[font];
    return f.RowEnds.empty() ? nullptr : &f;
}

}  // namespace

int32_t BoundaryEntry(const PresentationState& g, int32_t glyph, int32_t font) {
    const std::vector<int32_t>& ends = g.Fonts[font].RowEnds;
    // Every row before the glyph's has one boundary more than it has glyphs.
    size_t i = 0;
    while (i + 1 < ends.size() && glyph + static_cast<int32_t>(i) >= ends[i]) ++i;
    return glyph + static_cast<int32_t>(i);
}

platform::Rect GlyphRect(const PresentationState& g, int32_t glyph, int32_t font) {
    const TFontData& f = g.Fonts[font];
    const int32_t e = BoundaryEntry(g, glyph, font);
    const FontBound& left = f.Bounds[e];
    return {left.X, (left.Row - 1) * f.GlyphHeight, f.Bounds[e + 1].X, left.Row * f.GlyphHeight};
}

int32_t TextWidth(const PresentationState& g, const std::string& text, int32_t font) {
    const TFontData* f = FontOf(g, font);
    int32_t width = 0;
    for (char c : text) {
        const int32_t glyph = f ? GlyphNumber(c) : 0;
        width += glyph ? GlyphRect(g, glyph, font).Width() : kGapWidth;
    }
    return width;
}

void WriteText(PresentationState& g, int32_t x, int32_t y, const std::string& text, int32_t font,
               int32_t alpha) {
    const TFontData* f = FontOf(g, font);
    if (!f || !f->surface || !g.FDDSBack) return;
    Surface& glyphs = *f->surface;
    Surface& back = *g.FDDSBack;
    const bool blended = alpha < 255;
    platform::ReadPixels src;
    platform::LockedPixels dst;
    if (blended) {
        if (std::as_const(glyphs).Lock(src) != platform::DD_OK) return;
        // The blend writes one column left of the text and no further than its width.
        const platform::Rect area{x - 1, y, x + TextWidth(g, text, font), y + f->GlyphHeight};
        if (back.Lock(dst, area) != platform::DD_OK) {
            glyphs.Unlock();
            return;
        }
    }
    int32_t pen = x;
    for (char c : text) {
        const int32_t glyph = GlyphNumber(c);
        if (!glyph) {
            pen += kGapWidth;
            continue;
        }
        const platform::Rect r = GlyphRect(g, glyph, font);
        if (!blended) {
            back.BltFast(pen, y, glyphs, r, true);
        } else {
            // The blended path reads and writes one column further left than the keyed copy.
            const platform::Rect shifted{r.left - 1, r.top, r.right - 1, r.bottom};
            BlendPixels(g, src, shifted, dst, pen - 1 - dst.left, y - dst.top, alpha < 0 ? 0 : alpha,
                        kFontKey, nullptr);
        }
        pen += r.Width();
    }
    if (blended) {
        back.Unlock();
        glyphs.Unlock();
    }
}

int32_t FontGlyphHeight(const PresentationState& g, int32_t font) {
    if (font < 0 || font > 3) return 0;
    return g.Fonts[font].GlyphHeight;
}

}  // namespace quillane
