// Data/Game/bg.bmp: twelve seamless 80 x 80 textures of open ground in a row, one per level theme. Every
// pattern repeats with a period that divides 80, so the field tiles without seams. They stay darker and
// calmer than the pictures, so claimed and open ground read apart and the sprites stand out on both.
#include <algorithm>
#include <cmath>
#include <functional>

#include "gfx/sheet.h"

namespace forge {

namespace {

using layout::kTileCount;
using layout::kTileSize;

// The patterns below spell out periods of 10, 16, 20, 40 and 80 pixels instead of deriving them
// from N, so another tile size needs new periods to stay seamless.
constexpr int N = kTileSize;

double Hash(int x, int y, int seed) {
    // The casts make the arithmetic unsigned, so overflow wraps in a defined way and the same
    // inputs give the same texture on each run.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeping 24 bits and dividing by 2^24 gives a value from 0 up to but not including 1.
    return ((h ^ (h >> 16)) & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Smooth value noise with `cells` lattice cells across the tile, wrapping at its edges.
double Noise(double x, double y, int cells, int seed) {
    const double fx = x * cells / N, fy = y * cells / N;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    // This curve is flat at 0 and 1, so the slope does not jump where two lattice cells meet.
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    auto v = [&](int i, int j) {
        // Wrapping the lattice index closes the seam. With 4 cells, x = 79 blends columns 3 and 4,
        // and 4 becomes 0, the column that x = 0 starts from. The second modulo keeps negative
        // indices in range.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * s(tx);
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * s(tx);
    return a + (b - a) * s(ty);
}

double Fbm(double x, double y, int cells, int seed, int octaves = 3) {
    double sum = 0, amp = 1, total = 0;
    // Doubling the cell count keeps a whole number of cells across the tile, so each octave wraps
    // as well. Dividing by the summed weights, 1.75 for three octaves, brings the result back to
    // 0..1.
    for (int o = 0; o < octaves; ++o, cells *= 2, amp *= 0.5) {
        sum += Noise(x, y, cells, seed + o * 17) * amp;
        total += amp;
    }
    return sum / total;
}

// Distances to the nearest and second-nearest of `cells` x `cells` jittered points, wrapping.
struct Cells {
    // The difference d2 - d1 is zero on the border between two cells and grows inwards, which is
    // how the cobbles and the lava find their joints.
    double d1, d2;
    int id;
};
// Expects x and y inside the tile, because the casts truncate towards zero. It searches the
// point's own cell and its eight neighbours.
Cells Voronoi(double x, double y, int cells, int seed) {
    const double size = static_cast<double>(N) / cells;
    const int cx = static_cast<int>(x / size), cy = static_cast<int>(y / size);
    Cells best{1e9, 1e9, 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            // The wrapped index picks the jitter and the id, while the position uses the unwrapped
            // one. With 5 cells, column 5 borrows the jitter of column 0 but lies just past x =
            // 80, so a stone cut by the edge keeps its shape and tone.
            const int wx = (gx % cells + cells) % cells, wy = (gy % cells + cells) % cells;
            const double px = (gx + 0.15 + 0.7 * Hash(wx, wy, seed)) * size;
            const double py = (gy + 0.15 + 0.7 * Hash(wx, wy, seed + 1)) * size;
            const double d = std::hypot(x - px, y - py);
            if (d < best.d1) {
                // The old nearest point becomes the second nearest, so it must be saved before d1
                // is overwritten.
                best.d2 = best.d1;
                best.d1 = d;
                best.id = wy * cells + wx;
            } else if (d < best.d2) {
                best.d2 = d;
            }
        }
    return best;
}

Rgb Shade(Rgb c, double f) {
    return Scale(c, f);
}

using Texture = std::function<Rgb(int x, int y)>;

// Indexed by tile number from 0, one less than the numbers in the comments. If kTileCount grows
// without a new entry, the extra slot is an empty function and calling it throws.
const Texture kTextures[kTileCount] = {
    // 1 slate cobbles
    [](int x, int y) {
        const Cells v = Voronoi(x + 0.5, y + 0.5, 5, 11);
        const double edge = std::clamp((v.d2 - v.d1) / 2.2, 0.0, 1.0);
        // Hashing the stone's id gives one tone to the whole stone, and the noise adds mottling on
        // top.
        const double tone = 0.8 + 0.35 * Hash(v.id, 0, 12) + 0.25 * (Fbm(x, y, 8, 13) - 0.5);
        return Shade(Mix(Hex(0x1A1E2A), Hex(0x4A5468), edge), tone);
    },
    // 2 blue hexagon grid
    [](int x, int y) {
        // Hexagons of width 20 tile an 80-wide, 80-high square only approximately, so use a square
        // lattice of diamonds that looks hexagonal and repeats every 20 pixels.
        const double u = (x % 20) - 10 + 0.5, v = (y % 20) - 10 + 0.5;
        const double d = std::max(std::fabs(u) * 0.87 + std::fabs(v) * 0.5, std::fabs(v));
        // The line starts to glow at d = 7 and is full at 9.5, the outermost pixel row of the
        // 20-pixel cell.
        const double glow = std::clamp((d - 7.0) / 2.5, 0.0, 1.0);
        const double n = Fbm(x, y, 4, 21);
        return Mix(Shade(Hex(0x0E1A38), 0.8 + 0.4 * n), Hex(0x2A6AB0), glow * (0.55 + 0.45 * n));
    },
    // 3 moss
    [](int x, int y) {
        const double n = Fbm(x, y, 5, 31, 4), fine = Hash(x, y, 32);
        Rgb c = Mix(Hex(0x1C3418), Hex(0x4A7A2A), n);
        if (fine > 0.93) c = Mix(c, Hex(0x8AB04A), 0.6);
        return Shade(c, 0.85 + 0.2 * fine);
    },
    // 4 sand ripples
    [](int x, int y) {
        const double warp = Fbm(x, y, 4, 41) * 2 * M_PI;
        // Eight ripples of 10 pixels fit the tile. The warp shifts them by up to one full ripple
        // and wraps by itself.
        const double ripple = 0.5 + 0.5 * std::sin(y * 2 * M_PI / 10 + warp);
        const double grain = Hash(x, y, 42);
        return Shade(Mix(Hex(0x5A4426), Hex(0x8A6A3A), ripple), 0.85 + 0.2 * grain);
    },
    // 5 dark brick
    [](int x, int y) {
        const int row = y / 10, off = (row % 2) * 10;
        const int bx = (x + off) % 20, by = y % 10;
        const bool mortar = bx == 0 || by == 0;
        // The % 4 joins the halves of a brick cut by the edge: in an odd row x = 75 gives 85 / 20
        // = 4, which becomes 0, the same brick as x = 5.
        const int id = ((x + off) / 20) % 4 + row * 4;
        const double tone = 0.8 + 0.35 * Hash(id, 0, 51) + 0.15 * (Fbm(x, y, 16, 52) - 0.5);
        if (mortar) return Hex(0x1E1416);
        const Rgb c = Shade(Hex(0x5A2A22), tone);
        return (by == 1 || bx == 1) ? Shade(c, 1.25) : (by == 9 || bx == 19) ? Shade(c, 0.7) : c;
    },
    // 6 diamond tread plate
    [](int x, int y) {
        const double u = ((x + (y / 10 % 2) * 5) % 10) - 5 + 0.5, v = (y % 10) - 5 + 0.5;
        const double ridge = std::fabs(u + v) < 1.4 && std::fabs(u - v) < 5.0;
        const double base = 0.85 + 0.3 * Fbm(x, y, 4, 61);
        Rgb c = Shade(Hex(0x3A4048), base);
        // u + v takes whole values, so the ridge is three pixels across: -1 is lit, 0 and 1 are
        // shaded.
        if (ridge) c = Shade(Mix(c, Hex(0x8A94A0), 0.6), (u + v) < 0 ? 1.2 : 0.9);
        return c;
    },
    // 7 deep water
    [](int x, int y) {
        // Both waves make whole turns across the tile, here two along x and one along y, so they
        // meet at the edges.
        const double w1 = std::sin((x + 2 * Fbm(x, y, 4, 71) * 10) * 2 * M_PI / 40 + y * 2 * M_PI / 80);
        const double w2 = std::sin((y + 2 * Fbm(x, y, 4, 72) * 10) * 2 * M_PI / 20 - x * 2 * M_PI / 80);
        const double crest = std::clamp((w1 + w2) * 0.5, -1.0, 1.0);
        Rgb c = Mix(Hex(0x0A2A3A), Hex(0x1A5A6A), 0.5 + 0.5 * crest);
        if (crest > 0.85) c = Mix(c, Hex(0x6AB0B8), (crest - 0.85) / 0.15 * 0.6);
        return c;
    },
    // 8 bevelled checker tiles
    [](int x, int y) {
        const int tx = x / 20, ty = y / 20, ix = x % 20, iy = y % 20;
        // Four tiles fit each way, and an even count lets the checker carry on across the seam.
        const bool dark = (tx + ty) % 2;
        Rgb c = dark ? Hex(0x24203A) : Hex(0x3A3458);
        if (ix == 0 || iy == 0) c = Shade(c, 1.35);
        if (ix == 19 || iy == 19) c = Shade(c, 0.6);
        return Shade(c, 0.9 + 0.2 * Fbm(x, y, 8, 81));
    },
    // 9 wooden planks
    [](int x, int y) {
        const int plank = y / 16, iy = y % 16;
        // Multiplying y by 4 squeezes the noise vertically, which draws the grain out along the
        // plank. The seed changes with the plank so that neighbours differ.
        const double grain = std::sin((x + Fbm(x, y * 4.0, 4, 91 + plank) * 30) * 2 * M_PI / 40 * 3);
        Rgb c = Mix(Hex(0x3A2414), Hex(0x6A4424), 0.5 + 0.3 * grain + 0.2 * Hash(plank, 0, 92));
        if (iy == 0) c = Hex(0x1A0E08);
        if (iy == 1) c = Shade(c, 1.2);
        // Staggers the joints: the five planks break at x = 0, 37, 74, 31 and 68.
        const int joint = (plank * 37) % 80;
        if (x == joint) c = Hex(0x1A0E08);
        return c;
    },
    // 10 cooled lava
    [](int x, int y) {
        const Cells v = Voronoi(x + 0.5, y + 0.5, 4, 101);
        const double crack = 1.0 - std::clamp((v.d2 - v.d1) / 1.8, 0.0, 1.0);
        const double rock = 0.7 + 0.5 * Fbm(x, y, 8, 102);
        Rgb c = Shade(Hex(0x241A1A), rock);
        // Squaring narrows the glow to the middle of the crack: at a difference of 0.9, crack is
        // 0.5 and the mix only 0.225.
        return Mix(c, Hex(0xB0401A), crack * crack * 0.9);
    },
    // 11 night sky
    [](int x, int y) {
        const double n = Fbm(x, y, 4, 111, 4);
        Rgb c = Mix(Hex(0x0A0818), Hex(0x3A1A4A), std::clamp(n * 1.4 - 0.3, 0.0, 1.0));
        const double star = Hash(x, y, 112);
        // About 1.5% of the pixels become stars, and the rescaled remainder spreads their
        // brightness from faint to full.
        if (star > 0.985) c = Mix(c, Hex(0xD8D8F0), (star - 0.985) / 0.015);
        return c;
    },
    // 12 circuit board
    [](int x, int y) {
        const int gx = x % 16, gy = y % 16, cell = (x / 16) + (y / 16) * 5;
        const double r = Hash(cell, 0, 121);
        Rgb c = Shade(Hex(0x0E2A1A), 0.85 + 0.2 * Fbm(x, y, 8, 122));
        // The ranges overlap, so each 16-pixel cell gets at least one trace, and both when r lies
        // between 0.4 and 0.6.
        const bool traceH = gy == 8 && r < 0.6, traceV = gx == 8 && r > 0.4;
        if (traceH || traceV) c = Hex(0x3A8A4A);
        // Draws only the rim of a 5 x 5 pad, after the traces so that it covers them.
        if (gx >= 6 && gx <= 10 && gy >= 6 && gy <= 10 && (gx == 6 || gx == 10 || gy == 6 || gy == 10))
            c = Hex(0xA89A50);
        return c;
    },
};

}  // namespace

bool ForgeGround(const std::filesystem::path& out, std::string* error) {
    Image strip(N * kTileCount, N, Rgb{});
    // Tile t starts at column t * N, while the texture itself sees coordinates from 0 to N - 1.
    for (int t = 0; t < kTileCount; ++t)
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) strip.Set(t * N + x, y, kTextures[t](x, y));
    return WriteBmp(out / "Data" / "Game" / "bg.bmp", strip, error);
}

}  // namespace forge
