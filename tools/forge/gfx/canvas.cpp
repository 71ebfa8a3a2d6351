// Cairo drawing helpers and the flattening of canvases into opaque or colour-keyed images.
#include "gfx/canvas.h"

#include <algorithm>
#include <cmath>

namespace forge {

// Turns Cairo drawings into opaque or colour-keyed images, and supplies the colour arithmetic,
// shapes, gradients and random numbers that the artwork draws with. Drawing goes through a
// Canvas's context; Flatten and Keyed then flush the surface and read it back pixel by pixel as
// premultiplied ARGB. The shape helpers only add to the current path and the gradient helpers only
// set the source, so the caller still has to fill or stroke.
Rgb Mix(Rgb a, Rgb b, double t) {
    // The bytes promote to int, so y - x may be negative: 200 to 100 at t = 0.25 gives 175. Keep t
    // within 0..1, as the result is not clamped.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Scale(Rgb c, double f) {
    auto s = [f](uint8_t x) { return static_cast<uint8_t>(std::clamp(std::lround(x * f), 0l, 255l)); };
    return {s(c.r), s(c.g), s(c.b)};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Flush() const {
    cairo_surface_flush(surface_);
}

uint32_t Canvas::Pixel(int x, int y) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The stride counts bytes and may exceed width * 4. x and y must lie inside the canvas.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

Rgb Unpremultiplied(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) return {};
    // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives 16384 / 128 = 128.
    auto c = [a](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
    return {c((p >> 16) & 0xFF), c((p >> 8) & 0xFF), c(p & 0xFF)};
}

namespace {

constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

Image Flatten(const Canvas& canvas, Rgb background) {
    canvas.Flush();
    Image out(canvas.width(), canvas.height(), background);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const uint32_t p = canvas.Pixel(x, y);
            const uint32_t a = p >> 24;
            auto over = [a](uint32_t premul, uint8_t bg) {
                // The drawn colour already carries its alpha, so only the background is weighted:
                // 128 at alpha 128 over 255 gives 128 + 127 = 255.
                return static_cast<uint8_t>(premul + (bg * (255 - a) + 127) / 255);
            };
            out.Set(x, y,
                    {over((p >> 16) & 0xFF, background.r), over((p >> 8) & 0xFF, background.g),
                     over(p & 0xFF, background.b)});
        }
    return out;
}

Rgb AwayFromKey(Rgb c, Rgb key) {
    // The game's surfaces are 15 or 16 bits deep and may round rather than cut, so keep a margin
    // wider than one 5-bit step around the key.
    auto near = [](uint8_t v, uint8_t k) { return std::abs(int(v) - int(k)) < 14; };
    // A colour is moved only if all three channels are near the key; one distant channel already
    // keeps it apart.
    if (!(near(c.r, key.r) && near(c.g, key.g) && near(c.b, key.b))) return c;
    if (key == kWhite) return {c.r, c.g, 226};
    if (key == kMagenta) return {c.r, 28, c.b};
    // Flipping bit 5 shifts red by exactly 32 either way, beyond the margin of 14, without
    // overflow.
    return {static_cast<uint8_t>(key.r ^ 0x20), c.g, c.b};
}

Image Keyed(const Canvas& canvas, Rgb key, bool dither) {
    canvas.Flush();
    Image out(canvas.width(), canvas.height(), key);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const uint32_t p = canvas.Pixel(x, y);
            const int a = static_cast<int>(p >> 24);
            // Dither thresholds run from 8 to 248 in steps of 16, so alpha 128 passes in 8 of
            // every 16 cells and alpha 255 in all.
            const int threshold = dither ? kBayer4[y & 3][x & 3] * 16 + 8 : 128;
            if (a >= threshold && a > 0) out.Set(x, y, AwayFromKey(Unpremultiplied(p), key));
        }
    return out;
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc. The
    // straight sides come from the lines it adds between arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top when turn is 0; five points step by 36 degrees, alternating tip and
        // notch.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [at, c] : stops)
        cairo_pattern_add_color_stop_rgba(p, at, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
}

void RadialSource(cairo_t* cr, double cx, double cy, double r,
                  std::initializer_list<std::pair<double, std::pair<Rgb, double>>> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    for (const auto& [at, ca] : stops)
        cairo_pattern_add_color_stop_rgba(p, at, ca.first.r / 255.0, ca.first.g / 255.0, ca.first.b / 255.0,
                                          ca.second);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    // The top 53 bits fill a double's precision exactly, so the result stays below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::Int(int n) {
    // n must be positive; zero would divide by zero.
    return static_cast<int>(Next() % static_cast<uint64_t>(n));
}

}  // namespace forge
