// Start-up failures: the one line of Debug.txt, what runs before and after, and a clean shut-down.
#include <gtest/gtest.h>

#include "shell/run.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::TestGame;

// Each row gives a code, the text put before the message and the whole line ErrorLine must return.
// Code -1 is not a failure HRESULT with a text of its own: it yields "Can't load a surface", and a
// code without a known message yields "Unrecognized Error". The hex codes need the cast because
// their top bit is set, so they do not fit a positive int32_t.
TEST(ErrorLine, DescribesCodesAsTheErrorLogDoes) {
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

// One way for start-up to fail. arrange is a plain function pointer, so the lambdas given for it
// can capture nothing and must reach the devices through the TestGame they receive. The stream
// operator lets gtest print the case by name.
struct FailureCase {
    const char* name;
    void (*arrange)(TestGame&);
    const char* line;
    bool settings_read;  // start-up got as far as game.ini
    friend std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }
};

class StartupFailure : public ::testing::TestWithParam<FailureCase> {};

// arrange runs after game.ini is written and before RunGame, so the failure is already in place
// when start-up first touches the device.
TEST_P(StartupFailure, WritesOneLineAndEndsWithStatusOne) {
    testing::GameFolder dir;
    testing::ScopedCurrentDir cd(dir.path());
    TestGame t;
    t.game.SettingsPath = dir.File("game.ini");
    testing::WriteFile(t.game.SettingsPath, "[Settings]\r\nMusic Volume=4\r\n");
    GetParam().arrange(t);
    EXPECT_EQ(RunGame(t.game, nullptr), 1);
    // The log is named relative to the current folder, which ScopedCurrentDir has set to this
    // test's own. Comparing the whole content also rules out a second line.
    EXPECT_EQ(ReadFile("Debug.txt"), std::string(GetParam().line) + "\r\n");
    EXPECT_EQ(t.display.presents, 0) << "no frame runs after a failed start-up";
    EXPECT_EQ(t.game.SettingsLoaded, GetParam().settings_read);
    // If start-up failed before reading the settings, shutting down must not write defaults over
    // the player's file, so its bytes must be unchanged.
    if (!GetParam().settings_read) {
        EXPECT_EQ(ReadFile(t.game.SettingsPath), "[Settings]\r\nMusic Volume=4\r\n");
    }
}

// The generated test name comes from the case's name, so names must be unique and made only of
// characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailure,
    ::testing::Values(
        FailureCase{"RefusedMode",
                    [](TestGame& t) { t.display.open_result = static_cast<int32_t>(0x88760078); },
                    "InitDD: DirectDraw does not support the requested mode.", false},
        FailureCase{"NoKeyboard", [](TestGame& t) { t.input.init_result = static_cast<int32_t>(0x80040154); },
                    "Direct Input Init: Unrecognized Error", false},
        FailureCase{"NoAudio", [](TestGame& t) { t.audio.init_ok = false; },
                    "Init IMixerPro: Can't load a surface", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both runs share one folder, and the inner block destroys the first game before the second
// starts. Had the log been appended to, the audio line of the first run would still stand before
// the display line.
TEST(StartupFailure, SecondFailedRunReplacesTheLog) {
    testing::GameFolder dir;
    testing::ScopedCurrentDir cd(dir.path());
    {
        TestGame t;
        t.game.SettingsPath = dir.File("game.ini");
        t.audio.init_ok = false;
        RunGame(t.game, nullptr);
    }
    TestGame t;
    t.game.SettingsPath = dir.File("game.ini");
    t.display.open_result = static_cast<int32_t>(0x88760078);
    RunGame(t.game, nullptr);
    EXPECT_EQ(ReadFile("Debug.txt"), "InitDD: DirectDraw does not support the requested mode.\r\n");
}

// Calls the start-up and shut-down steps directly instead of RunGame, so the state can be checked
// between them.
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
    // Columns 0 and 87 must hold CellOutside over all of rows 0 to 65.
    for (int x : {0, 87})
        for (int y = 0; y < 66; ++y) EXPECT_EQ(t.game.Grid[x][y], CellOutside);
    FormClose(t.game);
    FormDestroy(t.game);
    EXPECT_TRUE(t.display.hidden);
    EXPECT_FALSE(t.game.FDDSBack);
    EXPECT_FALSE(std::filesystem::exists("Debug.txt"));
}

}  // namespace
}  // namespace quillane
