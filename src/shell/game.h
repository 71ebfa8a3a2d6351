// The context of a whole run: every subsystem's state stacked on the ground of core/context.h, the
// frame loop's own options on top. Nothing is global, so a test can build a fresh game and two games
// never share state. Below the shell each subsystem takes its own context (FrontendContext,
// RulesContext, ... AudioContext), which holds what it and the subsystems below it keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "actors/track_layer.h"
#include "frontend/frontend_state.h"
#include "shell/game_screen.h"

namespace quillane {

// How fast play runs: the normal pace of 60 updates a second, or the relaxed one of 45.
enum class Pace : uint8_t { kNormal, kRelaxed };

// Choices of the command line that the game itself acts on.
struct RunOptions {
    bool has_seed = false;
    uint32_t seed = 0;
    int32_t warp_level = 0;           // 1..50: start a game there right after start-up
    std::optional<Pace> replay_pace;  // in place of game.ini's, for a replay
    std::string screenshot_dir = ".";
};

struct Game : FrontendContext {
    Game(platform::Platform& platform, RunOptions options = {})
        : FrontendContext(platform), options(std::move(options)) {}

    RunOptions options;
    StatusPanelShown StatusShown;  // the game screen's, for leaving the panel standing
    TrackLayerShown TrackShown;    // the game screen's, for drawing only what changed on the track layer
    std::vector<KeyedDraw> SpriteDraws;  // the game screen's keyed actor draws of a frame, kept for reuse
};

}  // namespace quillane
