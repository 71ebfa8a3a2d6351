// Start-up failures: the one line of Debug.txt, what runs before and after, and a clean shut-down; and
// a start without sound, which is no failure.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "shell/run.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::TestGame;

TEST(ErrorLine, DescribesCodesAsTheErrorLogDoes) {
    // Codes with the top bit set do not fit a positive int32_t, hence the casts. The last row
    // covers a code that has no text of its own.
    const struct {
        int32_t code;
        const char* text;
        const char* line;
    } cases[] = {
        {-1, "DDLoadBitMap gamefield.bmp", "DDLoadBitMap gamefield.bmp: Can't load a surface"},
        {-1, "Init IMixerPro", "Init IMixerPro: Can't load a surface"},
        {0, "InitDD", "InitDD: The request completed successfully."},
        {static_cast<int32_t>(0x8007000E), "CreateSurface FDDSBack FAILED",
         "CreateSurface FDDSBack FAILED: DirectDraw does not have enough memory to perform the operation."},
        {static_cast<int32_t>(0x88760078), "InitDD",
         "InitDD: DirectDraw does not support the requested mode."},
        {static_cast<int32_t>(0x80040154), "Direct Input Init", "Direct Input Init: Unrecognized Error"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorLine(c.code, c.text), c.line) << c.text;
}

struct FailureCase {
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // only letters, digits or underscores.
    const char* name;
    // Runs on a built TestGame before RunGame. A plain function pointer, so the lambdas given here
    // cannot capture anything.
    void (*arrange)(TestGame&);
    const char* line;
    bool settings_read;  // start-up got as far as game.ini
    // Lets GoogleTest print a case by its name instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }
};

// A game started in a folder of the game's data, with its game.ini there holding `ini`.
struct GameInItsFolder {
    explicit GameInItsFolder(const std::string& ini) {
        // GameFolder does not link game.ini, so this write makes a new file in the temporary
        // folder and leaves the shared data alone.
        t.game.SettingsPath = dir.File("game.ini");
        testing::WriteFile(t.game.SettingsPath, ini);
    }
    // The order of these members matters: cd needs dir's path when it is built. Destruction runs
    // backwards, so the game goes first, then the old current directory returns, and only then is
    // the folder deleted.
    testing::GameFolder dir;
    testing::ScopedCurrentDir cd{dir.path()};
    TestGame t;
};

class StartupFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailure, WritesOneLineAndEndsWithStatusOne) {
    GameInItsFolder folder("[Settings]\r\nMusic Volume=4\r\n");
    TestGame& t = folder.t;
    GetParam().arrange(t);
    EXPECT_EQ(RunGame(t.game, nullptr), 1);
    EXPECT_EQ(ReadFile("Debug.txt"), std::string(GetParam().line) + "\r\n");
    EXPECT_EQ(t.display.presents, 0) << "no frame runs after a failed start-up";
    EXPECT_EQ(t.game.SettingsLoaded, GetParam().settings_read);
    // When start-up stops before reading game.ini, shutting down must not write default settings
    // over the player's. The whole file is compared, so even a reordered or added line fails.
    if (!GetParam().settings_read) {
        EXPECT_EQ(ReadFile(t.game.SettingsPath), "[Settings]\r\nMusic Volume=4\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailure,
    ::testing::Values(
        FailureCase{"RefusedMode",
                    [](TestGame& t) { t.display.open_result = static_cast<int32_t>(0x88760078); },
                    "InitDD: DirectDraw does not support the requested mode.", false},
        FailureCase{"NoKeyboard", [](TestGame& t) { t.input.init_result = static_cast<int32_t>(0x80040154); },
                    "Direct Input Init: Unrecognized Error", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupFailure, SecondFailedRunReplacesTheLog) {
    testing::GameFolder dir;
    testing::ScopedCurrentDir cd(dir.path());
    {
        // The inner block destroys the first game before the second starts. The two runs fail for
        // different reasons, so a log that was appended to, or never rewritten, would not equal
        // the second line alone.
        TestGame t;
        t.game.SettingsPath = dir.File("game.ini");
        t.input.init_result = static_cast<int32_t>(0x80040154);
        RunGame(t.game, nullptr);
    }
    TestGame t;
    t.game.SettingsPath = dir.File("game.ini");
    t.display.open_result = static_cast<int32_t>(0x88760078);
    RunGame(t.game, nullptr);
    EXPECT_EQ(ReadFile("Debug.txt"), "InitDD: DirectDraw does not support the requested mode.\r\n");
}

TEST(Startup, EndsInTheMenuWithTheMenuMusic) {
    testing::GameFolder dir;
    testing::ScopedCurrentDir cd(dir.path());
    TestGame t;
    t.game.SettingsPath = dir.File("game.ini");
    FormCreate(t.game);
    EXPECT_TRUE(t.game.FActive);
    EXPECT_EQ(t.game.GameMode, 0);
    EXPECT_EQ(t.game.CurrentMusic, 0);
    EXPECT_TRUE(t.game.SettingsLoaded);
    // Columns 0 and 87 are checked over rows 0 to 65, 132 cells in all.
    for (int x : {0, 87})
        for (int y = 0; y < 66; ++y) EXPECT_EQ(t.game.Grid[x][y], CellOutside);
    FormClose(t.game);
    FormDestroy(t.game);
    EXPECT_TRUE(t.display.hidden);
    EXPECT_FALSE(t.game.FDDSBack);
    // The log's mere existence would signal a failure, so a good start must not leave even an
    // empty one.
    EXPECT_FALSE(std::filesystem::exists("Debug.txt"));
}

// A machine without a sound device: the game starts all the same, says so in one line, asks the device
// nothing more, and the options' volumes still reach game.ini.
TEST(Startup, WithoutASoundDevicePlaysSilently) {
    GameInItsFolder folder("[Settings]\r\nMusic Volume=4\r\nSound Volume=5\r\n");
    TestGame& t = folder.t;
    // Must be set before FormCreate, which is where the missing device is reported.
    t.audio.init_ok = false;
    ::testing::internal::CaptureStderr();
    FormCreate(t.game);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "quillane: playing without sound: no sound device\n");
    EXPECT_TRUE(t.game.FActive);
    EXPECT_EQ(t.game.GameMode, 0);
    EXPECT_FALSE(std::filesystem::exists("Debug.txt"));

    // What the options screen and a game ask for.
    t.game.MusicVolume = 8;
    // Volumes are still applied with no device; the empty stream_volume below proves that nothing
    // was passed on.
    ApplyVolumes(t.game);
    t.game.SoundVolume = 2;
    PlaySound(t.game, kSoundBullet, -1);
    PlaySound(t.game, kSoundTrackBurn, -1);
    EXPECT_EQ(t.game.BurnChannel, -1) << "no fire sound to stop later";
    PlaySound(t.game, kSoundStartGame, -1);
    PlayMusic(t.game, 1, true);
    // The track number is kept up to date although no stream starts.
    EXPECT_EQ(t.game.CurrentMusic, 1);
    StopMusic(t.game);
    EXPECT_TRUE(t.audio.played.empty());
    EXPECT_TRUE(t.audio.streams_played.empty());
    EXPECT_TRUE(t.audio.streams_stopped.empty());
    EXPECT_TRUE(t.audio.stream_volume.empty());

    FormClose(t.game);
    FormDestroy(t.game);
    // Read only after the shut-down. The expected 8 and 2 differ from the 4 and 5 written at the
    // start, so an untouched file cannot pass.
    const std::string ini = ReadFile(t.game.SettingsPath);
    EXPECT_NE(ini.find("Music Volume=8\r\nSound Volume=2\r\n"), std::string::npos) << ini;
}

}  // namespace
}  // namespace quillane
