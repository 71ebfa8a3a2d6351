// The autoplayer's sessions: each run changes into the data folder for its start-up and back after.
#include "session.h"

#include <filesystem>
#include <stdexcept>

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

Session::Session(const std::string& data_dir) : data_dir_(data_dir) {
    // Fails here, at once, when the folder does not hold the game's data.
    InDataFolder in(data_dir_);
    try {
        AutoplayRun probe;
    } catch (const std::runtime_error&) {
        throw std::runtime_error("the game did not start in " + data_dir_);
    }
}

LevelResult Session::Play(int32_t level, uint32_t seed, int32_t frame_limit, bool whole_game) {
    InDataFolder in(data_dir_);
    AutoplayRun run;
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
