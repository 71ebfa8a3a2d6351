// The sprite bitmap table and the characters strip table, filled once at start-up.
#include <array>

#include "core/startup_error.h"
#include "manifest/sprites.h"
#include "presentation/bitmaps.h"
#include "presentation/display.h"
#include "presentation/display_surfaces.h"

namespace quillane {

const char* SpriteBitmapFile(int32_t number) {
    if (number < 1 || number > manifest::kSheetCount) return "";
    return manifest::kSheets[number - 1].file;
}

void LoadSpriteBitmaps(DisplaySurfaces& g) {
    for (size_t i = 0; i < manifest::kStrips.size(); ++i) {
        const manifest::StripDef& s = manifest::kStrips[i];
        g.CharacterStrips[i] = {s.x, s.y, s.frameWidth, s.frameHeight, s.frames, manifest::kStripDelay};
    }
    for (size_t i = 0; i < manifest::kSheets.size(); ++i) {
        const manifest::SheetDef& def = manifest::kSheets[i];
        SpriteBitmap& entry = g.SpriteBitmaps[i];
        int32_t width = 0, height = 0;
        entry.surface = LoadBitmapSurfaceEx(def.file, 0, 0, width, height);
        if (!entry.surface) ReportError(-1, std::string("DDLoadBitMapEX ") + def.file);
        const platform::HResult keyed = DDSetColorKey(*entry.surface, KeyColour(manifest::kSpriteKey));
        if (keyed != platform::DD_OK) ReportError(keyed, std::string("DDSetColorKey") + def.file);
        entry.Columns = def.columns;
        entry.Rows = def.rows;
        entry.Delay = def.delay == 0 ? 10 : def.delay;
        // Pixels left over right of the last whole column or below the last whole row are never shown.
        entry.FrameWidth = width / def.columns;
        entry.FrameHeight = height / def.rows;
    }
}

}  // namespace quillane
