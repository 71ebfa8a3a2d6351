// Bitmap fonts: not loaded yet, so texts have no width and draw nothing.
#include "presentation/font.h"

#include "shell/game.h"

namespace quillane {

void LoadFonts(Game&) {}
void FreeFonts(Game&) {}
int32_t TextWidth(const Game&, const std::string&, int32_t) {
    return 0;
}
void WriteText(Game&, int32_t, int32_t, const std::string&, int32_t, int32_t) {}

}  // namespace quillane
