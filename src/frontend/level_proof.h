// Proving a level winnable: the autoplayer plays it for a number of seeds in the background while the
// screen that asked goes on, a slice of frames at a time. The shell plays it on a headless game.
#pragma once

#include <cstdint>

#include "persistence/pack.h"
#include "playfield/level_defs.h"

namespace quillane {

class LevelProof {
  public:
    virtual ~LevelProof() = default;
    // Starts proving the level afresh, dropping any proof under way: games of seeds 1..seeds, each from
    // the level's start with 3 lives, the picture (1..21) shown.
    virtual void Start(const FieldMap& map, const LevelDef& level, int32_t picture, int32_t seeds = 10) = 0;
    // Plays up to `frames` more frames of the games; nothing once every seed is played.
    virtual void Step(int32_t frames) = 0;
    virtual int32_t SeedsDone() const = 0;
    // The seeds asked for; the proof is done when SeedsDone reaches it.
    virtual int32_t Seeds() const = 0;
    // The figures of the seeds done so far: games won, seeds played, the median frames of a won game
    // (0 when none was won) and the lives lost in all.
    virtual ProofFigures Figures() const = 0;
};

}  // namespace quillane
