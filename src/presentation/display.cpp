// Display start-up, the frame's present and the focus handlers.
#include "presentation/display.h"

#include "audio/sound.h"
#include "input/input.h"
#include "shell/game.h"
#include "shell/startup.h"

namespace quillane {

using platform::DD_OK;
using platform::HResult;

HResult InitDirectDraw(Game& g) {
    ReleaseSurfaces(g);
    ReleaseDisplay(g);
    const HResult result = g.platform.display.Open();
    if (result < 0) return result;
    g.FDD = true;
    return CreateSurfaces(g);
}

HResult CreateSurfaces(Game& g) {
    g.FDDSPrimary = std::make_unique<Surface>(800, 600);
    g.FDDSBack = std::make_unique<Surface>(800, 600);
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
    g.FDDSPicture = std::make_unique<Surface>(688, 512);
    g.FDDSField = std::make_unique<Surface>(688, 512);
    return DD_OK;
}

void LoadSpriteBitmaps(Game&) {}

HResult PresentFrame(Game& g) {
    for (;;) {
        const HResult result = g.platform.display.Present(*g.FDDSBack);
        if (result == DD_OK) return DD_OK;
        if (result == platform::DDERR_SURFACELOST) {
            const HResult restored = RestoreSurfaces(g);
            return restored < 0 ? restored : DD_OK;
        }
        if (result != platform::DDERR_WASSTILLDRAWING) return result;
    }
}

HResult RestoreSurfaces(Game& g) {
    return g.platform.display.Restore();
}

void ReleaseSurfaces(Game& g) {
    for (SpriteBitmap& b : g.SpriteBitmaps) b.surface.reset();
    g.FDDSFrame.reset();
    g.FDDSBackground.reset();
    g.FDDSField.reset();
    g.FDDSPicture.reset();
    g.FDDSCharacters.reset();
    g.FDDSBack.reset();
}

void ReleaseDisplay(Game& g) {
    g.FDDSPrimary.reset();
    if (g.FDD) g.platform.display.Close();
    g.FDD = false;
}

void ApplicationEvents1Deactivate(Game& g) {
    g.platform.display.Minimise();
    SetJoystickAcquired(g, false);
    StopMusic(g);
    g.FActive = false;
}

void ApplicationEvents1Restore(Game& g) {
    SetJoystickAcquired(g, true);
    PlayMusic(g, g.CurrentMusic, true);
    g.FActive = true;
}

const char* DirectDrawErrorText(HResult code) {
    switch (static_cast<uint32_t>(code)) {
        case 0x00000000u:
            return "The request completed successfully.";
        case 0x80004005u:
            return "There is an undefined error condition.";
        case 0x8007000Eu:
            return "DirectDraw does not have enough memory to perform the operation.";
        case 0x80070057u:
            return "One or more of the parameters passed to the method are incorrect.";
        case 0x80004001u:
            return "The operation is not supported.";
        case 0x88760078u:
            return "DirectDraw does not support the requested mode.";
        case 0x887601C2u:
            return "Access to this surface is being refused because the surface memory is gone. The "
                   "DirectDrawSurface object representing this surface should have Restore called on it.";
        case 0x8876021Cu:
            return "The previous blit operation that is transferring information to or from this surface is "
                   "incomplete.";
        default:
            return "Unrecognized Error";
    }
}

}  // namespace quillane
