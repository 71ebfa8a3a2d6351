// The one context object of a game: every subsystem's state, the platform it runs on and the random
// generator. Nothing is global, so a test can build a fresh game and two games never share state.
#pragma once

#include <cstdint>
#include <string>

#include "actors/actor_state.h"
#include "audio/audio_state.h"
#include "frontend/frontend_state.h"
#include "input/input_state.h"
#include "persistence/settings_state.h"
#include "platform/devices.h"
#include "playfield/playfield_state.h"
#include "presentation/presentation_state.h"
#include "rules/rules_state.h"
#include "shell/lifetimes.h"
#include "shell/random.h"
#include "shell/shell_state.h"

namespace quillane {

// Choices of the command line that the game itself acts on.
struct RunOptions {
    bool has_seed = false;
    uint32_t seed = 0;
    int32_t warp_level = 0;  // 1..50: start a game there right after start-up
    std::string screenshot_dir = ".";
};

struct Game : ShellState,
              InputState,
              SettingsState,
              AudioState,
              PlayfieldState,
              PresentationState,
              ActorState,
              RulesState,
              FrontendState,
              GameLifeState,
              LevelLifeState {
    Game(platform::Platform& platform, RunOptions options = {}) : platform(platform), options(options) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A new game's and a new level's state, by value.
    void ResetGameState() { static_cast<GameLifeState&>(*this) = GameLifeState{}; }
    void ResetLevelState(int32_t intro_style) {
        static_cast<LevelLifeState&>(*this) = LevelLifeState{.LevelIntro = true, .IntroStyle = intro_style};
    }

    // A random integer 0 .. n-1.
    int32_t Random(int32_t n) { return rng.Next(n); }

    platform::Platform& platform;
    RunOptions options;
    RandomGenerator rng;
};

}  // namespace quillane
