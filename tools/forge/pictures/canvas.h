// The painters' float image: pixel access, soft shapes, blurs and the finishing passes.
#pragma once

#include <cstdint>
#include <vector>

#include "colour.h"

namespace forge::pictures {

constexpr int kPictureWidth = 688;
constexpr int kPictureHeight = 512;

class Canvas {
  public:
    Canvas(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Rgb& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Edge-clamped read and bilinear sample at continuous coordinates (pixel centres at +0.5).
    Rgb Get(int x, int y) const;
    Rgb Sample(double x, double y) const;

    void Blend(int x, int y, Rgb c, float alpha);
    void Add(int x, int y, Rgb c);

    // Calls f(x + 0.5, y + 0.5, pixel) for every pixel, row by row.
    template <class F>
    void ForEach(F f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) f(x + 0.5, y + 0.5, At(x, y));
    }

    // Antialiased shapes; alpha scales the coverage.
    void Disc(double cx, double cy, double r, Rgb c, float alpha = 1);
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c, float alpha = 1);
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c, float alpha = 1);
    // Additive light falling off as a Gaussian of radius r.
    void Glow(double cx, double cy, double r, Rgb c, float strength);

    void Blur(float radius);             // three box passes, close to a Gaussian
    void Downsample(const Canvas& big);  // box filter from an integer multiple of this size

    // Finishing passes.
    void Bloom(float threshold, float radius, float strength);
    void Vignette(float strength);
    void Grain(uint32_t seed, float amount);
    void Clip();

    const std::vector<Rgb>& Pixels() const { return pixels_; }

  private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

// For painters that shade a shape pixel by pixel: a smooth 0..1 coverage from a signed distance in
// pixels (negative inside), and the distance in pixels to an axis-aligned ellipse, good near its outline.
float Cover(double d);
double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry);

}  // namespace forge::pictures
