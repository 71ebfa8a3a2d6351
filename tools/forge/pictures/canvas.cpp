// The float image the painters draw on, with its shapes, blurs and finishing passes.
#include "canvas.h"

#include <cmath>

#include "exact_math.h"
#include "noise.h"

namespace forge::pictures {

// The pixel count is multiplied as size_t, so a large image does not overflow int. Pixels lie row
// by row, which the strides in Blur rely on.
Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Coordinates off the image are pulled to the nearest border pixel, so Sample and Bloom can read
// past the edges without checks of their own.
Rgb Canvas::Get(int x, int y) const {
    x = std::min(width_ - 1, std::max(0, x));
    y = std::min(height_ - 1, std::max(0, y));
    return At(x, y);
}

// Bilinear read in which pixel centres sit at half coordinates: x = 2.5 returns column 2 unmixed.
// Floor matters left of the first centre: x = 0.2 gives column -1 with u = 0.7, where a plain cast
// would give column 0 and a negative weight.
Rgb Canvas::Sample(double x, double y) const {
    x -= 0.5;
    y -= 0.5;
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float u = static_cast<float>(x - fx), v = static_cast<float>(y - fy);
    Rgb top = Mix(Get(ix, iy), Get(ix + 1, iy), u);
    Rgb bottom = Mix(Get(ix, iy + 1), Get(ix + 1, iy + 1), u);
    return Mix(top, bottom, v);
}

void Canvas::Blend(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    Rgb& p = At(x, y);
    p = Mix(p, c, std::min(1.0f, alpha));
}

void Canvas::Add(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    At(x, y) += c;
}

void Canvas::Disc(double cx, double cy, double r, Rgb c, float alpha) {
    Ellipse(cx, cy, r, r, c, alpha);
}

// Both radii must be above zero, because the offsets are divided by them.
void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgb c, float alpha) {
    int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    double rmin = std::min(rx, ry);
    for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // Signed distance in pixels, approximated through the smaller radius.
            double d = (std::sqrt(dx * dx + dy * dy) - 1) * rmin;
            // With radii 20 and 5, a point one pixel past the long end gets d = 0.05 * 5 = 0.25
            // and a quarter cover, so the long ends have a softer edge than the flat sides.
            float cover = Clamp01(static_cast<float>(0.5 - d));
            if (cover > 0) Blend(x, y, c, cover * alpha);
        }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Rgb c, float alpha) {
    double hw = width * 0.5;
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - hw - 1));
    int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + hw + 1));
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - hw - 1));
    int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + hw + 1));
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = std::max(0, by0); y <= std::min(height_ - 1, by1); ++y)
        for (int x = std::max(0, bx0); x <= std::min(width_ - 1, bx1); ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // The nearest point on the segment, held between its ends, which gives round caps. A
            // zero-length line keeps t at 0 and draws a dot.
            double t = len2 > 0 ? std::min(1.0, std::max(0.0, (px * dx + py * dy) / len2)) : 0;
            double ex = px - t * dx, ey = py - t * dy;
            double d = std::sqrt(ex * ex + ey * ey) - hw;
            // Lines thinner than a pixel fade instead of vanishing.
            float cover = Clamp01(static_cast<float>(0.5 - d)) * static_cast<float>(std::min(1.0, width));
            if (cover > 0) Blend(x, y, c, cover * alpha);
        }
}

// Adds light without a ceiling, so values may pass 1. At three radii the falloff is exp(-9), about
// 0.0001, so the cut at the box edge does not show.
void Canvas::Glow(double cx, double cy, double r, Rgb c, float strength) {
    double reach = r * 3;
    int x0 = std::max(0, static_cast<int>(cx - reach)),
        x1 = std::min(width_ - 1, static_cast<int>(cx + reach));
    int y0 = std::max(0, static_cast<int>(cy - reach)),
        y1 = std::min(height_ - 1, static_cast<int>(cy + reach));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            float f = static_cast<float>(Exp(-(dx * dx + dy * dy) / (r * r)));
            At(x, y) += c * (f * strength);
        }
}

