// Territory capture on the field: claiming every open region the monsters cannot reach, the points for
// it, and the reverse operation by which monsters eat ground back. The train's side of a capture (its
// track, the monsters it starts from, the floating number) is in actors/claims.h.
#pragma once

#include <cstdint>

#include "playfield/playfield_state.h"

namespace quillane {

struct AudioState;
struct GameLifeState;
struct LevelLifeState;
struct PresentationState;
class RandomGenerator;

// Marks, in the working copy, the open cells joined by sides to (x, y); the start cell is marked
// whatever it holds. An explicit stack stands in for the recursion.
void FloodMark(GridArray& work, int32_t x, int32_t y);
// Claims every cell of the working copy still open or track, with the picture and a tenth of the
// cells queued for reveal effects; returns how many.
int32_t ClaimUnreached(PlayfieldState& g, PresentationState& p, LevelLifeState& level, RandomGenerator& rng,
                       const GridArray& work);
// The voices of a capture of n cells: a large one and a very large one each have their own.
void PlayCaptureVoices(AudioState& audio, RandomGenerator& rng, int32_t n);
// Adds the points for n claimed cells to Score, which stays a multiple of 5.
void AddCaptureScore(const PlayfieldState& g, GameLifeState& game, int32_t n);
// Claims a cell the track stood on, showing the picture under it inside the border.
void ClaimTrackCell(PlayfieldState& g, PresentationState& p, int32_t x, int32_t y);
// Turns a cell back into open ground with its ground tile; one more cell to claim for the level.
void RevertCell(PlayfieldState& g, PresentationState& p, int32_t x, int32_t y);

}  // namespace quillane
