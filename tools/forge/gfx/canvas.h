// Cairo drawing helpers shared by the artwork: canvases, colours, shapes and the colour-keyed flattening.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "gfx/image.h"

namespace forge {

constexpr Rgb Hex(uint32_t v) {
    return Rgb{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double f);  // brighten (> 1) or darken (< 1), clamped

// A transparent ARGB canvas; everything is drawn with Cairo and then flattened into an Image.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied ARGB of one pixel; call Flush after drawing and before reading.
    void Flush() const;
    uint32_t Pixel(int x, int y) const;

  private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The colour of one premultiplied ARGB32 pixel, rounded as Cairo's PNG writer rounds it; black where clear.
Rgb Unpremultiplied(uint32_t p);

// Composites the canvas over an opaque colour.
Image Flatten(const Canvas& canvas, Rgb background);

// Pixels at least half covered keep their colour (moved off the key if they came too close to it, since
// the game's 16-bit surfaces would fold such colours into the key); the rest become the key. With
// dither, partly covered pixels become an ordered pattern instead, which reads as translucency.
Image Keyed(const Canvas& canvas, Rgb key, bool dither = false);
Rgb AwayFromKey(Rgb c, Rgb key);

// Drawing shortcuts on a Cairo context.
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double x, double y, double r);
void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turn);
using Stops = std::initializer_list<std::pair<double, Rgb>>;
// Sets a linear gradient from (x0, y0) to (x1, y1) as the source.
void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops, double alpha = 1.0);
// Sets a radial gradient around (cx, cy) from radius 0 to r, colour and alpha per stop.
void RadialSource(cairo_t* cr, double cx, double cy, double r,
                  std::initializer_list<std::pair<double, std::pair<Rgb, double>>> stops);

// A small deterministic generator (splitmix64) for textures and scattered details.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Uniform();  // [0, 1)
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
    int Int(int n);  // 0..n-1

  private:
    uint64_t state_;
};

}  // namespace forge
