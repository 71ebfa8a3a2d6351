// The context of a whole run: every subsystem's state stacked on the ground of core/context.h, the
// frame loop's own options on top. Nothing is global, so a test can build a fresh game and two games
// never share state. Below the shell each subsystem takes its own context (FrontendContext,
// RulesContext, ... AudioContext), which holds what it and the subsystems below it keep.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/track_layer.h"
#include "frontend/frontend_context.h"
#include "shell/game_screen.h"
#include "shell/pack_shelf.h"
#include "shell/run_options.h"

namespace quillane {

struct Game : FrontendContext {
    Game(platform::Platform& platform, RunOptions options = {})
        : FrontendContext(platform), options(std::move(options)) {
        Screen = &platform.display;
        Audio = &platform.audio;
        Levels = this;
        Input = &platform.input;
        RunMode = &GameMode;
    }

    RunOptions options;
    TrackLayerShown TrackShown;  // the game screen's, for drawing only what changed on the track layer
    std::vector<platform::Layer> BackdropLayers;  // the game screen's, kept to spare an allocation a frame
    FolderPackShelf PacksFolder;                  // the editor's packs, once the launcher names the folder
};

}  // namespace quillane
