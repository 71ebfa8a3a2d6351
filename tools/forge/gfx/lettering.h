// The game's lettering: DejaVu for reading and a display face for titles, outlines read with FreeType,
// styled with gradients, outlines and shadows, and drawn with Cairo.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/canvas.h"

namespace forge {

class Typeface {
  public:
    Typeface(FT_Library library, const std::string& path, std::string* error);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    bool ok() const { return face_ != nullptr; }

    // Appends the outline of c to the path with its origin at (x, baseline); size is the em in pixels
    // and xscale narrows or widens it. Returns the scaled advance.
    double AddGlyph(cairo_t* cr, char c, double x, double baseline, double size, double xscale) const;
    double Advance(char c, double size, double xscale) const;
    // Ink extent of a glyph in pixels relative to its origin (y up).
    struct Box {
        double left, right, bottom, top;
    };
    Box InkBox(char c, double size, double xscale) const;
    double CapHeight(double size) const;  // height of "H"
    // Across from the origin, where the outline of c reaches its top and where its bottom.
    struct Ends {
        double topX, bottomX;
    };
    Ends Extremes(char c, double size, double xscale) const;
    // Whether outer contours run clockwise with y up (TrueType's way) rather than anticlockwise.
    bool OuterClockwise(char c) const;

  private:
    bool Load(char c) const;
    FT_Face face_ = nullptr;
};

// The faces every piece of artwork draws from, loaded once per forge run.
struct Typefaces {
    explicit Typefaces(std::string* error);
    ~Typefaces();
    bool ok() const;

    FT_Library library = nullptr;
    std::unique_ptr<Typeface> sansBold, sans;
    std::unique_ptr<Typeface> display;  // titles and the two big fonts; found through fontconfig
};

struct Lettering {
    const Typeface* face = nullptr;
    double size = 20;                               // em, pixels
    double xscale = 1.0;                            // < 1 condenses
    double tracking = 0;                            // extra pixels after every letter
    Rgb top{255, 255, 255}, bottom{200, 200, 200};  // fill from cap height down to the baseline
    double outline = 0;
    Rgb outlineColour{};
    double shadowX = 0, shadowY = 0;
    Rgb shadowColour{};
    double shadowAlpha = 1.0;
    double gloss = 0;  // strength of a light band over the upper half of the letters
};

double TextAdvance(const Lettering& style, std::string_view text);
// Draws a shape in a lettering's style: buildPath(cr, dx, dy) must lay the shape's path moved by
// (dx, dy); the fill gradient runs from capTop to baseline.
void DrawStyled(cairo_t* cr, const Lettering& style, double capTop, double baseline,
                const std::function<void(cairo_t*, double, double)>& buildPath);
// Draws text with its first origin at (x, baseline); returns the advance.
double DrawText(cairo_t* cr, const Lettering& style, double x, double baseline, std::string_view text);
void DrawTextCentred(cairo_t* cr, const Lettering& style, double cx, double baseline, std::string_view text);

}  // namespace forge
