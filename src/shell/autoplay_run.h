// A level played by the autoplayer on a headless game of its own: started up from the current folder's
// data as the game starts, warped to the level with a seed and stepped a number of frames at a time, so
// a run depends on its level and seed alone. What happened on the way is counted.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace quillane {

struct Game;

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

class AutoplayRun {
  public:
    // Starts its game up from the data in the current folder, with the settings' defaults and no
    // game.ini read or written. Throws std::runtime_error when the game does not start there.
    AutoplayRun();
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    // The started game, for a caller to put a level of its own into its tables before Begin.
    Game& game();

    // Starts `level` with 3 lives and the seed; a level is played until it is won (a whole game until
    // it ends), the lives are gone or frame_limit frames have passed.
    void Begin(int32_t level, uint32_t seed, int32_t frame_limit, bool whole_game);
    // Plays up to `frames` more frames; true once the run has ended.
    bool Advance(int32_t frames);
    bool Done() const;
    // Frames played since Begin.
    int32_t FramesPlayed() const;
    const LevelResult& Result() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace quillane
