// Pieces shared by the front end's full-screen pictures.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

#include "gfx/lettering.h"

namespace forge {

bool ForgeHelp(const Typefaces& faces, const std::filesystem::path& out, std::string* error);
// The name help.bmp gives the monster kind 1..7 ("Firebug" .. "Runner").
const char* HelpEnemyName(int kind);

namespace menus {

// The night sky over the field's grid; darkness (0..1) dims it for screens full of text.
void Backdrop(cairo_t* cr, double darkness);
// "Quillane" in large gold letters with the train on a rail beneath, centred on cx.
void Logo(cairo_t* cr, const Typefaces& faces, double cx, double baseline, double size);
// Draws a character at (x, y) magnified by scale.
void Sprite(cairo_t* cr, double x, double y, double scale, const std::function<void(cairo_t*)>& draw);

}  // namespace menus

}  // namespace forge
