// Key presses shorter than a frame: a key that went down and up between two snapshots reads down in
// the next one, and each further press waits for a snapshot of its own, after one that shows the key
// up, so that every press is an edge the game sees once.
#pragma once

#include <array>
#include <cstdint>

namespace quillane {

// What the last snapshot showed of each key, and the presses still to show.
struct KeyTaps {
    std::array<uint8_t, 256> shown{};
    std::array<uint8_t, 256> owed{};
};

// The most presses of one key kept for later frames: a stalled frame does not replay a long burst.
constexpr uint8_t kMostOwedPresses = 4;

// Folds the presses since the last snapshot (how often each key went down) into `state`, the keys down
// now, 0x80 each.
void FoldKeyTaps(KeyTaps& taps, uint8_t state[256], const uint8_t presses[256]);

}  // namespace quillane
