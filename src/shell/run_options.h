// Choices of the command line that the game itself acts on.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct RunOptions {
    bool has_seed = false;
    uint32_t seed = 0;
    int32_t warp_level = 0;  // 1..50: start a game there right after start-up
    std::string screenshot_dir = ".";
};

}  // namespace quillane
