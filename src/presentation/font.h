// The four bitmap fonts: loading, text width and drawing, opaque or blended.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct Game;

void LoadFonts(Game& g);
void FreeFonts(Game& g);
int32_t TextWidth(const Game& g, const std::string& text, int32_t font);
void WriteText(Game& g, int32_t x, int32_t y, const std::string& text, int32_t font, int32_t alpha);

}  // namespace quillane
