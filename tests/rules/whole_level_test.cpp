// A whole level played by the real binary, headless: two cuts down and up the field close in the
// firebug, the level is won, the picture shows whole and a key starts the next level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "manifest/sprites.h"
#include "platform/image_io.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

// Pixels of the screen rectangle (cells x0..x1, y0..y1, inclusive) equal in both screenshots, in per cent.
int SharedPercent(const platform::Image& a, const platform::Image& b, int x0, int y0, int x1, int y1) {
    int same = 0, all = 0;
    for (int y = 44 + 8 * (y0 - 1); y < 44 + 8 * y1; ++y)
        for (int x = 56 + 8 * (x0 - 1); x < 56 + 8 * x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 3;
            same += a.rgb[i] == b.rgb[i] && a.rgb[i + 1] == b.rgb[i + 1] && a.rgb[i + 2] == b.rgb[i + 2];
            ++all;
        }
    return 100 * same / all;
}

TEST(WholeLevel, TwoCutsWinLevelOneAndAKeyStartsLevelTwo) {
    GameFolder dir;
    // The train starts at cell (43, 1) on claimed ground. Down at once: the first cut runs down column
    // 43 while the firebug, starting at (69, 40), heads for the right wall; the left half is claimed.
    // Along the bottom row to column 62, then up: the firebug is back in the middle, so the right strip
    // is claimed and the target (70 % of the field) is passed. The train keeps running without a key
    // once it lays track, so Up is let go while the second cut runs.
    const std::string script =
        "40 down Down\n"
        "45 screenshot " +
        dir.File("play.bmp") +
        "\n"
        "212 down Right\n212 up Down\n"
        "287 down Up\n287 up Right\n300 up Up\n"
        "480 state " +
        dir.File("before.json") +
        "\n"
        "495 state " +
        dir.File("won.json") +
        "\n"
        "495 screenshot " +
        dir.File("won.bmp") +
        "\n"
        "560 tap Space\n"
        "560 state " +
        dir.File("next.json") +
        "\n"
        "560 quit\n";
    WriteFile(dir.File("s.txt"), script);
    std::string err;
    ASSERT_EQ(testing::RunGameBinary("--headless --seed 3 --warp 1 --script " + dir.File("s.txt"), dir, &err),
              0)
        << err;

    const std::string before = ReadFile(dir.File("before.json"));
    EXPECT_EQ(StateField(before, "LevelComplete"), "false");
    EXPECT_LT(StateNumber(before, "ClaimedCount"), StateNumber(before, "TargetCount"));
    EXPECT_EQ(StateNumber(before, "ClaimedCount"), 2460) << "the left half and the first cut";

    const std::string won = ReadFile(dir.File("won.json"));
    EXPECT_EQ(StateField(won, "LevelComplete"), "true");
    EXPECT_EQ(StateField(won, "GameComplete"), "false");
    EXPECT_EQ(StateNumber(won, "CurrentLevel"), 1);
    EXPECT_GE(StateNumber(won, "ClaimedCount"), StateNumber(won, "TargetCount"));
    EXPECT_GT(StateNumber(won, "Score"), 0);
    EXPECT_EQ(StateNumber(won, "Hero.Lives"), 3) << "no life lost on the way";
    EXPECT_EQ(StateNumber(won, "MessageIndex"), 14);
    EXPECT_GT(StateNumber(won, "PhaseTimer"), 0);

    const std::string next = ReadFile(dir.File("next.json"));
    EXPECT_EQ(StateNumber(next, "CurrentLevel"), 2);
    EXPECT_EQ(StateField(next, "LevelComplete"), "false");
    EXPECT_EQ(StateField(next, "LevelIntro"), "true");
    EXPECT_EQ(StateNumber(next, "ClaimedCount"), 0);
    EXPECT_EQ(StateNumber(next, "Score"), StateNumber(won, "Score"));

    // In play the open ground showed the ground texture; the won screen shows the picture over the
    // whole field, so almost no pixel of the open area stays as it was, while the claimed ring does.
    platform::Image play, picture;
    ASSERT_TRUE(platform::LoadBmpFile(dir.File("play.bmp"), manifest::kMaxBitmapFileBytes, play));
    ASSERT_TRUE(platform::LoadBmpFile(dir.File("won.bmp"), manifest::kMaxBitmapFileBytes, picture));
    ASSERT_EQ(play.width, 800);
    EXPECT_LT(SharedPercent(play, picture, 3, 3, 84, 62), 5);
    EXPECT_GT(SharedPercent(play, picture, 1, 63, 86, 64), 90);
}

}  // namespace
}  // namespace quillane::testing
