// The program's icon: the train laying its track between claimed picture and open ground, on a rounded
// tile. Drawn as vectors at every size, so the small ones stay crisp: Data/icon.bmp (colour-keyed, the
// window's icon) and icons/hicolor/NxN/apps/quillane.png with alpha for desktop menus.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/art.h"
#include "gfx/sheet.h"

namespace forge {

namespace {

constexpr Rgb kInk = Hex(0x0A0A14);
constexpr Rgb kSleeper = Hex(0x5A3A22);
constexpr Rgb kRail = Hex(0xE4ECF4);

// The icon in an s x s box.
void Icon(cairo_t* cr, double s) {
    const double m = s * 0.03, r = s * 0.2, track = s * 0.54;
    cairo_save(cr);
    RoundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_clip_preserve(cr);
    // Claimed ground above the track shows a sunset picture, open ground below stays dark.
    LinearSource(cr, 0, 0, 0, track, {{0, Hex(0xFF9A4A)}, {0.55, Hex(0xE8507A)}, {1, Hex(0x7A3A8A)}});
    cairo_fill(cr);
    Circle(cr, s * 0.72, s * 0.2, s * 0.11);
    SetColour(cr, Hex(0xFFF0B0));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, track, s, s - track);
    LinearSource(cr, 0, track, 0, s, {{0, Hex(0x24384A)}, {1, Hex(0x0E1826)}});
    cairo_fill(cr);
    // The track behind the train: sleepers and two rails.
    const double gauge = s * 0.07, end = s * 0.5;
    for (double x = m + s * 0.02; x < end; x += s * 0.09) {
        cairo_rectangle(cr, x, track - gauge * 1.6, s * 0.045, gauge * 3.2);
        SetColour(cr, kSleeper);
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, 0, track + side * gauge - s * 0.016, end, s * 0.032);
        SetColour(cr, kRail);
        cairo_fill(cr);
    }
    // The locomotive, facing right at the head of its track.
    const double scale = s * 0.66 / 22;
    cairo_save(cr);
    cairo_translate(cr, s * 0.63 - 11 * scale, track - 11 * scale);
    cairo_scale(cr, scale, scale);
    art::Locomotive(cr, 0);
    cairo_restore(cr);
    cairo_restore(cr);
    RoundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_set_line_width(cr, std::max(1.0, s * 0.03));
    SetColour(cr, kInk);
    cairo_stroke(cr);
}

}  // namespace

bool ForgeIcon(const std::filesystem::path& out, std::string* error) {
    {
        Canvas canvas(layout::kWindowIconSize, layout::kWindowIconSize);
        Icon(canvas.cr(), layout::kWindowIconSize);
        if (!WriteBmp(out / quillane::manifest::OnDisk(quillane::manifest::kIconFile),
                      Keyed(canvas, kMagenta), error))
            return false;
    }
    for (int size : layout::kIconSizes) {
        Canvas canvas(size, size);
        Icon(canvas.cr(), size);
        canvas.Flush();
        const std::string n = std::to_string(size);
        const std::filesystem::path dir = out / "icons" / "hicolor" / (n + "x" + n) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::filesystem::path file = dir / "quillane.png";
        if (ec ||
            cairo_surface_write_to_png(canvas.surface(), file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
            if (error) *error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace forge
