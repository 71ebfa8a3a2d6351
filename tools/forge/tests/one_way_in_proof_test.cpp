// One Way In's proof: the figures its pack.ini keeps for each level (the autoplayer on seeds 1 to 10) win the
// first ten levels every time and the rest at least 7 times in 10, on a curve without cliffs; and seeds
// the proof never saw play each level as the proof says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "forge_test_support.h"
#include "persistence/pack.h"

namespace {

namespace fs = std::filesystem;
using forge_test::Field;

constexpr int kLevels = 20;

// The wins of ten a level must reach.
int WinsNeeded(int level) {
    return level <= 10 ? 10 : 7;
}

fs::path BuiltPack() {
    return fs::path(QUILLANE_GAME_DIR) / "packs" / "puzzles";
}

class OneWayInProof : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(quillane::ReadPackIni(forge_test::ReadFile(BuiltPack() / "pack.ini"), pack_), "");
        ASSERT_EQ(pack_.proofs.size(), static_cast<size_t>(kLevels));
    }
    const quillane::ProofFigures& Proof(int level) const { return pack_.proofs.at(level); }
    quillane::PackInfo pack_;
};

TEST_F(OneWayInProof, WinsAsOftenAsEachLevelAsksOnACurveWithoutCliffs) {
    int frames[2] = {0, 0}, lives[2] = {0, 0};
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const quillane::ProofFigures& p = Proof(level);
        EXPECT_EQ(p.seeds, 10);
        EXPECT_GE(p.won, WinsNeeded(level));
        EXPECT_GT(p.median_frames, 0);
        if (level > 1) {
            const quillane::ProofFigures& before = Proof(level - 1);
            EXPECT_LE(p.median_frames, 1.5 * before.median_frames)
                << before.median_frames << " to " << p.median_frames << " frames";
        }
        frames[level > 10] += p.median_frames;
        lives[level > 10] += p.lives_lost;
    }
    // The second ten ask for much more play and cost more lives than the first.
    EXPECT_GT(frames[1], 2 * frames[0]);
    EXPECT_GT(lives[1], lives[0]);
}

// Seeds 101 to 110 win as often as the level asks, with a median within 35 % of the proof's. One test a
// level, so CTest plays them side by side.
class OneWayInHeldOutSeeds : public OneWayInProof, public ::testing::WithParamInterface<int> {};

TEST_P(OneWayInHeldOutSeeds, WinAsOftenNearTheProofsMedian) {
    const int level = GetParam();
    const quillane::ProofFigures& proof = Proof(level);
    const std::string line =
        forge_test::Autoplay("--levels " + std::to_string(level) + " --seeds 10 --seed-base 101 --data '" +
                             QUILLANE_GAME_DIR + "' --pack '" + BuiltPack().string() + "'");
    const int won = Field(line, "won"), frames = Field(line, "frames_median");
    EXPECT_EQ(Field(line, "level"), level);
    EXPECT_GE(won, WinsNeeded(level)) << line;
    EXPECT_GT(frames, 0) << line;
    EXPECT_LE(std::abs(frames - proof.median_frames), 0.35 * proof.median_frames)
        << frames << " frames on the held-out seeds, " << proof.median_frames << " in the proof";
}

INSTANTIATE_TEST_SUITE_P(OneWayIn, OneWayInHeldOutSeeds, ::testing::Range(1, kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
