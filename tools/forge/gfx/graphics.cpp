// The graphics family of the forge: every bitmap under Data/, the four fonts and the program's icon.
#include <cstdio>
#include <functional>
#include <string>

#include "forge.h"
#include "gfx/fonts.h"
#include "gfx/sheet.h"

namespace forge {

// Returns 0 when every step succeeds and 1 at the first failure, printing the error string that
// all the steps share. The typefaces are checked before any step runs, because several of them
// measure and draw text with these faces.
int ForgeGraphics(const Options& options) {
    std::string error;
    Typefaces faces(&error);
    if (!faces.ok()) {
        std::fprintf(stderr, "forge graphics: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path& out = options.out;
    const std::function<bool()> steps[] = {
        [&] { return ForgeFonts(faces, out, &error); },
        [&] { return ForgeTrain(out, &error); },
        [&] { return ForgeMonsters(out, &error); },
        [&] { return ForgeBonuses(faces, out, &error); },
        [&] { return ForgeEffects(out, &error); },
        [&] { return ForgeCharacters(faces, out, &error); },
        [&] { return ForgeGameScreen(faces, out, &error); },
        [&] { return ForgeMenus(faces, out, &error); },
        [&] { return ForgeIcon(out, &error); },
    };
    // Building the array runs nothing. The steps run here in order, and this loop leaves files
    // from earlier steps in place on failure.
    for (const auto& step : steps) {
        if (!step()) {
            std::fprintf(stderr, "forge graphics: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace forge
