// Handles of the music streams and sound effects, and the channel of the looping track fire.
#pragma once

#include <array>
#include <cstdint>

namespace quillane {

struct AudioState {
    std::array<int32_t, 3> MusicStreams{};
    uint8_t CurrentMusic = 0;
    std::array<int32_t, 40> SoundHandles{};
    int32_t BurnChannel = -1;
};

}  // namespace quillane
