// The per-frame key snapshot and the previous one, for edge tests.
#pragma once

#include <array>
#include <cstdint>

namespace quillane {

struct InputState {
    std::array<uint8_t, 256> KeyState{};
    std::array<uint8_t, 256> PrevKeyState{};
};

}  // namespace quillane
