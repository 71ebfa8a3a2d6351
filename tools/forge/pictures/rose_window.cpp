// A Gothic rose window: twelve-fold tracery of jewel-coloured glass glowing in a dark stone wall.
#include <cmath>
#include <cstdint>

#include "noise.h"
#include "scenes.h"

namespace forge::pictures {

namespace {

constexpr double kCx = 344, kCy = 256, kRadius = 238;
constexpr double kPi = 3.14159265358979;
constexpr int kFold = 12;

constexpr uint32_t kStone = 0xFFFFFFFFu;
constexpr uint32_t kWall = 0xFFFFFFFEu;

const Rgb kGlass[] = {Hex(0xb3122e), Hex(0x1d3fa8), Hex(0x138a4a), Hex(0xe8a818),
                      Hex(0x6a2a9a), Hex(0x1a8aa0), Hex(0xd8501a), Hex(0x2a2a8a)};

// Which piece of glass (or stone) lies under a point: pieces repeat round the twelve sectors and
// mirror within each, so the colouring keeps the window's symmetry.
uint32_t Piece(double x, double y) {
    double dx = x - kCx, dy = y - kCy;
    double r = std::sqrt(dx * dx + dy * dy);
    if (r > kRadius + 10) return kWall;
    if (r > kRadius) return kStone;
    double theta = std::atan2(dy, dx) + kPi;
    double sector = 2 * kPi / kFold;
    int index = static_cast<int>(theta / sector);
    double local = theta - index * sector;
    double mirrored = std::fabs(local - sector / 2);  // 0 on the sector's axis
    uint32_t parity = static_cast<uint32_t>(index % 2);
    // The hub: a star in a ring.
    if (r < 46) {
        double star = 22 + 12 * std::cos(kFold * (theta + sector / 2));
        if (r < 10) return 1;
        return r < star ? 2 : 3;
    }
    if (r < 52) return kStone;
    // Twelve petals with pointed tips; quarry glass between them.
    if (r < 140) {
        double halfWidth = sector / 2 * (0.9 - 0.55 * std::pow((r - 52) / 88, 3.0));
        if (mirrored < halfWidth - 0.025) {
            if (mirrored > halfWidth - 0.06) return kStone;
            int band = r < 80 ? 0 : (r < 112 ? 1 : 2);
            return 10 + band * 2 + (mirrored < halfWidth * 0.45 ? 0 : 1) + parity * 40;
        }
        if (mirrored < halfWidth) return kStone;
        // Diamond quarries: a small lozenge grid.
        double u = r / 20 + local * 22, v = r / 20 - local * 22;
        return 20 + ((static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) & 1);
    }
    if (r < 146) return kStone;
    // Twenty-four roundels, each a trefoil; spandrels between.
    if (r < 212) {
        double half = sector / 2;
        // Two roundels per sector.
        double a = (local < half ? index * sector : index * sector + half) + half / 2;
        double rcx = kCx + 179 * std::cos(a - kPi), rcy = kCy + 179 * std::sin(a - kPi);
        double d = std::hypot(x - rcx, y - rcy);
        if (d < 28) {
            if (d < 7) return 30;
            double lobe = std::atan2(y - rcy, x - rcx) - a;
            double k = std::cos(3 * lobe);
            return k > 0 ? 31 : 32;
        }
        if (d < 31) return kStone;
        return r < 179 ? 33 : 34;
    }
    if (r < 217) return kStone;
    // The rim: a ring of beads.
    double bead = std::fmod(theta * 48 / (2 * kPi), 1.0);
    return std::fabs(bead - 0.5) < 0.3 ? 40 : 41;
}

Rgb GlassColour(uint32_t piece, uint32_t seed) {
    uint32_t h = Hash(static_cast<int32_t>(piece), 7, seed);
    return kGlass[h % 8];
}

}  // namespace

void PaintRoseWindow(Canvas& canvas, uint32_t seed) {
    canvas.ForEach([&](double x, double y, Rgb& p) {
        uint32_t piece = Piece(x, y);
        // Ashlar stone: courses of blocks, their faces lit by the window.
        double r = std::hypot(x - kCx, y - kCy);
        float glowOnStone = static_cast<float>(0.35 * std::exp(-std::max(0.0, r - kRadius) / 60));
        float block = Fbm(x / 30, y / 30, seed + 1, 4);
        double course = std::fmod(y + 1000, 34.0);
        double offset = (static_cast<int>((y + 1000) / 34) % 2) * 28;
        double joint = std::fmod(x + offset + 1000, 56.0);
        float mortar = (course < 1.5 || joint < 1.5) ? 0.75f : 1.0f;
        Rgb stone = Mix(Hex(0x1e1a18), Hex(0x3a322c), Clamp01(0.5f + block)) * mortar;
        stone = stone + Hex(0x6a4a5a) * glowOnStone;
        if (piece == kWall) {
            p = stone;
            return;
        }
        // Lead or stone where neighbouring points fall in another piece.
        bool edge = false;
        for (int k = 0; k < 4 && !edge; ++k) {
            double ox = (k == 0) - (k == 1), oy = (k == 2) - (k == 3);
            edge = Piece(x + ox * 1.3, y + oy * 1.3) != piece;
        }
        if (piece == kStone) {
            float carve = Fbm(x / 6, y / 6, seed + 2, 3);
            p = Mix(Hex(0x6a5e50), Hex(0x9a8a74), Clamp01(0.5f + carve)) * 0.85f;
            return;
        }
        if (edge) {
            p = Hex(0x141214);
            return;
        }
        Rgb glass = GlassColour(piece, seed);
        // Hand-made glass: uneven thickness, streaks, brighter toward the light's centre.
        float thick = Fbm(x / 11, y / 11, seed + 3, 4);
        float streak = Fbm(x / 3, y / 25, seed + 4, 2);
        float bright = 1.0f + 0.35f * thick + 0.1f * streak;
        bright *= static_cast<float>(1.1 - 0.25 * r / kRadius);
        p = glass * bright + Rgb{0.06f, 0.05f, 0.04f};
    });
    canvas.Bloom(0.55f, 10, 0.45f);
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
