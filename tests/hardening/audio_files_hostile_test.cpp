// What stands at a music or sound file's name, played by the real program on SDL's dummy drivers: a
// device, a FIFO, a huge file or anything but Ogg Vorbis is named once and skipped (no decoder sees
// it, so it gets no handle), start-up stays prompt, and the game plays on.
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

// Half a second of a square wave as an 8-bit WAV file, which SDL_mixer would play under any name.
void Wav(const std::string& path) {
    constexpr uint32_t kRate = 22050, kSamples = kRate / 2;
    std::string wav;
    auto put = [&wav](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(v >> (8 * i));
    };
    wav += "RIFF";
    put(36 + kSamples, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate, 4), put(1, 2), put(8, 2);  // PCM, mono
    wav += "data";
    put(kSamples, 4);
    for (uint32_t i = 0; i < kSamples; ++i) wav += static_cast<char>((i / 25) % 2 ? 0xC0 : 0x40);
    WriteFile(path, wav);
}

// Bytes no decoder should take for sound; libmodplug claims them as a module.
void Garbage(const std::string& path) {
    std::string bytes(5000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
    WriteFile(path, bytes);
}

class HostileAudioFiles : public ::testing::TestWithParam<AudioFileCase> {};

TEST_P(HostileAudioFiles, NamedOnceAndSkippedWithoutDelay) {
    const AudioFileCase& c = GetParam();
    GameFolder dir;
    const std::string file = c.file;
    dir.Unshare(file);
    fs::remove(dir.path() / file);
    c.place(dir.File(file));
    // A time limit and a kill, so a regression cannot hang the suite or fill the machine's memory.
    const std::string err_file = dir.File("stderr.txt");
    const std::string cmd = "cd " + dir.path().string() +
                            " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 60 " +
                            dir.PlaceProgram() + " --config-dir " + dir.path().string() +
                            " --window --frames 30 --audio-log audio.log >/dev/null 2>" + err_file;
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
    // Opened or loaded at start-up, and skipped: no handle, so nothing of it ever plays.
    const std::string log = ReadFile(dir.File("audio.log"));
    const size_t open = log.find(" " + file + " ");
    ASSERT_NE(open, std::string::npos) << log;
    const std::string opened = log.substr(open, log.find('\n', open) - open);
    EXPECT_EQ(opened.substr(opened.size() - 2), " 0") << opened;
}

const char* const kRefused = "unreadable, not a plain file or over 8 MiB";
const char* const kNotVorbis = "not an Ogg Vorbis stream";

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
        AudioFileCase{"SampleMissing", "sounds/Score.ogg", [](const std::string&) {}, "the file is missing"},
        AudioFileCase{"MusicOfGarbage", "music/menu.ogg", Garbage, kNotVorbis},
        AudioFileCase{"MusicAWav", "music/menu.ogg", Wav, kNotVorbis},
        AudioFileCase{"JingleAWav", "sounds/GameOver.ogg", Wav, kNotVorbis},
        AudioFileCase{"SampleAWav", "sounds/MenuMove.ogg", Wav, kNotVorbis},
        AudioFileCase{"SampleEmpty", "sounds/MenuEnter.ogg", [](const std::string& p) { WriteFile(p, ""); },
                      kNotVorbis},
        AudioFileCase{"SampleOfGarbage", "sounds/HeroDeath.ogg", Garbage, kNotVorbis}),
    [](const ::testing::TestParamInfo<AudioFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::testing
