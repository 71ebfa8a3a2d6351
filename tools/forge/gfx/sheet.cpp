// Lays out the frames of one sprite sheet of the game's table and writes it colour-keyed.
#include "gfx/sheet.h"

namespace forge {

bool WriteSheet(const std::filesystem::path& out, layout::Sheet sheet, const FrameArt& art,
                std::string* error, bool dither) {
    const layout::SpriteSheet& s = layout::kSheets[sheet];
    Canvas canvas(s.columns * s.frameWidth, s.rows * s.frameHeight);
    cairo_t* cr = canvas.cr();
    for (int row = 0; row < s.rows; ++row)
        for (int column = 0; column < s.columns; ++column) {
            cairo_save(cr);
            cairo_translate(cr, column * s.frameWidth, row * s.frameHeight);
            cairo_rectangle(cr, 0, 0, s.frameWidth, s.frameHeight);
            cairo_clip(cr);
            art(cr, column, row);
            cairo_restore(cr);
        }
    return WriteBmp(out / s.file, Keyed(canvas, kMagenta, dither), error);
}

}  // namespace forge
