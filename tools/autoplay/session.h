// Levels played by the autoplayer in-process on the headless drivers: each run a fresh game started
// up in the data folder and warped to the level with a seed (shell/autoplay_run.h).
#pragma once

#include <cstdint>
#include <string>

#include "shell/autoplay_run.h"

namespace quillane::autoplay {

using quillane::LevelResult;

class Session {
  public:
    // Runs start the game up in data_dir (the runnable folder). Throws std::runtime_error when it
    // cannot start there.
    explicit Session(const std::string& data_dir);

    // Plays `level` from a fresh start with 3 lives until it is won, the lives are gone or
    // frame_limit frames have passed.
    LevelResult PlayLevel(int32_t level, uint32_t seed, int32_t frame_limit);
    // Plays a whole game from `level` on, moving past every won level, until the game ends (the last
    // level won or the lives gone) or frame_limit frames have passed; won means the game was completed.
    LevelResult PlayGame(int32_t level, uint32_t seed, int32_t frame_limit);

  private:
    LevelResult Play(int32_t level, uint32_t seed, int32_t frame_limit, bool whole_game);
    std::string data_dir_;
};

}  // namespace quillane::autoplay
