// The start-up and shut-down sequences: later steps use what earlier ones created.
#include "shell/startup.h"

#include <cstdio>
#include <filesystem>

#include "actors/actors.h"
#include "audio/sound.h"
#include "frontend/help.h"
#include "frontend/menu.h"
#include "frontend/pack_chooser.h"
#include "input/bindings.h"
#include "input/input.h"
#include "manifest/levels.h"
#include "persistence/settings.h"
#include "platform/files.h"
#include "platform/log_file.h"
#include "playfield/levels.h"
#include "presentation/display.h"
#include "presentation/effects.h"
#include "presentation/font.h"
#include "rules/game_flow.h"
#include "shell/frame_loop.h"
#include "shell/game.h"
#include "shell/game_screen.h"
#include "shell/pack_discovery.h"

namespace quillane {

namespace {

namespace fs = std::filesystem;

// The packs beside the data, then the user's own (beside game.ini), once each when they are one folder.
std::vector<fs::path> PackRoots(const Game& g) {
    std::vector<fs::path> roots = {fs::path(manifest::kPacksFolder)};
    const fs::path user = platform::PathFromUtf8(g.SettingsPath).parent_path() / manifest::kPacksFolder;
    std::error_code ec;
    if (!fs::equivalent(roots[0], user, ec)) roots.push_back(user);
    return roots;
}

// The pack --pack names, among the packs found or added to them; refused with its reason on stderr, the
// shipped levels playing instead.
void UseCommandLinePack(Game& g) {
    const std::string& dir = g.options.pack_dir;
    PackInfo pack = ReadPackFolder(platform::PathFromUtf8(dir), g);
    size_t index = g.Packs.size();
    if (pack.fault.empty()) {
        index = PackNamed(g.Packs, pack.name);
        std::error_code ec;
        if (index == g.Packs.size()) {
            g.Packs.push_back(pack);
        } else if (g.Packs[index].shipped || !fs::equivalent(platform::PathFromUtf8(g.Packs[index].folder),
                                                             platform::PathFromUtf8(dir), ec)) {
            pack.fault =
                "the name " + pack.name + " is taken by " +
                (g.Packs[index].shipped ? "the shipped levels" : "the pack in " + g.Packs[index].folder);
        }
    }
    if (pack.fault.empty() && ChoosePack(g, g, g, g, index, false)) return;
    const std::string& fault = pack.fault.empty() ? g.Packs[index].fault : pack.fault;
    std::fprintf(stderr, "quillane: --pack %s: %s; playing the shipped levels\n", dir.c_str(), fault.c_str());
}

// Finds the packs and plays the one asked for: --pack's, else the one game.ini keeps.
void StartPacks(Game& g) {
    g.Packs = FindPacks(PackRoots(g), g);
    if (!g.options.pack_dir.empty()) {
        UseCommandLinePack(g);
    } else if (!g.Pack.empty()) {
        const size_t index = PackNamed(g.Packs, g.Pack);
        if (!ChoosePack(g, g, g, g, index, false))
            std::fprintf(stderr,
                         "quillane: the levels %s chosen last cannot be played; playing the shipped levels\n",
                         g.Pack.c_str());
    }
}

}  // namespace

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
    StartPacks(g);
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
    // A run that never loaded its settings writes none back.
    if (g.SettingsLoaded) {
        std::string message;
        // The message can be filled even when saving worked, and then goes to stderr alone; a
        // failed save also sets the flag and shows it on the display.
        const bool saved = SaveSettings(g, message);
        if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
        if (!saved) {
            g.SettingsSaveFailed = true;
            g.platform.display.ShowMessage(message);
        }
    }
}

}  // namespace quillane
