// Levels played by the autoplayer in-process on the headless drivers: each run a fresh game started
// up and warped to the level with a seed, so a run depends on its level and seed alone; what happened
// on the way is counted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace quillane::autoplay {

struct LevelResult {
    bool won = false;
    int32_t frames = 0;  // from the level's start to the frame the level-won phase began
    int32_t lives_lost = 0;
    int32_t captures = 0;    // closings that claimed cells
    int32_t levels_won = 0;  // whole games: levels completed
    int32_t last_level = 0;  // the level played last
    std::string end;         // "won", "game over" or "frame limit"
    std::map<std::string, int32_t>
        deaths;  // by cause: a monster kind's name, "bullet", "fire", "track", "bonus"
};

class Session {
  public:
    // Runs start the game up in data_dir (the runnable folder), with the levels of the pack folder
    // pack_dir when one is given. Throws std::runtime_error when it cannot start there or the pack
    // cannot be played.
    explicit Session(const std::string& data_dir, const std::string& pack_dir = "");
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Plays `level` from a fresh start with 3 lives until it is won, the lives are gone or
    // frame_limit frames have passed.
    LevelResult PlayLevel(int32_t level, uint32_t seed, int32_t frame_limit);
    // Plays a whole game from `level` on, moving past every won level, until the game ends (the last
    // level won or the lives gone) or frame_limit frames have passed; won means the game was completed.
    LevelResult PlayGame(int32_t level, uint32_t seed, int32_t frame_limit);

  private:
    struct Impl;
    std::string data_dir_, pack_dir_;
};

}  // namespace quillane::autoplay
