// The music and effects volume settings: game.ini keeps them, the audio plays at them.
#pragma once

#include <cstdint>

namespace quillane {

struct Volumes {
    int32_t MusicVolume = 0;  // 0 .. 9
    int32_t SoundVolume = 0;  // 0 .. 9
    bool operator==(const Volumes&) const = default;
};

}  // namespace quillane
