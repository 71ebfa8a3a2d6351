// A spiral in the Mandelbrot set's seahorse valley, banded in gold and deep blue.
#include <cmath>
#include <vector>

#include "scenes.h"

namespace forge::pictures {

namespace {

// Paints in two passes: the first stores a smooth escape count per pixel, the second turns counts
// into colours and takes extra samples where neighbouring counts differ sharply. Keeping all
// counts first lets a pixel look at its right and lower neighbours too. A vignette goes on last,
// over the finished pixels.
constexpr int kMaxIterations = 1400;

// Smooth escape count, or -1 inside the set.
double Escape(double cr, double ci) {
    double zr = 0, zi = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        double zr2 = zr * zr, zi2 = zi * zi;
        // The 0.5 turns the log of the squared modulus into that of the modulus. Just past the
        // limit at i = 99, this gives about 100 - 3.32 = 96.68.
        if (zr2 + zi2 > 1e6) return i + 1 - std::log2(std::log2(zr2 + zi2) * 0.5);
        // Must precede the zr update, since it needs the old zr.
        zi = 2 * zr * zi + ci;
        zr = zr2 - zi2 + cr;
    }
    return -1;
}

Rgb Shade(double n) {
    if (n < 0) return Hex(0x05030a);
    static const Ramp ramp({{0.0f, Hex(0x07112e)},
                            {0.18f, Hex(0x1f4a8a)},
                            {0.36f, Hex(0x8ac4e8)},
                            {0.46f, Hex(0xfff6dc)},
                            {0.58f, Hex(0xf0b440)},
                            {0.75f, Hex(0x9a3a12)},
                            {0.9f, Hex(0x2a0a1a)},
                            {1.0f, Hex(0x07112e)}});
    // The ramp repeats whenever n + 1 grows about 2.1 times; n = 99 gives 6.217, so t = 0.217. Its
    // equal end colours hide the wrap.
    double t = std::log(n + 1) * 1.35;
    t -= std::floor(t);
    return ramp(static_cast<float>(t));
}

}  // namespace

void PaintFractal(Canvas& canvas, uint32_t) {
    const int w = canvas.Width(), h = canvas.Height();
    const double span = 0.0026;
    // The spiral's eye sits a little right of and above the centre.
    const double cx = -0.743481096339477, cy = 0.131337532112307;
    const double scale = span / w;
    std::vector<double> n(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n[static_cast<size_t>(y) * w + x] =
                Escape(cx + (x + 0.5 - w * 0.5) * scale, cy + (y + 0.5 - h * 0.5) * scale);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double here = n[static_cast<size_t>(y) * w + x];
            Rgb c = Shade(here);
            // Where the neighbours' bands differ, average more samples inside the pixel.
            bool busy = false;
            for (int d = 0; d < 4 && !busy; ++d) {
                // At the border a neighbour clamps to the pixel itself and so never counts as
                // different.
                int nx = std::min(w - 1, std::max(0, x + (d == 0) - (d == 1))),
                    ny = std::min(h - 1, std::max(0, y + (d == 2) - (d == 3)));
                double there = n[static_cast<size_t>(ny) * w + nx];
                // Two inside points give NaN from the logs, which compares false, so the set's
                // interior stays unsampled.
                busy =
                    (here < 0) != (there < 0) || std::fabs(std::log(here + 1) - std::log(there + 1)) > 0.05;
            }
            if (busy) {
                Rgb sum = c;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) {
                        // The middle sample is the pixel centre, already in sum.
                        if (i == 1 && j == 1) continue;
                        sum += Shade(Escape(cx + (x + (i + 0.5) / 3 - w * 0.5) * scale,
                                            cy + (y + (j + 0.5) / 3 - h * 0.5) * scale));
                    }
                c = sum * (1.0f / 9);
            }
            canvas.At(x, y) = c;
        }
    canvas.Vignette(0.2f);
}

}  // namespace forge::pictures
