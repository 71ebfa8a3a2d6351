// The ground of the game's context: the platform the run stands on, the one random generator, the
// frame loop's mode and counters, the message line, and the counters and flags of the current game and level.
// Every subsystem's context builds on this one, each adding its own state, so that a subsystem sees the
// subsystems below it and never one above (shell/game.h stacks them all).
#pragma once

#include <cstdint>

#include "core/lifetimes.h"
#include "core/play_state.h"
#include "core/random.h"
#include "core/shell_state.h"
#include "platform/devices.h"

namespace quillane {

struct CoreContext : ShellState, PlayState, GameLifeState, LevelLifeState {
    explicit CoreContext(platform::Platform& platform) : platform(platform) {}
    CoreContext(const CoreContext&) = delete;
    CoreContext& operator=(const CoreContext&) = delete;

    // A new game's and a new level's state, by value.
    void ResetGameState() { static_cast<GameLifeState&>(*this) = GameLifeState{}; }
    void ResetLevelState(IntroStyleId intro_style) {
        static_cast<LevelLifeState&>(*this) = LevelLifeState{.LevelIntro = true, .IntroStyle = intro_style};
    }

    // A random integer 0 .. n-1.
    int32_t Random(int32_t n) { return rng.Next(n); }

    platform::Platform& platform;
    RandomGenerator rng;
};

}  // namespace quillane
