// A Gothic rose window: twelve-fold tracery of jewel-coloured glass with emblems in its roundels,
// glowing in a deep moulded frame in a dark stone wall.
#include <cmath>
#include <cstdint>

#include "noise.h"
#include "scenes.h"
#include "vector_layer.h"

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
    // The colour at one point; each pixel averages four of them so lead and stone edges stay smooth.
    auto colourAt = [&](double x, double y) {
        Rgb p;
        uint32_t piece = Piece(x, y);
        double r = std::hypot(x - kCx, y - kCy);
        if (piece == kWall) {
            // Ashlar: courses of dressed blocks, each its own tone, their edges bevelled and caught
            // by the coloured light from the window; beyond the window's reach the nave is dark.
            int row = static_cast<int>(std::floor((y + 1000) / 34));
            double offset = (row % 2) * 28;
            int col = static_cast<int>(std::floor((x + offset + 1000) / 56));
            double bx = std::fmod(x + offset + 1000, 56.0), by = std::fmod(y + 1000, 34.0);
            float tone = HashUnit(col, row, seed + 5);
            float face = Fbm(x / 9, y / 9, seed + 1, 3);
            Rgb stone = Mix(Hex(0x2c2620), Hex(0x4a4036), Clamp01(0.35f + 0.5f * tone + 0.25f * face));
            double edge = std::min(std::min(bx, 56 - bx), std::min(by, 34 - by));
            float bevel = Smoothstep(0.5f, 3.5f, static_cast<float>(edge));
            // Edges facing the window catch its light, the far ones fall into shade.
            double toward =
                ((bx < 28 ? 1 : -1) * (x - kCx) * (bx < 28 || bx > 28) + (by < 17 ? 1 : -1) * (y - kCy)) / r;
            float catchLight = (1 - bevel) * static_cast<float>(Clamp(-toward, -1.0, 1.0));
            stone = stone * (0.45f + 0.55f * bevel) + Hex(0x8a6a6a) * (0.25f * std::max(0.0f, catchLight));
            float spill = static_cast<float>(std::exp(-std::max(0.0, r - kRadius) / 90));
            double a = std::atan2(y - kCy, x - kCx);
            Rgb tint = Mix(Hex(0x6a3a8a), Hex(0xb04a3a), static_cast<float>(0.5 + 0.5 * std::sin(a * 3)));
            p = stone * (0.35f + 0.65f * spill) + tint * (0.22f * spill);
            return p;
        }
        if (piece == kStone) {
            // The stone of the tracery, and the deep splayed frame whose rounded mouldings are lit
            // from the upper left.
            float carve = Fbm(x / 6, y / 6, seed + 2, 3);
            Rgb st = Mix(Hex(0x6a5e50), Hex(0x9a8a74), Clamp01(0.5f + carve)) * 0.85f;
            if (r > kRadius) {
                double t = (r - kRadius) / 10;
                double lightDir = -((x - kCx) * 0.6 + (y - kCy) * 0.8) / r;
                float moulding = static_cast<float>(0.6 + 0.5 * std::cos(t * kPi * 2) * lightDir);
                st = st * Clamp(moulding, 0.3f, 1.3f);
            } else {
                // Rounded bars of tracery: their upper-left edges catch the light, the lower-right
                // ones turn into shadow.
                auto glassAt = [&](double ox, double oy) {
                    uint32_t q = Piece(x + ox, y + oy);
                    return q != kStone && q != kWall;
                };
                float shade = 1.0f;
                if (glassAt(-2.2, -2.2)) shade += 0.3f;
                if (glassAt(2.2, 2.2)) shade -= 0.35f;
                if (glassAt(-1.0, -1.0)) shade += 0.15f;
                if (glassAt(1.0, 1.0)) shade -= 0.15f;
                st = st * shade;
            }
            p = st;
            return p;
        }
        // Lead where neighbouring points fall in another piece.
        bool edge = false;
        for (int k = 0; k < 4 && !edge; ++k) {
            double ox = (k == 0) - (k == 1), oy = (k == 2) - (k == 3);
            edge = Piece(x + ox * 1.3, y + oy * 1.3) != piece;
        }
        if (edge) {
            p = Hex(0x141214);
            return p;
        }
        Rgb glass = GlassColour(piece, seed);
        // Hand-made glass: each piece its own depth of colour, uneven thickness and streaks, and the
        // sky behind brightest toward the sun in the upper left.
        float own = HashUnit(static_cast<int32_t>(piece), static_cast<int32_t>(std::floor(r / 30)), seed + 6);
        float thick = Fbm(x / 11, y / 11, seed + 3, 4);
        float streak = Fbm(x / 3, y / 25, seed + 4, 2);
        float bubbles = Smoothstep(0.6f, 0.75f, Fbm(x / 2.5, y / 2.5, seed + 7, 2) + 0.5f);
        float sun = static_cast<float>(std::exp(-std::hypot(x - (kCx - 120), y - (kCy - 130)) / 220));
        float bright = (0.8f + 0.35f * own) * (1.0f + 0.3f * thick + 0.1f * streak) + 0.15f * bubbles;
        bright *= static_cast<float>(1.05 - 0.25 * r / kRadius) + 0.45f * sun;
        p = glass * bright + Rgb{0.06f, 0.05f, 0.04f} + Hex(0xfff0d0) * (0.08f * sun);
        return p;
    };
    canvas.ForEach([&](double x, double y, Rgb& p) {
        p = (colourAt(x - 0.25, y - 0.25) + colourAt(x + 0.25, y - 0.25) + colourAt(x - 0.25, y + 0.25) +
             colourAt(x + 0.25, y + 0.25)) *
            0.25f;
    });
    // Emblems in the twenty-four roundels, leaded into their centres: sun, moon, star, dove, fish
    // and lily in turn.
    VectorLayer layer(canvas.Width(), canvas.Height());
    cairo_t* cr = layer.Cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 2 * kFold; ++i) {
        double sector = 2 * kPi / kFold, a = i * sector / 2 + sector / 4;
        double cx = kCx + 179 * std::cos(a - kPi), cy = kCy + 179 * std::sin(a - kPi);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_new_path(cr);
        Rgb fill;
        switch (i % 6) {
            case 0:  // sun
                for (int k = 0; k < 16; ++k) {
                    double b = k * kPi / 8, rr = k % 2 ? 7.0 : 13.0;
                    if (k == 0)
                        cairo_move_to(cr, std::cos(b) * rr, std::sin(b) * rr);
                    else
                        cairo_line_to(cr, std::cos(b) * rr, std::sin(b) * rr);
                }
                cairo_close_path(cr);
                fill = Hex(0xffc830);
                break;
            case 1:  // moon
                cairo_arc(cr, 0, 0, 12, 0.5, 2 * kPi - 0.5);
                cairo_arc_negative(cr, 5, 0, 9, 2 * kPi - 1.2, 1.2);
                cairo_close_path(cr);
                fill = Hex(0xe8ecf8);
                break;
            case 2:  // star
                for (int k = 0; k < 10; ++k) {
                    double b = k * kPi / 5 - kPi / 2, rr = k % 2 ? 5.0 : 13.0;
                    if (k == 0)
                        cairo_move_to(cr, std::cos(b) * rr, std::sin(b) * rr);
                    else
                        cairo_line_to(cr, std::cos(b) * rr, std::sin(b) * rr);
                }
                cairo_close_path(cr);
                fill = Hex(0xfff4a0);
                break;
            case 3:  // dove
                cairo_move_to(cr, -12, 2);
                cairo_curve_to(cr, -4, -2, 2, -2, 8, -5);
                cairo_line_to(cr, 12, -4);
                cairo_line_to(cr, 8, -1);
                cairo_curve_to(cr, 6, 5, -2, 7, -12, 2);
                cairo_close_path(cr);
                cairo_move_to(cr, -3, -1);
                cairo_curve_to(cr, -6, -10, -2, -13, 4, -12);
                cairo_curve_to(cr, 1, -8, 1, -4, 2, -2);
                cairo_close_path(cr);
                fill = Hex(0xf8f8f0);
                break;
            case 4:  // fish
                cairo_move_to(cr, -12, 0);
                cairo_curve_to(cr, -4, -9, 6, -7, 10, 0);
                cairo_curve_to(cr, 6, 7, -4, 9, -12, 0);
                cairo_close_path(cr);
                cairo_move_to(cr, 9, 0);
                cairo_line_to(cr, 14, -6);
                cairo_line_to(cr, 14, 6);
                cairo_close_path(cr);
                fill = Hex(0x40c8e0);
                break;
            default:  // lily
                for (int k = -1; k <= 1; ++k) {
                    cairo_move_to(cr, 0, 6);
                    cairo_curve_to(cr, k * 10 - 3, 0, k * 8, -8, k * 4, -13 + std::abs(k) * 5);
                    cairo_curve_to(cr, k * 8 + 3, -4, k * 3 + 2, 2, 0, 6);
                    cairo_close_path(cr);
                }
                cairo_rectangle(cr, -6, 5, 12, 3);
                fill = Hex(0xf0e0ff);
                break;
        }
        cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.08, 0.07, 0.08);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    layer.CompositeOnto(canvas);
    canvas.Bloom(0.55f, 10, 0.45f);
    canvas.Vignette(0.35f);
    canvas.Grain(seed, 0.012f);
}

}  // namespace forge::pictures
