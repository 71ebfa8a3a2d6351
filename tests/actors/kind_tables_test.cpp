// The kinds are read from their tables: an enemy kind and a bonus kind that exist only in a test's own
// tables are treated alike by the level's target, the capture, the forecast and the forge's level rules,
// and by the bonus draw and collection.
#include <vector>

#include "actor_fixture.h"
#include "actors/claims.h"
#include "autoplay/forecast.h"
#include "levels/level_set.h"
#include "playfield/grid.h"

namespace quillane::testing {
namespace {

namespace forge_levels = forge::levels;
using manifest::BonusKind;
using manifest::EnemyKind;

// The game's enemies and one more, kind 8, that bounces on open ground.
std::vector<EnemyKind> EnemiesWithExtra(bool holds_ground) {
    std::vector<EnemyKind> kinds(manifest::kEnemyKinds.begin(), manifest::kEnemyKinds.end());
    EnemyKind extra = manifest::kEnemyKinds[0];
    extra.name = "stalker";
    extra.traits =
        holds_ground ? extra.traits | manifest::kHoldsGround : extra.traits & ~manifest::kHoldsGround;
    kinds.push_back(extra);
    return kinds;
}

TEST(KindTables, AnExtraEnemyKindCountsAlikeInTheTargetTheCaptureTheForecastAndTheForge) {
    // Two open rooms, x 10..30 and x 50..70 by y 10..30; the extra monster starts in the first.
    forge_levels::FieldMap map;
    for (int x = 10; x <= 30; ++x)
        for (int y = 10; y <= 30; ++y) map.SetOpen(x, y, true);
    for (int x = 50; x <= 70; ++x)
        for (int y = 10; y <= 30; ++y) map.SetOpen(x, y, true);
    const int room = 21 * 21;
    forge_levels::LevelDef forge_level;
    forge_level.field = 1;
    forge_level.tile = 1;
    forge_level.monsters = {{8, 120, 120, 1}};

    for (const bool holds : {true, false}) {
        SCOPED_TRACE(holds ? "holds ground" : "holds none");
        const std::vector<EnemyKind> enemies = EnemiesWithExtra(holds);
        const manifest::KindTables kinds{enemies, manifest::kBonusKinds};

        ActorWorld world;
        Game& g = world.g();
        g.Kinds = kinds;
        const std::array<uint8_t, forge_levels::kFieldRecordSize> record = forge_levels::EncodeFieldMap(map);
        std::copy(record.begin(), record.end(), g.FieldMaps[0].begin());
        g.FieldMapCount = 1;
        g.LevelDefs[0] = {};
        g.LevelDefs[0].FieldNo = 1;
        g.LevelDefs[0].BackgroundTile = 1;
        g.LevelDefs[0].MonsterStarts[0] = {120, 120, 8};
        g.CurrentLevel = 1;
        PlaceMonsters(g, g, g, g.rng);
        BuildGrid(g);

        EXPECT_EQ(forge_levels::MonsterFault(forge_level.monsters[0], map, "maps/01.txt", kinds), "");
        EXPECT_EQ(g.TargetCount, forge_levels::TargetCount(forge_level, map, kinds));
        EXPECT_EQ(g.TargetCount == forge_levels::TargetCount(forge_level, map), !holds)
            << "the game's own kinds have no kind 8, so only a kind that holds ground moves the target";

        TMonster& m = g.Monsters[0];
        ASSERT_TRUE(m.Active);
        const CellPos cell = CellOf(m.X, m.Y);
        m.CellX = cell.x;
        m.CellY = cell.y;

        autoplay::Forecast f;
        autoplay::Predict(g, g, f);
        EXPECT_EQ(f.holds[0][0] != -1, holds);

        const int free = forge_levels::FreeOpenCells(forge_level, map, kinds);
        EXPECT_EQ(free, holds ? room : 2 * room);
        Capture(g, g, g, g, g.rng, g, g);
        EXPECT_EQ(g.ClaimedCount, free);
        EXPECT_EQ(g.Grid[20][20] == CellOpen, holds);
        EXPECT_EQ(g.Grid[60][20], CellClaimed);
    }
}

// The game's bonuses and one more, kind 10, drawn twice as often as the others.
const std::vector<BonusKind> kBonusesWithExtra = [] {
    std::vector<BonusKind> kinds(manifest::kBonusKinds.begin(), manifest::kBonusKinds.end());
    kinds.push_back(
        {manifest::kScores, kSoundCrashTrack, manifest::kMessageGo, 77, 2, "Extra", "a test's own"});
    return kinds;
}();

TEST(KindTables, AnExtraBonusKindIsDrawnByItsShareAndCollectedWithItsSoundMessageAndNumber) {
    EXPECT_EQ(manifest::kKindTables.BonusDraws(), 9) << "a new bonus's kind is one draw of nine";
    const manifest::KindTables kinds{manifest::kEnemyKinds, kBonusesWithExtra};
    ASSERT_EQ(kinds.BonusDraws(), 11);
    // The Bomb's share is none, so the last two draws are the extra kind's.
    struct Case {
        int32_t draw, kind;
    } cases[] = {{0, 0}, {8, 8}, {9, 10}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        ActorWorld world;
        Game& g = world.g();
        g.Kinds = kinds;
        world.PlaceHero(43, 1, 1);
        world.ForceNextRandom(11, c.draw);
        SpawnRandomBonus(g, g, g.rng, g);
        TBonus& b = g.Bonuses[0];
        ASSERT_TRUE(b.Active);
        EXPECT_EQ(b.Kind, c.kind);
        if (c.kind != 10) continue;

        CollectBonus(g, g, g, g, g.rng, g, g, g, b);
        EXPECT_FALSE(b.Active);
        EXPECT_EQ(world.Played(kSoundCrashTrack), 1);
        EXPECT_EQ(world.PlayedAny(kSoundScore, kSoundFreezing), 0);
        EXPECT_EQ(g.MessageIndex, manifest::kMessageGo);
        EXPECT_TRUE(g.ScoreTexts[0].Active);
        EXPECT_EQ(g.ScoreTexts[0].Text, "77");
    }
}

}  // namespace
}  // namespace quillane::testing
