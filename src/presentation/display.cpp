// Display start-up, the frame's present and the restore of a lost display.
#include "presentation/display.h"

#include "core/startup_error.h"
#include "presentation/bitmaps.h"
#include "presentation/font.h"
#include "presentation/pictures.h"
#include "presentation/presentation_state.h"

namespace quillane {

using platform::DD_OK;
using platform::HResult;

namespace {

using manifest::kCharactersFile;
using manifest::kFrameFile;
constexpr const char* kBackgroundFile = manifest::kGroundFile;

// Restores a surface the display lost and fills it again; false with `result` when Restore fails.
template <typename Reload>
bool RestoreLost(Surface* surface, HResult& result, Reload reload) {
    // A surface that was never made, or is not lost, counts as success and leaves `result` as it
    // was.
    if (!surface || !surface->IsLost()) return true;
    result = surface->Restore();
    if (result < 0) return false;
    reload(*surface);
    return true;
}

}  // namespace

HResult InitDirectDraw(PresentationState& g) {
    // Releasing first lets this run again over a display that is already up. On the first call
    // both releases find empty pointers and FDD false, and do nothing.
    ReleaseSurfaces(g);
    ReleaseDisplay(g);
    const HResult result = g.Screen->Open();
    if (result < 0) return result;
    // Set between Open and CreateSurfaces, so that ReleaseDisplay closes the screen even when
    // making the surfaces fails, but not when Open itself failed.
    g.FDD = true;
    return CreateSurfaces(g);
}

HResult CreateSurfaces(PresentationState& g) {
    // Built directly because CreateSurface refuses a 0 x 0 size and would return null.
    g.FDDSPrimary = std::make_unique<Surface>(0, 0);
    g.FDDSBack = CreateSurface(800, 600);
    if (!g.FDDSBack) ReportError(platform::DDERR_OUTOFMEMORY, "CreateSurface FDDSBack FAILED");
    // The blend code reads its pixel layout from these two fields. With 16 bits (5-6-5) red starts
    // at bit 11 and green runs 0..63; with 15 bits (5-5-5) red starts at bit 10 and green runs
    // 0..31. Another depth leaves both fields as they were.
    switch (g.FDDSBack->BitCount()) {
        case 15:
            g.PixelGreenMax = 31;
            g.PixelRedShift = 10;
            break;
        case 16:
            g.PixelGreenMax = 63;
            g.PixelRedShift = 11;
            break;
        default:
            break;
    }
    g.FDDSFrame = LoadBitmapSurface(kFrameFile, 0, 0);
    // This and the checks like it rely on ReportError not returning, since the steps after them
    // use the pointer without testing it again.
    if (!g.FDDSFrame) ReportError(-1, "DDLoadBitMap gamefield.bmp");
    HResult keyed = DDSetColorKey(*g.FDDSFrame, KeyColour(manifest::kSpriteKey));
    if (keyed != DD_OK) ReportError(keyed, "DDSetColorKey");
    g.FDDSCharacters = LoadBitmapSurface(kCharactersFile, 0, 0);
    if (!g.FDDSCharacters) ReportError(-1, "DDLoadBitMap characters.bmp");
    keyed = DDSetColorKey(*g.FDDSCharacters, KeyColour(manifest::kCharactersKey));
    if (keyed != DD_OK) ReportError(keyed, "DDSetColorKey");
    g.FDDSPicture = CreateSurface(688, 512);
    if (!g.FDDSPicture) ReportError(platform::DDERR_OUTOFMEMORY, "Create Surface: FDDSPicture");
    g.FDDSField = CreateSurface(688, 512);
    if (!g.FDDSField) ReportError(-1, "Create Surface: FDDSField");
    g.FDDSBackground = LoadBitmapSurface(kBackgroundFile, 0, 0);
    if (!g.FDDSBackground) ReportError(-1, std::string("DDLoadBitMap ") + kBackgroundFile);
    g.FDDSTrack = CreateSurface(688, 512);  // without it the track is drawn straight onto the back surface
    return DD_OK;
}

HResult PresentFrame(PresentationState& g, int32_t picture_number) {
    if (!g.FDDSBack) return platform::DDERR_GENERIC;
    // Only DDERR_WASSTILLDRAWING goes round again, at once and without a pause; any other result
    // ends the loop.
    for (;;) {
        const HResult result = g.Screen->Present(*g.FDDSBack);
        if (result == DD_OK) return DD_OK;
        if (result == platform::DDERR_SURFACELOST) {
            const HResult restored = RestoreSurfaces(g, picture_number);
            return restored < 0 ? restored : DD_OK;
        }
        if (result != platform::DDERR_WASSTILLDRAWING) return result;
    }
}

// On this platform the artwork lives in system memory and survives a lost display; only what reports
// itself lost is filled again.
HResult RestoreSurfaces(PresentationState& g, int32_t picture_number) {
    HResult result = g.Screen->Restore();
    // Negative results are failures; any other value lets the restore go on to the next step.
    if (result < 0) return result;
    // The hook may be unset; when it is set, its failure ends the restore before the fonts and
    // surfaces are reached.
    if (g.RestoreMenuPictures) {
        result = g.RestoreMenuPictures(g);
        if (result < 0) return result;
    }
    result = RestoreFonts(g);
    if (result < 0) return result;
    auto reload_file = [](const char* file) { return [file](Surface& s) { ReloadBitmap(s, file); }; };
    // Bitmap numbers start at 1 and the table at 0, so bitmap 1 is refilled into SpriteBitmaps[0].
    for (int32_t n = 1; n <= static_cast<int32_t>(g.SpriteBitmaps.size()); ++n)
        if (!RestoreLost(g.SpriteBitmaps[n - 1].surface.get(), result, reload_file(SpriteBitmapFile(n))))
            return result;
    if (!RestoreLost(g.FDDSFrame.get(), result, reload_file(kFrameFile))) return result;
    if (!RestoreLost(g.FDDSBackground.get(), result, reload_file(kBackgroundFile))) return result;
    // The picture depends on the level, so it is drawn again by its number instead of from one
    // fixed file.
    if (!RestoreLost(g.FDDSPicture.get(), result,
                     [&g, picture_number](Surface&) { ShowPicture(g, picture_number); }))
        return result;
    if (!RestoreLost(g.FDDSCharacters.get(), result, reload_file(kCharactersFile))) return result;
    // The track's drawing sees the restore in the layer's log and draws it afresh.
    if (!RestoreLost(g.FDDSTrack.get(), result, [](Surface&) {})) return result;
    return DD_OK;
}

void ReleaseSurfaces(PresentationState& g) {
    // Only the surfaces go; the table entries stay. Resetting an empty pointer does nothing, so a
    // partly built set can be released too.
    for (SpriteBitmap& b : g.SpriteBitmaps) b.surface.reset();
    g.FDDSFrame.reset();
    g.FDDSBackground.reset();
    g.FDDSField.reset();
    g.FDDSPicture.reset();
    g.FDDSCharacters.reset();
    g.FDDSTrack.reset();
    g.FDDSBack.reset();
}

void ReleaseDisplay(PresentationState& g) {
    g.FDDSPrimary.reset();
    // Close is paired with a successful Open through FDD, and clearing the flag afterwards keeps a
    // second call from closing the screen twice.
    if (g.FDD) g.Screen->Close();
    g.FDD = false;
}

}  // namespace quillane
