// Choices of the command line that the game itself acts on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillane {

// How fast play runs: the normal pace of 60 updates a second, or the relaxed one of 45.
enum class Pace : uint8_t { kNormal, kRelaxed };

struct RunOptions {
    bool has_seed = false;
    uint32_t seed = 0;
    int32_t warp_level = 0;           // 1..50: start a game there right after start-up
    std::optional<Pace> replay_pace;  // in place of game.ini's, for a replay
    std::string screenshot_dir = ".";
    std::string pack_dir;  // a pack folder to play in place of the one game.ini names
};

}  // namespace quillane
