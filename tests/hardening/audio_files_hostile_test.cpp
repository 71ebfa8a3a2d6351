// What stands at a music or sound file's name, played by the real program on SDL's dummy drivers: a
// device, a FIFO or a huge file is named once and skipped, start-up stays prompt, and the game plays on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

struct AudioFileCase {
    const char* name;
    const char* file;  // under the game folder
    void (*place)(const std::string& path);
    const char* reason;  // what the one line on stderr says after the file's name
};

void PrintTo(const AudioFileCase& c, std::ostream* os) {
    *os << c.name;
}

// A real OGG's first 64 KiB followed by zeros up to 100 MB: it opens as a valid stream.
void HugeOgg(const std::string& path) {
    const std::string start = ReadFile(std::string(QUILLANE_GAME_DIR) + "/music/theme1.ogg").substr(0, 65536);
    WriteFile(path, start);
    fs::resize_file(path, 100u << 20);
}

// The game folder with real copies of the music and sound folders' links, so one file can be replaced.
void UnshareFolder(const TempDir& dir, const std::string& folder) {
    const fs::path link = dir.path() / folder;
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    fs::create_directory(link);
    for (const auto& entry : fs::directory_iterator(target))
        fs::create_symlink(entry.path(), link / entry.path().filename());
}

class HostileAudioFiles : public ::testing::TestWithParam<AudioFileCase> {};

TEST_P(HostileAudioFiles, NamedOnceAndSkippedWithoutDelay) {
    const AudioFileCase& c = GetParam();
    GameFolder dir;
    const std::string file = c.file;
    UnshareFolder(dir, file.substr(0, file.find('/')));
    fs::remove(dir.path() / file);
    c.place(dir.File(file));
    // A time limit and a kill, so a regression cannot hang the suite or fill the machine's memory.
    const std::string err_file = dir.File("stderr.txt");
    const std::string cmd = "cd " + dir.path().string() +
                            " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 60 " +
                            dir.PlaceProgram() + " --config-dir " + dir.path().string() +
                            " --window --frames 30 >/dev/null 2>" + err_file;
    const auto start = std::chrono::steady_clock::now();
    const int rc = std::system(cmd.c_str());
    const auto took = std::chrono::steady_clock::now() - start;
    const std::string err = ReadFile(err_file);
    ASSERT_TRUE(WIFEXITED(rc)) << err;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << err;
    // Thirty frames at sixty a second, and the start-up and shut-down around them.
    EXPECT_LT(took, std::chrono::seconds(10));
    const std::string line = "quillane: cannot load " + file + ": " + c.reason + "\n";
    const size_t at = err.find(line);
    EXPECT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find(file, at + line.size()), std::string::npos) << "named more than once:\n" << err;
}

const char* const kRefused = "unreadable, not a plain file or over 16 MiB";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileAudioFiles,
    ::testing::Values(
        AudioFileCase{"MusicLinkedToDevZero", "music/menu.ogg",
                      [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, kRefused},
        AudioFileCase{"MusicAFifo", "music/theme2.ogg",
                      [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, kRefused},
        AudioFileCase{"MusicOf100MB", "music/menu.ogg", HugeOgg, kRefused},
        AudioFileCase{"JingleAFifo", "sounds/StartGame.ogg",
                      [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, kRefused},
        AudioFileCase{"SampleLinkedToDevZero", "sounds/MenuMove.ogg",
                      [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, kRefused},
        AudioFileCase{"SampleOf100MB", "sounds/TrackBurn.ogg", HugeOgg, kRefused},
        AudioFileCase{"SampleAFolder", "sounds/Fire.ogg",
                      [](const std::string& p) { fs::create_directory(p); }, kRefused},
        AudioFileCase{"SampleMissing", "sounds/Score.ogg", [](const std::string&) {}, "the file is missing"}),
    [](const ::testing::TestParamInfo<AudioFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::testing
