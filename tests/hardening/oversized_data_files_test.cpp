// A data file of 4 GiB (sparse, so it costs the disk nothing) in the place of each bitmap, sound and
// music file, played by the real program on SDL's dummy drivers: the file is refused as soon as it
// passes its cap, the refusal names it, and the run never holds more than a normal one and the cap.
// So is a small bitmap of one bit a pixel that would decode to far more than the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// A whole run takes 19 to 36 MB (38 to 75 MB under the sanitizers); an oversized file held even once at
// 64 MiB, or twice at its cap of old, goes past this.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kMostMemory = 96u << 20;  // the sanitizers' own shadow and quarantine come on top
#else
constexpr size_t kMostMemory = 64u << 20;
#endif

// Past the intro, then down the main menu to Help.
constexpr const char* kToTheMenu = "30 tap Return\n90 quit\n";
constexpr const char* kToTheHelp =
    "30 tap Return\n60 tap Down\n70 tap Down\n80 tap Down\n90 tap Down\n100 tap Return\n160 quit\n";

void Sparse4GiB(const std::string& path) {
    { std::ofstream(path, std::ios::binary) << "BM"; }
    fs::resize_file(path, uintmax_t{4} << 30);
}

// 8192 x 2800 pixels of one bit each: 2.8 MB on disk, 69 MB as 24-bit pixels, 46 MB on a surface.
void ManyPixelsFewBits(const std::string& path) {
    constexpr uint32_t kWidth = 8192, kHeight = 2800, kStride = kWidth / 8, kOffset = 54 + 8;
    std::string b(kOffset + kStride * kHeight, '\0');
    auto put = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size())), put(10, kOffset), put(14, 40), put(18, kWidth), put(22, kHeight);
    b[26] = 1, b[28] = 1;  // one plane, one bit a pixel, two colours
    WriteFile(path, b);
}

struct OversizedCase {
    const char* name;
    const char* file;  // under the game folder
    void (*place)(const std::string& path);
    const char* script;  // null: 30 frames from start-up
    int status;
    std::string message;  // what stderr says of the file
};

void PrintTo(const OversizedCase& c, std::ostream* os) {
    *os << c.name;
}

class OversizedDataFiles : public ::testing::TestWithParam<OversizedCase> {};

TEST_P(OversizedDataFiles, RefusedWithinABoundedPeak) {
    const OversizedCase& c = GetParam();
    GameFolder dir;
    dir.Unshare(c.file);
    const std::string path = dir.File(c.file);
    fs::remove(path);
    c.place(path);

    // The peak is the game's own, as GNU time reports it for the programs it started. A process forked
    // from this one keeps the test's own resident size as its peak through exec, which would hide the
    // game's under the test's.
    const std::string peak_file = dir.File("peak.txt");
    std::vector<std::string> argv = {
        "/usr/bin/time",   "-q", "-f", "%M", "-o", peak_file, "/usr/bin/timeout", "-s", "KILL", "120",
        dir.PlaceProgram()};
    argv.insert(argv.end(), {"--config-dir", dir.path().string(), "--window"});
    if (c.script) {
        WriteFile(dir.File("script.txt"), c.script);
        argv.insert(argv.end(), {"--script", dir.File("script.txt")});
    } else {
        argv.insert(argv.end(), {"--frames", "30"});
    }
    ProcessOptions options;
    options.dir = dir.path().string();
    options.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    options.err_file = dir.File("stderr.txt");
    const int status = WaitProcess(StartProcess(argv, options));
    const std::string err = ReadFile(options.err_file);
    const std::string reported = ReadFile(peak_file);
    ASSERT_FALSE(reported.empty()) << "GNU time (Debian: time) reported no peak";
    const size_t peak = std::stoul(reported) << 10;  // in KiB
    RecordProperty("peak_bytes", std::to_string(peak));
    EXPECT_EQ(status, c.status) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_LT(peak, kMostMemory) << err;
}

const std::string kAudioRefused = ": unreadable, not a plain file or over 8 MiB\n";

INSTANTIATE_TEST_SUITE_P(
    Files, OversizedDataFiles,
    ::testing::Values(
        OversizedCase{"Frame", "Data/Game/gamefield.bmp", Sparse4GiB, nullptr, 1,
                      "DDLoadBitMap gamefield.bmp: Can't load a surface\n"},
        OversizedCase{"Characters", "Data/characters.bmp", Sparse4GiB, nullptr, 1,
                      "DDLoadBitMap characters.bmp: Can't load a surface\n"},
        OversizedCase{"GroundTiles", "Data/Game/bg.bmp", Sparse4GiB, nullptr, 1,
                      "DDLoadBitMap Data\\Game\\bg.bmp: Can't load a surface\n"},
        OversizedCase{"Intro", "Data/Menu/intro.bmp", Sparse4GiB, nullptr, 1,
                      "DDLoadBitMap Data\\Menu\\intro.bmp: Can't load a surface\n"},
        OversizedCase{"Menu", "Data/Menu/menu.bmp", Sparse4GiB, kToTheMenu, 0,
                      "handle is null: Data\\Menu\\menu.bmp\n"},
        OversizedCase{"Help", "Data/Menu/help.bmp", Sparse4GiB, kToTheHelp, 1,
                      "DDLoadBitMap Data\\Menu\\help.bmp: Can't load a surface\n"},
        OversizedCase{"Sprite", "Data/Hero/Hero.bmp", Sparse4GiB, nullptr, 1,
                      "DDLoadBitMapEX Data\\Hero\\Hero.bmp: Can't load a surface\n"},
        OversizedCase{"Font", "Data/Fonts/quiet.bmp", Sparse4GiB, nullptr, 1,
                      "DDLoadBitMapEX quiet.bmp: Can't load a surface\n"},
        OversizedCase{"Icon", "Data/icon.bmp", Sparse4GiB, nullptr, 0,
                      "quillane: cannot load Data/icon.bmp: unreadable, not a plain file or too large\n"},
        OversizedCase{"Music", "music/menu.ogg", Sparse4GiB, nullptr, 0,
                      "quillane: cannot load music/menu.ogg" + kAudioRefused},
        OversizedCase{"FrameOfFewBitsAndManyPixels", "Data/Game/gamefield.bmp", ManyPixelsFewBits, nullptr, 1,
                      "DDLoadBitMap gamefield.bmp: Can't load a surface\n"},
        OversizedCase{"Sound", "sounds/MenuMove.ogg", Sparse4GiB, nullptr, 0,
                      "quillane: cannot load sounds/MenuMove.ogg" + kAudioRefused}),
    [](const ::testing::TestParamInfo<OversizedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::testing
