// The real program on a machine without a sound device (SDL's audio driver cannot open): it plays all
// the same, in a window and full screen, says so in one line, and the options still keep the volumes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "support/test_game.h"

namespace quillane {
namespace {

using testing::ReadFile;
using testing::WriteFile;

struct ScreenCase {
    const char* name;
    const char* option;  // the screen mode's option
    friend std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }
};

class NoSoundDevice : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(NoSoundDevice, PlaysSilentlyAndKeepsTheVolumes) {
    testing::GameFolder dir;
    WriteFile(dir.File("game.ini"), "[Settings]\r\nMusic Volume=4\r\nSound Volume=5\r\n");
    // Into the options; music up twice, sound down once.
    WriteFile(dir.File("s.txt"),
              "0 tap Space\n10 tap Down\n13 tap Down\n16 tap Down\n19 tap Down\n22 tap Return\n"
              "26 tap Right\n30 tap Right\n34 tap Down\n38 tap Left\n");
    const std::string err_file = dir.File("stderr.txt");
    const std::string cmd = "cd " + dir.path().string() +
                            " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nonexistent timeout -s KILL 60 " +
                            QUILLANE_BINARY + " " + GetParam().option + " --config-dir " +
                            dir.path().string() + " --frames 50 --script s.txt >/dev/null 2>" + err_file;
    const int rc = std::system(cmd.c_str());
    const std::string err = ReadFile(err_file);
    ASSERT_TRUE(WIFEXITED(rc)) << err;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << err;
    EXPECT_EQ(err.rfind("quillane: playing without sound: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const std::string ini = ReadFile(dir.File("game.ini"));
    EXPECT_NE(ini.find("Music Volume=6\r\nSound Volume=4\r\n"), std::string::npos) << ini;
}

INSTANTIATE_TEST_SUITE_P(Modes, NoSoundDevice,
                         ::testing::Values(ScreenCase{"Window", "--window"}, ScreenCase{"FullScreen", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane
