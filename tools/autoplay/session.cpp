// The autoplayer's sessions: each run changes into the data folder for its start-up and back after.
#include "session.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "playfield/levels.h"
#include "shell/game.h"

namespace quillane::autoplay {

namespace {

namespace fs = std::filesystem;

// The run's game reads its data from the current folder, as the game does once it has found it.
class InDataFolder {
  public:
    explicit InDataFolder(const std::string& dir) : old_(fs::current_path()) {
        std::error_code ec;
        fs::current_path(dir, ec);
        if (ec) throw std::runtime_error("the game did not start in " + dir);
    }
    ~InDataFolder() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }

  private:
    fs::path old_;
};

}  // namespace

Session::Session(const std::string& data_dir, const std::string& pack_dir)
    : data_dir_(data_dir),
      // The runs start in the data folder, so a pack named from here is named absolutely.
      pack_dir_(pack_dir.empty() ? "" : fs::absolute(pack_dir).string()) {
    // Fails here, at once, when the folder does not hold the game's data or the pack cannot be played.
    InDataFolder in(data_dir_);
    std::unique_ptr<AutoplayRun> probe;
    try {
        probe = std::make_unique<AutoplayRun>();
    } catch (const std::runtime_error&) {
        throw std::runtime_error("the game did not start in " + data_dir_);
    }
    UsePack(*probe);
}

void Session::UsePack(AutoplayRun& run) const {
    if (pack_dir_.empty()) return;
    Game& g = run.game();
    const std::string fault = ReadPackLevels(pack_dir_, g, g, true);
    if (!fault.empty()) throw std::runtime_error("the pack " + pack_dir_ + " cannot be played: " + fault);
}

LevelResult Session::Play(int32_t level, uint32_t seed, int32_t frame_limit, bool whole_game) {
    InDataFolder in(data_dir_);
    AutoplayRun run;
    UsePack(run);
    if (level > run.game().LevelCount)
        throw std::runtime_error("level " + std::to_string(level) + " is past the " +
                                 std::to_string(run.game().LevelCount) + " levels played");
    run.Begin(level, seed, frame_limit, whole_game);
    run.Advance(frame_limit);
    return run.Result();
}

LevelResult Session::PlayLevel(int32_t level, uint32_t seed, int32_t frame_limit) {
    return Play(level, seed, frame_limit, false);
}

LevelResult Session::PlayGame(int32_t level, uint32_t seed, int32_t frame_limit) {
    return Play(level, seed, frame_limit, true);
}

}  // namespace quillane::autoplay
