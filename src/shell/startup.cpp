// The start-up and shut-down sequences: later steps use what earlier ones created.
#include "shell/startup.h"

#include <cstdio>

#include "actors/actors.h"
#include "audio/sound.h"
#include "frontend/help.h"
#include "frontend/menu.h"
#include "input/bindings.h"
#include "input/input.h"
#include "persistence/settings.h"
#include "platform/log_file.h"
#include "playfield/levels.h"
#include "presentation/display.h"
#include "presentation/effects.h"
#include "presentation/font.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/game_screen.h"

namespace quillane {

void FormCreate(Game& g) {
    const platform::HResult dd = InitDirectDraw(g);
    if (dd < 0) ReportError(dd, "InitDD");
    const platform::HResult di = InitDirectInput(g);
    if (di < 0) ReportError(di, "Direct Input Init");
    g.FActive = true;
    LoadFonts(g);
    LoadSpriteBitmaps(g);
    CreateActors(g, g);
    for (auto& column : g.Grid) column.fill(CellOutside);
    StartFrameTimer(g);
    // The picture decoders need no objects of their own here.
    LoadLevelDefs(g, g);
    LoadSettings(g);
    // A replay plays at the pace it was recorded at, and leaves the file's own as it found it.
    if (g.options.replay_pace)
        g.RelaxedPace = g.OnDisk.RelaxedPace = *g.options.replay_pace == Pace::kRelaxed;
    g.Bindings = BindingsFromEntries(g.Controls);
    g.rng.Seed(g.options.has_seed ? g.options.seed : g.platform.clock.Seed());
    g.MusicTheme = static_cast<uint8_t>(g.Random(2));
    ShuffleTileOrder(g);
    // A machine without sound (a virtual machine, a remote desktop) plays silently; the options still
    // change and keep the volumes.
    if (!InitSound(g))
        std::fprintf(stderr, "quillane: playing without sound: %s\n", g.platform.audio.StartFault().c_str());
    OpenMusic(g);
    LoadSounds(g);
    ApplyVolumes(g);
    PlayMusic(g, 0, true);
    MenuInit(g, g, g);
    FormShow(g);
}

void FormClose(Game& g) {
    g.platform.display.Hide();
}

void FormDestroy(Game& g) {
    if (g.FDD) {
        if (g.FDDSPrimary) {
            ReleaseSurfaces(g);
            FreeFonts(g);
            FreeMenuBitmap(g);
            FreeHelpBitmap(g);
        }
        ReleaseDisplay(g);
    }
    FreeJoystick(g);
    g.platform.input.Shutdown();
    CloseMusic(g);
    UnloadSounds(g);
    ShutdownSound(g);
    ClearEffects(g);
    if (g.SettingsLoaded) {
        std::string message;
        const bool saved = SaveSettings(g, message);
        if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
        if (!saved) {
            g.SettingsSaveFailed = true;
            g.platform.display.ShowMessage(message);
        }
    }
}

}  // namespace quillane
