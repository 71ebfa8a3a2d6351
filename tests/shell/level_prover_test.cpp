// The proof of a level: headless games of its own over a level held in memory, stepped a slice at a
// time, giving what the autoplayer's session gives for the level and seeds.
#include <gtest/gtest.h>

#include "playfield/levels.h"
#include "session.h"
#include "shell/level_prover.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

struct ProofCase {
    int32_t source;  // the shipped level whose map and enemies are proven
    int32_t number;  // the level they are played as
};

TEST(LevelProof, PlaysTheLevelItIsGivenAsTheAutoplayerSessionDoes) {
    GameFolder dir;
    PlayfieldState shipped;
    ReadFieldMaps(shipped, ReadFile(dir.path() / "fields.dat"));
    ReadGameDat(shipped, ReadFile(dir.path() / "game.dat"));
    autoplay::Session session(dir.path().string());
    constexpr int32_t kSeeds = 3;

    // Level 17 loses a life to a shot; level 3 played as level 17 shows the proof plays its own level,
    // not the one the data folder holds under that number.
    for (const ProofCase c : {ProofCase{17, 17}, ProofCase{3, 17}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.source << " as " << c.number);
        const LevelDef& def = shipped.LevelDefs[static_cast<size_t>(c.source - 1)];
        const FieldMap& map = shipped.FieldMaps[static_cast<size_t>(def.FieldNo - 1)];

        std::vector<LevelResult> expected;
        for (uint32_t seed = 1; seed <= kSeeds; ++seed)
            expected.push_back(session.PlayLevel(c.source, seed, kProofFrameLimit));

        ScopedCurrentDir in(dir.path());
        HeadlessLevelProof proof(c.number);
        proof.Start(map, def, 5, kSeeds);
        int32_t slices = 0, done = 0;
        while (proof.SeedsDone() < kSeeds && slices < 1000) {
            proof.Step(200);
            ASSERT_GE(proof.SeedsDone(), done) << "seeds are never undone";
            done = proof.SeedsDone();
            ++slices;
        }
        ASSERT_TRUE(proof.Fault().empty()) << proof.Fault();
        ASSERT_EQ(proof.SeedsDone(), kSeeds);
        EXPECT_GT(slices, kSeeds) << "a seed's game takes more than one slice of 200 frames";
        for (size_t s = 0; s < expected.size(); ++s) {
            SCOPED_TRACE(::testing::Message() << "seed " << s + 1);
            EXPECT_EQ(proof.Results()[s].won, expected[s].won);
            EXPECT_EQ(proof.Results()[s].frames, expected[s].frames);
            EXPECT_EQ(proof.Results()[s].lives_lost, expected[s].lives_lost);
            EXPECT_EQ(proof.Results()[s].captures, expected[s].captures);
        }
        EXPECT_EQ(proof.Figures(), FiguresOf(expected));
        // Further steps play nothing.
        proof.Step(1000);
        EXPECT_EQ(proof.SeedsDone(), kSeeds);
    }
}

TEST(LevelProof, FiguresCountWinsTheUpperMedianOfWonGamesAndAllLivesLost) {
    auto run = [](bool won, int32_t frames, int32_t lives) {
        LevelResult r;
        r.won = won;
        r.frames = frames;
        r.lives_lost = lives;
        return r;
    };
    // The lost game's frames take no part in the median.
    EXPECT_EQ(FiguresOf({run(true, 900, 1), run(false, 50, 3), run(true, 300, 0), run(true, 600, 0),
                         run(true, 1200, 2)}),
              (ProofFigures{4, 5, 900, 6}));
    EXPECT_EQ(FiguresOf({run(false, 10, 3)}), (ProofFigures{0, 1, 0, 3}));
    EXPECT_EQ(FiguresOf({}), (ProofFigures{0, 0, 0, 0}));
}

TEST(LevelProof, AFolderWithoutTheGameStopsTheProofWithItsReason) {
    TempDir empty;
    ScopedCurrentDir in(empty.path());
    HeadlessLevelProof proof(1);
    proof.Start(FieldMap{}, LevelDef{}, 1, 2);
    proof.Step(100);
    EXPECT_EQ(proof.SeedsDone(), 0);
    EXPECT_EQ(proof.Fault(), "the game did not start in the current folder");
}

}  // namespace
}  // namespace quillane::testing