namespace {

// One box pass of radius r along rows (step 1) or columns (step = width), edges clamped.
void BoxPass(std::vector<Rgb>& px, int count, int lines, int step, int lineStep, int r) {
    // The row or column is copied first, because the results overwrite the pixels that later
    // windows still need.
    std::vector<Rgb> line(count);
    float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        Rgb* base = px.data() + static_cast<size_t>(l) * lineStep;
        for (int i = 0; i < count; ++i) line[i] = base[static_cast<size_t>(i) * step];
        Rgb sum{};
        // Past the ends the border pixel is counted again, so the window holds 2r + 1 samples
        // everywhere and one inverse serves them all.
        for (int i = -r; i <= r; ++i) sum += line[std::min(count - 1, std::max(0, i))];
        for (int i = 0; i < count; ++i) {
            base[static_cast<size_t>(i) * step] = sum * inv;
            // Slides the window one pixel by adding the entering sample and dropping the leaving
            // one, so the cost per pixel does not grow with r.
            sum += line[std::min(count - 1, i + r + 1)];
            sum = sum - line[std::max(0, i - r)];
        }
    }
}

}  // namespace

// Three box passes in each direction come close to a Gaussian. A radius of 10 gives r = 6, a
// 13-pixel box; even a radius of 0 blurs by one pixel.
void Canvas::Blur(float radius) {
    int r = std::max(1, static_cast<int>(std::lround(radius * 0.6f)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(pixels_, width_, height_, 1, width_, r);
        BoxPass(pixels_, height_, width_, width_, 1, r);
    }
}

// The factor comes from the widths alone, so the larger canvas must be at least this wide and have
// s times this height.
void Canvas::Downsample(const Canvas& big) {
    int s = big.Width() / width_;
    float inv = 1.0f / static_cast<float>(s * s);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Rgb sum{};
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i) sum += big.At(x * s + i, y * s + j);
            At(x, y) = sum * inv;
        }
}

void Canvas::Bloom(float threshold, float radius, float strength) {
    // Blurred at quarter size: a wide soft halo for a fraction of the cost.
    int qw = width_ / 4, qh = height_ / 4;
    Canvas bright(qw, qh);
    for (int y = 0; y < qh; ++y)
        for (int x = 0; x < qw; ++x) {
            Rgb sum{};
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    Rgb c = At(x * 4 + i, y * 4 + j);
                    float over = std::max(0.0f, Luma(c) - threshold);
                    // Scales the whole colour by its share above the threshold, which keeps its
                    // hue: luma 1.5 over threshold 1 leaves a third. The 0.001 floor avoids
                    // dividing by zero on black.
                    sum += c * (over / std::max(0.001f, Luma(c)));
                }
            bright.At(x, y) = sum * (1.0f / 16);
        }
    bright.Blur(radius / 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) At(x, y) += bright.Sample((x + 0.5) / 4, (y + 0.5) / 4) * strength;
}

// The squared distance is 1 at the corners and is squared again, so darkening gathers there:
// strength 0.15 leaves 0.85 in a corner but about 0.99 halfway out.
void Canvas::Vignette(float strength) {
    double cx = width_ * 0.5, cy = height_ * 0.5, norm = cx * cx + cy * cy;
    ForEach([&](double x, double y, Rgb& p) {
        double d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / norm;
        p = p * static_cast<float>(1 - strength * d * d);
    });
}

// One offset goes to all three channels, so the grain shifts brightness and not hue. It can push
// values outside 0 to 1.
void Canvas::Grain(uint32_t seed, float amount) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float n = (HashUnit(x, y, seed) + HashUnit(x, y, seed + 1) - 1) * amount;
            At(x, y) += Rgb{n, n, n};
        }
}

// Belongs after the passes that add light, since clipping earlier would remove the values above 1
// that Bloom can draw on.
void Canvas::Clip() {
    for (Rgb& p : pixels_) p = {Clamp01(p.r), Clamp01(p.g), Clamp01(p.b)};
}

float Cover(double d) {
    return Clamp01(static_cast<float>(0.5 - d));
}

// Divides k - 1 by the gradient length to turn it into pixels, negative inside. The estimate is
// best near the outline, where k is close to 1; at the centre the gradient is zero, so the smaller
// radius stands in.
double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
    double ex = (x - cx) / rx, ey = (y - cy) / ry;
    double k = std::sqrt(ex * ex + ey * ey);
    double gx = ex / rx, gy = ey / ry;  // gradient of k
    double g = std::sqrt(gx * gx + gy * gy);
    return g > 0 ? (k - 1) / g : -std::min(rx, ry);
}

}  // namespace forge::pictures
