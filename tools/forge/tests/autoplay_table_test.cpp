// The autoplayer's table of the levels (content/levels/autoplay.jsonl): every level won by play, the
// first ten nearly always, and a difficulty curve without cliffs in frames or in lives lost, the levels
// that bring a new kind being easier than the level before them; and seeds the table was never tuned on
// playing each level as the table says.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forge_test_support.h"
#include "levels/level_set.h"

namespace {

struct Row {
    int level = 0, seeds = 0, won = 0, frames = -1, lives_lost = 0;
};

using forge_test::Field;
using forge_test::ReadFile;

class AutoplayTable : public ::testing::Test {
  protected:
    void SetUp() override {
        std::istringstream in(ReadFile(std::string(QUILLANE_CONTENT_DIR) + "/levels/autoplay.jsonl"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            rows_.push_back({Field(line, "level"), Field(line, "seeds"), Field(line, "won"),
                             Field(line, "frames_median"), Field(line, "lives_lost")});
        }
        std::vector<std::string> errors;
        levels_ = forge::levels::ParseLevelList(
            ReadFile(std::string(QUILLANE_CONTENT_DIR) + "/levels/levels.txt"), errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    std::vector<Row> rows_;
    std::vector<forge::levels::LevelDef> levels_;
};

TEST_F(AutoplayTable, EveryLevelIsWonByPlayAndTheFirstTenNearlyAlways) {
    ASSERT_EQ(rows_.size(), 50u);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        SCOPED_TRACE(::testing::Message() << "level " << r.level);
        EXPECT_EQ(r.level, static_cast<int>(i) + 1);
        EXPECT_EQ(r.seeds, 10);
        EXPECT_GE(r.won, r.level <= 10 ? 9 : 1);
        EXPECT_GT(r.frames, 0);
    }
}

TEST_F(AutoplayTable, DifficultyRisesWithoutCliffsAndNewKindsComeEasier) {
    ASSERT_EQ(rows_.size(), 50u);
    ASSERT_EQ(levels_.size(), 50u);
    std::set<int> seen;
    std::vector<bool> introduces(50, false);
    for (size_t i = 0; i < levels_.size(); ++i)
        for (const auto& m : levels_[i].monsters)
            if (seen.insert(m.kind).second && i > 0) introduces[i] = true;
    for (size_t i = 1; i < rows_.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "level " << i + 1);
        const double step = static_cast<double>(rows_[i].frames) / rows_[i - 1].frames;
        if (introduces[i]) {
            EXPECT_LT(step, 1.0) << "a new kind arrives on an easier level";
        } else if (!introduces[i - 1]) {
            EXPECT_LE(step, 1.5) << rows_[i - 1].frames << " to " << rows_[i].frames << " frames";
        }
    }
    // Lives lost per ten seeds are small, noisy numbers: a level may cost at most two more than the one
    // before it (the level after a new kind's easy one excepted), and each ten levels at least as many
    // as the ten before.
    for (size_t i = 1; i < rows_.size(); ++i) {
        if (introduces[i - 1]) continue;
        EXPECT_LE(rows_[i].lives_lost, rows_[i - 1].lives_lost + 2)
            << "level " << i + 1 << " costs " << rows_[i].lives_lost << " lives after "
            << rows_[i - 1].lives_lost;
    }
    int tens[5] = {0, 0, 0, 0, 0};
    for (const Row& r : rows_) tens[(r.level - 1) / 10] += r.lives_lost;
    for (int t = 1; t < 5; ++t)
        EXPECT_GE(tens[t], tens[t - 1])
            << "levels " << 10 * t + 1 << " to " << 10 * t + 10 << " cost fewer lives";
    // The second half asks for more play and costs more lives than the first.
    int frames[2] = {0, 0}, lives[2] = {0, 0};
    for (const Row& r : rows_) {
        frames[r.level > 25] += r.frames;
        lives[r.level > 25] += r.lives_lost;
    }
    EXPECT_GT(frames[1], 2 * frames[0]);
    EXPECT_GT(lives[1], lives[0]);
}

// Seeds 101 to 110, held out from the tuning, win each level at least 9 times in 10 and take a median
// within 35 % of the table's: a level whose figures hang on its seeds shows here. One test a level, so
// CTest plays them side by side.
class HeldOutSeeds : public AutoplayTable, public ::testing::WithParamInterface<int> {};

TEST_P(HeldOutSeeds, WinNineInTenNearTheTablesMedian) {
    const int level = GetParam();
    ASSERT_EQ(rows_.size(), 50u);
    const Row& tuned = rows_[level - 1];
    ASSERT_EQ(tuned.level, level);
    const std::string line =
        forge_test::Autoplay("--levels " + std::to_string(level) + " --seeds 10 --seed-base 101 --data '" +
                             QUILLANE_GAME_DIR + "'");
    const int won = Field(line, "won"), frames = Field(line, "frames_median");
    EXPECT_EQ(Field(line, "level"), level);
    EXPECT_GE(won, 9) << line;
    EXPECT_GT(frames, 0) << line;
    EXPECT_LE(std::abs(frames - tuned.frames), 0.35 * tuned.frames)
        << frames << " frames on the held-out seeds, " << tuned.frames << " in the table";
}

INSTANTIATE_TEST_SUITE_P(Levels, HeldOutSeeds, ::testing::Range(1, 51),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
