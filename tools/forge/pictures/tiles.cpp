// Geometric tiles in the Bauhaus manner, one great circle shifting their palette.
#include <cmath>
#include <vector>

#include "noise.h"
#include "random.h"
#include "scenes.h"
#include "vector_layer.h"

namespace forge::pictures {

namespace {

constexpr Rgb kBauhaus[] = {Hex(0x1d3557), Hex(0xf1e9da), Hex(0xe9b44c),
                            Hex(0xe4572e), Hex(0x2a9d8f), Hex(0x8d3b72)};
constexpr int kBauhausCount = 6;

void Source(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// One tile's motif inside (x, y, s, s); colours by palette index, rotation in quarter turns.
void Motif(cairo_t* cr, double x, double y, double s, int kind, int turn, Rgb bg, Rgb fg, Rgb accent) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, s, s);
    cairo_clip(cr);
    Source(cr, bg);
    cairo_paint(cr);
    cairo_translate(cr, x + s / 2, y + s / 2);
    cairo_rotate(cr, turn * 1.5707963);
    cairo_translate(cr, -s / 2, -s / 2);
    switch (kind) {
        case 0:  // quarter circle from a corner
            Source(cr, fg);
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, s, 0, 1.5707963);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:  // half circle on an edge, with a dot
            Source(cr, fg);
            cairo_arc(cr, s / 2, s, s / 2, 3.14159, 6.28318);
            cairo_fill(cr);
            Source(cr, accent);
            cairo_arc(cr, s / 2, s * 0.78, s * 0.12, 0, 6.28318);
            cairo_fill(cr);
            break;
        case 2:  // circle in a ring
            Source(cr, fg);
            cairo_arc(cr, s / 2, s / 2, s * 0.4, 0, 6.28318);
            cairo_fill(cr);
            Source(cr, accent);
            cairo_arc(cr, s / 2, s / 2, s * 0.22, 0, 6.28318);
            cairo_fill(cr);
            break;
        case 3:  // diagonal split
            Source(cr, fg);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, s, 0);
            cairo_line_to(cr, 0, s);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 4:  // stripes
            Source(cr, fg);
            for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 0, s * (0.08 + i * 0.25), s, s * 0.11);
            cairo_fill(cr);
            break;
        case 5:  // concentric quarter rings
            for (int i = 5; i >= 1; --i) {
                Source(cr, i % 2 ? fg : accent);
                cairo_move_to(cr, s, s);
                cairo_arc(cr, s, s, s * i / 5.0, 3.14159, 4.712389);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            break;
        case 6:  // leaf: two quarter arcs
            Source(cr, fg);
            cairo_arc(cr, 0, s, s, -1.5707963, 0);
            cairo_arc(cr, s, 0, s, 1.5707963, 3.14159);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        default:  // triangle pointing up
            Source(cr, fg);
            cairo_move_to(cr, s * 0.1, s * 0.9);
            cairo_line_to(cr, s * 0.5, s * 0.12);
            cairo_line_to(cr, s * 0.9, s * 0.9);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

void PaintBauhausTiles(Canvas& canvas, uint32_t seed) {
    const int w = canvas.Width(), h = canvas.Height();
    const int cols = 8, rows = 6;
    const double s = 86;
    const double top = (h - rows * s) / 2;
    Rng rng(seed);
    std::vector<int> bg(cols * rows), kind(cols * rows), turn(cols * rows), fg(cols * rows),
        accent(cols * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            int i = r * cols + c;
            // No tile shares its background with the tile to its left or above.
            do bg[i] = rng.Int(kBauhausCount);
            while ((c > 0 && bg[i] == bg[i - 1]) || (r > 0 && bg[i] == bg[i - cols]));
            do fg[i] = rng.Int(kBauhausCount);
            while (fg[i] == bg[i]);
            do accent[i] = rng.Int(kBauhausCount);
            while (accent[i] == bg[i] || accent[i] == fg[i]);
            kind[i] = rng.Int(8);
            turn[i] = rng.Int(4);
        }
    VectorLayer layer(w, h);
    cairo_t* cr = layer.Cr();
    auto drawTiles = [&](bool shifted) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                int i = r * cols + c;
                // Inside the great circle every colour moves one place along the palette.
                int k = shifted ? 2 : 0;
                Motif(cr, c * s, top + r * s, s + 0.5, kind[i], turn[i] + (shifted ? 1 : 0),
                      kBauhaus[(bg[i] + k) % kBauhausCount], kBauhaus[(fg[i] + k) % kBauhausCount],
                      kBauhaus[(accent[i] + k) % kBauhausCount]);
            }
    };
    drawTiles(false);
    const double cx = 4.5 * s, cy = top + 2.6 * s, radius = 2.2 * s;
    cairo_save(cr);
    cairo_arc(cr, cx, cy, radius, 0, 6.28318);
    cairo_clip(cr);
    drawTiles(true);
    cairo_restore(cr);
    // A thin dark ring and a long bar anchor the composition.
    Source(cr, Hex(0x111822));
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, cx, cy, radius, 0, 6.28318);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, top + 4.5 * s - 5, 3 * s, 10);
    cairo_fill(cr);
    Source(cr, kBauhaus[3]);
    cairo_arc(cr, 1.5 * s, top + 1.5 * s, s * 0.7, 0, 6.28318);
    cairo_fill(cr);
    Source(cr, Hex(0x111822));
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 1.5 * s, top + 1.5 * s, s * 0.7, 0, 6.28318);
    cairo_stroke(cr);
    layer.CompositeOnto(canvas);

    // Printed on paper: slight uneven ink and a fibrous grain.
    canvas.ForEach([&](double x, double y, Rgb& p) {
        float ink = 0.96f + 0.05f * Fbm(x / 40, y / 40, seed + 1, 4);
        float fibre = 0.03f * Fbm(x / 2.0, y / 9.0, seed + 2, 2);
        p = p * (ink + fibre);
    });
    canvas.Vignette(0.15f);
    canvas.Grain(seed, 0.018f);
}

}  // namespace forge::pictures
