// What the actors and the rules both set while a game runs, living for the run: the message line at
// the bottom of the screen and the delay before the tutorial or game-over panel takes keys.
#pragma once

#include <cstdint>

namespace quillane {

struct PlayState {
    uint8_t MessageIndex = 0;
    uint8_t MessageAlpha = 0;
    int32_t MessageHold = 0;
    int32_t KeyDelay = 0;
};

}  // namespace quillane
