// Where the monsters are expected to be over the next few seconds: for every cell, the four-frame
// slices in which one may touch a track there or the train. Read by the planner; changes nothing.
#pragma once

#include <array>
#include <cstdint>

#include "playfield/playfield_state.h"

namespace quillane {
struct ActorState;
}

namespace quillane::autoplay {

constexpr int kSliceFrames = 4;
constexpr int kSlices = 64;
constexpr int kHorizon = kSliceFrames * kSlices;  // frames looked ahead
constexpr int kCellCount = kGridWidth * kGridHeight;

using SliceMask = uint64_t;

inline int CellIndex(int x, int y) {
    return x * kGridHeight + y;
}
inline int CellIndexX(int i) {
    return i / kGridHeight;
}
inline int CellIndexY(int i) {
    return i % kGridHeight;
}

// The slices that frames first..last (from now, inclusive) fall in; frames past the horizon fall in the
// last slice, so a long wait there is judged by the last thing known.
SliceMask FrameWindow(int first, int last);

struct Forecast {
    // A monster may touch a track cell here (and set it on fire, or eat it).
    std::array<SliceMask, kCellCount> track{};
    // A monster may hit the train here while it lays track.
    std::array<SliceMask, kCellCount> laying{};
    // A monster may hit the train here while it stands or runs on claimed ground.
    std::array<SliceMask, kCellCount> claimed{};
    // Where each monster that keeps ground open is expected at the start of each slice (a cell index),
    // for the capture's fills; -1 for a slot that keeps nothing open.
    std::array<std::array<int16_t, kSlices>, kMonsterSlots> holds{};
};

// Fills f from the actors and the field as they stand.
void Predict(const ActorState& actors, const PlayfieldState& field, Forecast& f);

}  // namespace quillane::autoplay
