// A fresh game on headless drivers, for tests: every device is reachable to set up or inspect.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/headless_game.h"

namespace quillane::testing {

using TestGame = HeadlessGame;

// A temporary folder that is removed with everything in it; the test can change into it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Changes the current folder for the scope.
class ScopedCurrentDir {
  public:
    explicit ScopedCurrentDir(const std::filesystem::path& dir);
    ~ScopedCurrentDir();

  private:
    std::filesystem::path old_;
};

// A temporary folder that looks like the game's runnable folder: its data files (Data/, music/,
// sounds/, the level files) linked from the build's, so a full start-up works and writes nothing there.
class GameFolder : public TempDir {
  public:
    GameFolder();
    // Makes the linked folders on the way to file (a path under the folder) folders of links of their
    // own, so that file can be replaced without touching the build's.
    void Unshare(const std::string& file) const;
    // Puts the game binary into the folder (a hard link where it can, else a copy) and returns its path.
    // Run from there, the program's own data is this folder's: what a test changes in it is played.
    std::string PlaceProgram() const;
};

// Runs the game binary in `dir` (a GameFolder) with game.ini kept there; returns its exit status and
// hands back what it wrote to standard error.
int RunGameBinary(const std::string& args, const TempDir& dir, std::string* err = nullptr);
// Replays `dir`'s recording r.txt with the game binary and returns the state dump it writes at `frame`
// ("" when the run fails).
std::string ReplayedStateAt(const TempDir& dir, int32_t frame);

// A child process of the test: the game binary or any other program, run with what a hostile case needs.
struct ProcessOptions {
    std::string dir = ".";         // working folder
    std::vector<std::string> env;  // NAME=VALUE added to the environment
    bool unprivileged = false;     // as user nobody when the tests run as root, so permissions bind
    int64_t file_size_limit = -1;  // bytes a file may grow to; writes past it fail as on a full disk
    std::string err_file;          // standard error goes here (default: discarded)
};
// Starts argv[0] with argv; returns its process id.
int StartProcess(const std::vector<std::string>& argv, const ProcessOptions& options);
// Waits for it: its exit status, or 128 + the signal that ended it.
int WaitProcess(int pid);
// Runs body in a forked child (as user nobody when run as root) and returns what it returns, or -1 when
// the child died otherwise.
int RunUnprivileged(const std::function<int()>& body);

// A field of a state dump by its path ("Score", "Hero.Lives"). A dump that is not JSON, or lacks the
// field, throws, which fails the test.
nlohmann::json StateValue(const std::string& json, const std::string& path);
// The field as JSON text ("true", "3", "\"ABC\"").
std::string StateField(const std::string& json, const std::string& path);
// A field that must be a whole number.
int StateNumber(const std::string& json, const std::string& path);

// The processor time this process has spent since the timer was made: unlike the wall clock it does
// not grow while other work holds the machine. Limits on it are given for a plain build and stretched
// by kSlowdown under the sanitizers, whose checks make the same work several times slower.
class CpuTimer {
  public:
    CpuTimer() : start_(std::clock()) {}
    std::chrono::milliseconds Elapsed() const {
        return std::chrono::milliseconds((std::clock() - start_) * 1000 / CLOCKS_PER_SEC);
    }

  private:
    std::clock_t start_;
};
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 10;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace quillane::testing
