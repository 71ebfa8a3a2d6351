// Plays a parsed score through its instruments, echo and room into a stereo buffer.
#pragma once

#include <cstdint>
#include <string>

#include "audio/score.h"
#include "audio/synth.h"

namespace forge::audio {

// A looping score comes back exactly one form long, with the tail of its last bars (releases, echoes,
// room) added onto its start, so the end runs into the start without a seam. A one-shot keeps its tail.
bool RenderScore(const Score& score, uint64_t seed, Stereo* out, std::string* error);

}  // namespace forge::audio
