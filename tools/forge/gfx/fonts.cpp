// Renders the four bitmap fonts (white is transparent) and writes their boundaries to fonts.dat.
#include "gfx/fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <vector>

#include "gfx/glyph_marks.h"
#include "gfx/layout.h"

namespace forge {

namespace {

struct FontPlan {
    FontMetrics metrics;
    int gap;      // blank columns after each glyph beyond its outline and shadow
    bool marked;  // the look-alike glyphs carry their marks (the password font and its twin)
};

// Fonts 0 and 1 share every measure, so a text measured in one and drawn in the other lines up.
constexpr FontPlan kPlans[quillane::manifest::kFontCount] = {
    {{layout::kLargeGlyphHeight, 27}, 0, true},
    {{layout::kLargeGlyphHeight, 27}, 0, true},
    {{20, 15}, 1, false},
    {{18, 14}, 1, false},
};

Typeface::Box GlyphInk(const Lettering& style, const FontPlan& plan, char c) {
    return plan.marked ? MarkedInkBox(*style.face, c, style.size, style.xscale)
                       : style.face->InkBox(c, style.size, style.xscale);
}

constexpr int kFirstRowGlyphs = 36;  // digits and letters; the marks go on the second row

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The name-entry cursor is a plain bar the height of the capitals, whatever the face's "|" looks like.
void AddCursor(cairo_t* cr, const Lettering& style, double x, double baseline) {
    const double cap = style.face->CapHeight(style.size);
    const double w = std::max(2.0, style.size * 0.11);
    cairo_rectangle(cr, x, baseline - cap, w, cap);
}

struct GlyphCell {
    int width;
    double inkLeft;  // where the ink starts, relative to the glyph's origin
    double inkWidth;
};

GlyphCell MeasureGlyph(const Lettering& style, const FontPlan& plan, char c, double digitWidth) {
    double left, width;
    if (c == '|') {
        left = 0;
        width = std::max(2.0, style.size * 0.11);
    } else {
        const Typeface::Box box = GlyphInk(style, plan, c);
        left = box.left;
        width = box.right - box.left;
    }
    double inkSlot = width;
    if (IsDigit(c)) inkSlot = digitWidth;  // digits share one width so counters do not wobble
    // The shadow may reach into the blank column and the gap; the next glyph is not drawn over it.
    const int cell = static_cast<int>(std::ceil(inkSlot + 2 * style.outline)) + plan.gap + 1;
    return {cell, left - (inkSlot - width) / 2, inkSlot};
}

std::vector<GlyphCell> MeasureFont(const Lettering& style, const FontPlan& plan) {
    double digitWidth = 0;
    for (char c = '0'; c <= '9'; ++c) {
        const Typeface::Box b = GlyphInk(style, plan, c);
        digitWidth = std::max(digitWidth, b.right - b.left);
    }
    std::vector<GlyphCell> cells;
    cells.reserve(kGlyphCount);
    for (int g = 0; g < kGlyphCount; ++g)
        cells.push_back(MeasureGlyph(style, plan, kGlyphOrder[g], digitWidth));
    return cells;
}

}  // namespace

int ForgedTextWidth(const Typefaces& faces, int font, std::string_view text) {
    const std::vector<GlyphCell> cells = MeasureFont(FontLettering(font, faces), kPlans[font]);
    const std::string_view order(kGlyphOrder, kGlyphCount);
    int width = 0;
    for (char c : text) {
        const size_t g = order.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        width += (c != ' ' && g != std::string_view::npos) ? cells[g].width : 20;
    }
    return width;
}

Lettering FontLettering(int font, const Typefaces& faces) {
    Lettering s;
    // The big fonts speak in the display face; the panel and the floating numbers stay plain to read.
    s.face = font <= 1 ? faces.display.get() : faces.sansBold.get();
    switch (font) {
        case 0:
        case 1:
            // Condensed so a name of eight letters still fits the hall of fame's column.
            s.size = 27;
            s.xscale = 0.72;
            s.outline = 2;
            s.shadowX = 2;
            s.shadowY = 2;
            if (font == 0) {
                s.top = Hex(0xFFF6B0);
                s.bottom = Hex(0xF59A1C);
                s.outlineColour = Hex(0x4A1C06);
                s.shadowColour = Hex(0x1A0A04);
                s.gloss = 0.45;
            } else {
                s.top = Hex(0xD6E2F2);
                s.bottom = Hex(0x7F93B8);
                s.outlineColour = Hex(0x141B33);
                s.shadowColour = Hex(0x070A14);
                s.gloss = 0.15;
            }
            break;
        case 2:
            s.size = 16;
            s.xscale = 0.92;
            s.outline = 1;
            s.shadowX = 1;
            s.shadowY = 1;
            s.top = Hex(0xF2FBFF);
            s.bottom = Hex(0x8FD3FF);
            s.outlineColour = Hex(0x0A1A2E);
            s.shadowColour = Hex(0x03080F);
            break;
        default:
            s.size = 15;
            s.xscale = 0.95;
            s.outline = 1.5;
            s.shadowX = 1;
            s.shadowY = 1;
            s.top = Hex(0xFFFFC8);
            s.bottom = Hex(0xFFB020);
            s.outlineColour = Hex(0x4A1400);
            s.shadowColour = Hex(0x1E0800);
            break;
    }
    return s;
}

FontMetrics GetFontMetrics(int font) {
    return kPlans[font].metrics;
}

bool ForgeFonts(const Typefaces& faces, const std::filesystem::path& out, std::string* error) {
    std::string dat;
    for (int font = 0; font < 4; ++font) {
        const FontPlan& plan = kPlans[font];
        const Lettering style = FontLettering(font, faces);
        const std::vector<GlyphCell> cells = MeasureFont(style, plan);
        int rowWidth[2] = {1, 1};  // column 0 stays blank: the blended path reads one column to the left
        for (int g = 0; g < kGlyphCount; ++g) rowWidth[g < kFirstRowGlyphs ? 0 : 1] += cells[g].width;
        const int h = plan.metrics.glyphHeight;
        Canvas canvas(std::max(rowWidth[0], rowWidth[1]) + 1, h * 2);
        cairo_t* cr = canvas.cr();
        std::vector<int> bounds[2] = {{1}, {1}};
        for (int g = 0; g < kGlyphCount; ++g) {
            const int row = g < kFirstRowGlyphs ? 0 : 1;
            const int x0 = bounds[row].back();
            const GlyphCell& cell = cells[g];
            const char c = kGlyphOrder[g];
            const double baseline = row * h + plan.metrics.baseline;
            const double originX = x0 + style.outline - cell.inkLeft;
            cairo_save(cr);
            cairo_rectangle(cr, x0, row * h, cell.width - 1, h);  // the last column stays blank
            cairo_clip(cr);
            const double capTop = baseline - style.face->CapHeight(style.size);
            DrawStyled(cr, style, capTop, baseline, [&](cairo_t* c2, double dx, double dy) {
                if (c == '|')
                    AddCursor(c2, style, originX + dx, baseline + dy);
                else
                    style.face->AddGlyph(c2, c, originX + dx, baseline + dy, style.size, style.xscale);
                if (plan.marked)
                    AddGlyphMarks(c2, *style.face, c, originX + dx, baseline + dy, style.size, style.xscale);
            });
            cairo_restore(cr);
            bounds[row].push_back(x0 + cell.width);
        }
        const char* name = quillane::manifest::kFontFiles[font];
        const std::filesystem::path file =
            out / quillane::manifest::OnDisk(quillane::manifest::kFontFolder) / name;
        if (!WriteBmp(file, Keyed(canvas, kWhite), error)) return false;
        dat += std::string(name) + "\r\n0 2\r\n";
        for (const auto& row : bounds) {
            for (size_t i = 0; i < row.size(); ++i) dat += (i ? " " : "") + std::to_string(row[i]);
            dat += "\r\n";
        }
    }
    std::ofstream f(out / quillane::manifest::OnDisk(quillane::manifest::kFontsFile),
                    std::ios::binary | std::ios::trunc);
    f << dat;
    if (!f) {
        if (error) *error = "cannot write fonts.dat";
        return false;
    }
    return true;
}

}  // namespace forge
