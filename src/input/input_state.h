// The per-frame key snapshot and the previous one, for edge tests.
#pragma once

#include <array>
#include <cstdint>
#include "audio/audio_state.h"

namespace quillane {

struct InputState {
    std::array<uint8_t, 256> KeyState{};
    std::array<uint8_t, 256> PrevKeyState{};
};

// What input works with, and the ground of everything that reads keys.
struct InputContext : AudioContext, InputState {
    using AudioContext::AudioContext;
};

}  // namespace quillane
