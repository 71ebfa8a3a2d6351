// The autoplayer: its forecast follows a bouncing monster and an aimed shot frame by frame, it wins the
// first levels by play, and a level and seed always play the same.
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

class ForecastTest : public RulesTest {
  protected:
    // Starts a level past its tutorial and opening, lets two frames pass and forecasts from there.
    autoplay::Forecast ForecastAtStart(int level) {
        g.TutorialPending = false;
        StartWarpedGame(g, level);
        g.LevelIntro = false;
        Frames(2);
        autoplay::Forecast f;
        autoplay::Predict(g, g, f);
        return f;
    }
};

// Calls cell(x, y) for every grid cell a sprite's box covers.
template <typename Sprite, typename Fn>
void ForEachCoveredCell(const Sprite& s, Fn cell) {
    for (int x = s.X / 8 + 1; x <= (s.X + s.Width - 1) / 8 + 1; ++x)
        for (int y = s.Y / 8 + 1; y <= (s.Y + s.Height - 1) / 8 + 1; ++y) cell(x, y);
}

// Every cell the real monster's sprite covers, in every frame of the horizon, is one the forecast said
// it may touch in that frame's slice: played without input, so only the monsters move.
TEST_F(ForecastTest, TheForecastHoldsEveryCellABouncingMonsterCoversOverTheHorizon) {
    for (int level : {1, 2, 13}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const autoplay::Forecast f = ForecastAtStart(level);
        int checked = 0;
        for (int t = 0; t < kHorizon; ++t) {
            for (const TMonster& m : g.Monsters) {
                if (!m.Active || m.Dying || m.Kind == 2 || m.Kind >= 6) continue;
                const auto bit = autoplay::SliceMask{1} << (t / kSliceFrames);
                ForEachCoveredCell(m, [&](int x, int y) {
                    EXPECT_NE(f.track[CellIndex(x, y)] & bit, 0u)
                        << "frame " << t << ": kind " << m.Kind << " at cell (" << x << ", " << y << ")";
                    ++checked;
                });
            }
            Frame();
        }
        EXPECT_GT(checked, kHorizon * 9) << "every frame checked at least one monster";
    }
}

// A gunner's shot at a train that stands still flies where the forecast said one may: every cell a
// monster bullet covers, in every frame of the horizon, is marked in that frame's slice for a train on
// claimed ground. The train waits at its start with no input, as a player who stops would.
TEST_F(ForecastTest, TheForecastHoldsEveryCellAnAimedShotCoversOverTheHorizon) {
    int checked = 0;
    for (int level : {17, 18, 19, 20, 23}) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        const autoplay::Forecast f = ForecastAtStart(level);
        for (int t = 0; t < kHorizon && !g.Hero.Dying(); ++t) {
            const auto bit = autoplay::SliceMask{1} << (t / kSliceFrames);
            for (const TBullet& b : g.Bullets) {
                if (!b.Active || b.Owner != 0) continue;
                ForEachCoveredCell(b, [&](int x, int y) {
                    EXPECT_NE(f.claimed[CellIndex(x, y)] & bit, 0u)
                        << "frame " << t << ": a shot at cell (" << x << ", " << y << ")";
                    ++checked;
                });
            }
            Frame();
        }
    }
    EXPECT_GT(checked, 0) << "no gunner fired within the horizon on these levels";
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
