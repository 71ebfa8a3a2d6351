// The autoplayer's table of the levels (content/levels/autoplay.jsonl): every level won by play, the
// first ten nearly always, and a difficulty curve without cliffs, the levels that bring a new kind
// being easier than the level before them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_set.h"

namespace {

struct Row {
    int level = 0, seeds = 0, won = 0, frames = -1, lives_lost = 0;
};

// The number after "key": in a line of the table; -1 for null.
int Field(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\": ");
    if (at == std::string::npos) ADD_FAILURE() << "no " << key << " in " << line;
    const std::string rest = line.substr(at + key.size() + 4);
    return rest.rfind("null", 0) == 0 ? -1 : std::stoi(rest);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class AutoplayTable : public ::testing::Test {
  protected:
    void SetUp() override {
        std::istringstream in(ReadText(std::string(QUILLANE_CONTENT_DIR) + "/levels/autoplay.jsonl"));
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            rows_.push_back({Field(line, "level"), Field(line, "seeds"), Field(line, "won"),
                             Field(line, "frames_median"), Field(line, "lives_lost")});
        }
        std::vector<std::string> errors;
        levels_ = forge::levels::ParseLevelList(
            ReadText(std::string(QUILLANE_CONTENT_DIR) + "/levels/levels.txt"), errors);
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
    // The second half asks for more play and costs more lives than the first.
    int frames[2] = {0, 0}, lives[2] = {0, 0};
    for (const Row& r : rows_) {
        frames[r.level > 25] += r.frames;
        lives[r.level > 25] += r.lives_lost;
    }
    EXPECT_GT(frames[1], 2 * frames[0]);
    EXPECT_GT(lives[1], lives[0]);
}

}  // namespace
