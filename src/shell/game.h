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
#include "frontend/frontend_state.h"
#include "shell/game_screen.h"

namespace quillane {

// Choices of the command line that the game itself acts on.
struct RunOptions {
    bool has_seed = false;
    uint32_t seed = 0;
    int32_t warp_level = 0;  // 1..50: start a game there right after start-up
    std::string screenshot_dir = ".";
};

struct Game : FrontendContext {
    Game(platform::Platform& platform, RunOptions options = {})
        : FrontendContext(platform), options(std::move(options)) {}

    RunOptions options;
    TrackLayerShown TrackShown;  // the game screen's, for drawing only what changed on the track layer
    std::vector<platform::Layer> BackdropLayers;  // the game screen's, kept to spare an allocation a frame
};

}  // namespace quillane
