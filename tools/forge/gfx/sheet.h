// Writing a sprite sheet of the game's table frame by frame, and the families of artwork.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "gfx/canvas.h"
#include "gfx/layout.h"
#include "gfx/lettering.h"

namespace forge {

// Draws one frame with its top-left corner at (0, 0), clipped to the frame.
using FrameArt = std::function<void(cairo_t* cr, int column, int row)>;

// Lays the frames out on the table's grid, keys magenta and writes the file. With dither, partly
// covered pixels become a pattern (smoke and glows read as translucent).
bool WriteSheet(const std::filesystem::path& out, layout::Sheet sheet, const FrameArt& art,
                std::string* error, bool dither = false);

// The families; each writes its files under out and returns false with a reason on failure.
bool ForgeTrain(const std::filesystem::path& out, std::string* error);
bool ForgeMonsters(const std::filesystem::path& out, std::string* error);
bool ForgeBonuses(const Typefaces& faces, const std::filesystem::path& out, std::string* error);
bool ForgeEffects(const std::filesystem::path& out, std::string* error);
bool ForgeCharacters(const Typefaces& faces, const std::filesystem::path& out, std::string* error);
bool ForgeGameScreen(const Typefaces& faces, const std::filesystem::path& out, std::string* error);
bool ForgeMenus(const Typefaces& faces, const std::filesystem::path& out, std::string* error);
bool ForgeIcon(const std::filesystem::path& out, std::string* error);

}  // namespace forge
