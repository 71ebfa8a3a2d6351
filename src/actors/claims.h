// What the train's closed track claims: the fills start from the monsters that hold ground, a burning
// track claims only its own intact cells, and the points rise as a floating number at the train.
#pragma once

#include <cstdint>

#include "actors/records.h"
#include "playfield/capture.h"

namespace quillane {

// Called by the train when, laying track, it enters a claimed cell.
void Capture(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
             RandomGenerator& rng, GameLifeState& game, LevelLifeState& level);
// Claims every cell of the working copy still open or track, with the picture and the points.
void ClaimRegions(ActorState& actors, PlayfieldState& field, PresentationState& g, AudioState& audio,
                  RandomGenerator& rng, GameLifeState& game, LevelLifeState& level, const GridArray& work);
// A burning track closed in time: its intact cells are claimed, its burnt ones are open again.
void ClaimTrackOnly(ActorState& actors, PlayfieldState& field, PresentationState& g, RandomGenerator& rng,
                    GameLifeState& game, LevelLifeState& level);
// The highest field row a floating number starts on: it rises there for 60 updates before the top.
constexpr int32_t kScoreTextLowestTop = 60;
// Starts a floating number at field pixel (x, y), or no higher than kScoreTextLowestTop, in the first
// idle score text, if any.
void ShowScoreText(ActorState& actors, RandomGenerator& rng, int32_t x, int32_t y, int32_t value);

}  // namespace quillane
