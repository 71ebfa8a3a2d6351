// Territory capture: claiming every open region no monster can reach when the train closes its track,
// the points for it, and the reverse operation by which monsters eat ground back.
#pragma once

#include <cstdint>

#include "playfield/playfield_state.h"

namespace quillane {

struct Game;

// Called by the train when, laying track, it enters a claimed cell.
void Capture(Game& g);
// Marks, in the working copy, the open cells joined by sides to (x, y); the start cell is marked
// whatever it holds. An explicit stack stands in for the recursion.
void FloodMark(GridArray& work, int32_t x, int32_t y);
// Claims every cell of the working copy still open or track, with the picture and the points.
void ClaimRegions(Game& g, const GridArray& work);
// A burning track closed in time: its intact cells are claimed, its burnt ones are open again.
void ClaimTrackOnly(Game& g);
// Adds the points for n claimed cells to Score, which stays a multiple of 5.
void AddCaptureScore(Game& g, int32_t n);
// The highest field row a floating number starts on: it rises there for 60 updates before the top.
constexpr int32_t kScoreTextLowestTop = 60;
// Starts a floating number at field pixel (x, y), or no higher than kScoreTextLowestTop, in the first
// idle score text, if any.
void ShowScoreText(Game& g, int32_t x, int32_t y, int32_t value);
// Turns a cell back into open ground with its ground tile; one more cell to claim for the level.
void RevertCell(Game& g, int32_t x, int32_t y);

}  // namespace quillane
