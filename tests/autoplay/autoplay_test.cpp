// The autoplayer: its forecast follows a bouncing monster frame by frame, it wins the first levels by play,
// and a level and seed always play the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autoplay/forecast.h"
#include "rules/rules_fixture.h"
#include "session.h"

namespace quillane::testing {
namespace {

using autoplay::CellIndex;
using autoplay::kHorizon;
using autoplay::kSliceFrames;

// Every cell the real monster's sprite covers, in every frame of the horizon, is one the forecast said
// it may touch in that frame's slice: played without input, so only the monsters move.
TEST_F(RulesTest, TheForecastHoldsEveryCellABouncingMonsterCoversOverTheHorizon) {
    for (int level : {1, 2, 13}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        g.TutorialPending = false;
        StartWarpedGame(g, level);
        g.LevelIntro = false;
        Frames(2);
        autoplay::Forecast f;
        autoplay::Predict(g, f);
        int checked = 0;
        for (int t = 0; t < kHorizon; ++t) {
            for (const TMonster& m : g.Monsters) {
                if (!m.Active || m.Dying || m.Kind == 2 || m.Kind >= 6) continue;
                const auto bit = autoplay::SliceMask{1} << (t / kSliceFrames);
                for (int x = m.X / 8 + 1; x <= (m.X + m.Width - 1) / 8 + 1; ++x)
                    for (int y = m.Y / 8 + 1; y <= (m.Y + m.Height - 1) / 8 + 1; ++y) {
                        ASSERT_NE(f.track[CellIndex(x, y)] & bit, 0u)
                            << "frame " << t << ": kind " << m.Kind << " at cell (" << x << ", " << y << ")";
                        ++checked;
                    }
            }
            Frame();
        }
        EXPECT_GT(checked, kHorizon * 9) << "every frame checked at least one monster";
    }
}

// The slices of a frame window: inclusive at both ends, frames past the horizon in the last slice.
TEST(AutoplayForecast, FrameWindowsCoverTheirSlices) {
    const struct {
        int first, last;
        autoplay::SliceMask bits;
    } cases[] = {
        {0, 0, 0x1},
        {0, 3, 0x1},
        {3, 4, 0x3},
        {8, 15, 0xC},
        {-5, 2, 0x1},
        {250, 400, autoplay::SliceMask{1} << 63 | autoplay::SliceMask{1} << 62},
        {900, 1000, autoplay::SliceMask{1} << 63},
        {10, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(autoplay::FrameWindow(c.first, c.last), c.bits) << c.first << ".." << c.last;
}

TEST(AutoplaySession, WinsTheFirstLevelsByPlayAndASeedAlwaysPlaysTheSame) {
    GameFolder dir;
    autoplay::Session session(dir.path().string());
    for (int level : {1, 3, 7}) {
        for (uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed);
            const autoplay::LevelResult a = session.PlayLevel(level, seed, 20000);
            EXPECT_TRUE(a.won);
            EXPECT_GT(a.frames, 100) << "a level takes play";
            EXPECT_GE(a.captures, 2);
            const autoplay::LevelResult b = session.PlayLevel(level, seed, 20000);
            EXPECT_EQ(b.frames, a.frames);
            EXPECT_EQ(b.captures, a.captures);
            EXPECT_EQ(b.lives_lost, a.lives_lost);
        }
    }
}

// The table in content/ is what the play gives: two levels replayed with its seeds, figure for figure.
// A change to the rules, the levels or the autoplayer shows here until the table is regenerated.
TEST(AutoplaySession, TheLevelTableInTheContentIsWhatThePlayGives) {
    const std::string table = ReadFile(std::string(QUILLANE_SOURCE_DIR) + "/content/levels/autoplay.jsonl");
    GameFolder dir;
    autoplay::Session session(dir.path().string());
    for (int level : {4, 23}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const std::string key = "{\"level\": " + std::to_string(level) + ",";
        const size_t at = table.find(key);
        ASSERT_NE(at, std::string::npos);
        const std::string row = table.substr(at, table.find('\n', at) - at);
        auto field = [&](const std::string& name) {
            const size_t p = row.find("\"" + name + "\": ");
            return p == std::string::npos ? -2 : std::atoi(row.c_str() + p + name.size() + 4);
        };
        int won = 0, lives = 0;
        std::vector<int> frames, captures;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            const autoplay::LevelResult r = session.PlayLevel(level, seed, 30000);
            won += r.won;
            if (r.won) frames.push_back(r.frames);
            captures.push_back(r.captures);
            lives += r.lives_lost;
        }
        std::sort(frames.begin(), frames.end());
        std::sort(captures.begin(), captures.end());
        EXPECT_EQ(field("won"), won);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(field("frames_median"), frames[frames.size() / 2]);
        EXPECT_EQ(field("lives_lost"), lives);
        EXPECT_EQ(field("captures"), captures[captures.size() / 2]);
    }
}

TEST(AutoplaySession, AFolderWithoutTheGameIsRefused) {
    TempDir empty;
    EXPECT_THROW(autoplay::Session session(empty.path().string()), std::runtime_error);
}

}  // namespace
}  // namespace quillane::testing
