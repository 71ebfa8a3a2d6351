// Level set-up on the grid: the target from the map and the monsters, the map's bit layout, the
// picture under claimed cells and the ring that stays outside.
#include "../actors/actor_fixture.h"
#include "actors/actors.h"
#include "playfield/grid.h"

namespace quillane::testing {
namespace {

// Sets up level 1 from a map and monster starts put straight into the state, without reading a
// file. A test picks its map, fills the starts it needs and runs SetUpLevel, and may repeat this
// in the same world.
class GridSetupTest : public ::testing::Test {
  protected:
    LevelDef& Level() { return g().LevelDefs[0]; }
    Game& g() { return world.g(); }
    void UseMap(const FieldMap& map) {
        // FieldNo counts from 1, so FieldNo 1 means FieldMaps[0].
        g().FieldMaps[0] = map;
        g().FieldMapCount = 1;
        Level().FieldNo = 1;
    }
    void SetUpLevel() {
        g().CurrentLevel = 1;
        // Some tests set up several levels in one world, so the pools are emptied before each
        // placing. The grid is built last, when the map and the monsters, which both bear on the
        // target, are in place.
        DeactivateActorPools(g());
        PlaceMonsters(g(), g(), g(), g().rng);
        BuildGrid(g());
    }
    ActorWorld world;
};

FieldMap AllOpen() {
    FieldMap m;
    m.fill(0xFF);
    return m;
}

// A map whose first `claimed` cells in map order are claimed ground.
FieldMap WithClaimed(int32_t claimed) {
    // A set bit is open ground, so claiming a cell clears its bit: cell 10 is bit 2 of byte 1. The
    // count is one of real cells only up to 4800, since from byte 600 on just two bits of a byte
    // belong to the field.
    FieldMap m = AllOpen();
    for (int32_t i = 0; i < claimed; ++i) m[i / 8] = static_cast<uint8_t>(m[i / 8] & ~(1 << (i % 8)));
    return m;
}

// The count starts from the 86 x 64 = 5504 cells inside the ring, frame included, and loses the
// map's claimed cells and 25 for each monster that holds ground. Kinds 1 and 3 with 999 claimed
// cells leave 5504 - 999 - 50 = 4455.
TEST_F(GridSetupTest, TargetIsSeventyPercentOfWhatIsLeftToWin) {
    struct Case {
        std::vector<int32_t> kinds;
        int32_t claimed_map_cells;
        int32_t target;
    } cases[] = {
        {{}, 0, 3853},          // 5504 * 0.7 = 3852.8
        {{1, 3}, 999, 3118},    // 4455 * 0.7 = 3118.5: the even neighbour
        {{2, 6, 2}, 0, 3853},   // kinds 2 and 6 hold no ground
        {{7}, 0, 3835},         // 5479 * 0.7 = 3835.3
        {{4, 5, 1}, 10, 3793},  // 5419 * 0.7 = 3793.3
    };
    for (const Case& c : cases) {
        UseMap(WithClaimed(c.claimed_map_cells));
        // Without this, the single 7 would still be followed by the 6 and the 2 of the case before
        // it.
        Level().MonsterStarts = {};
        for (size_t i = 0; i < c.kinds.size(); ++i)
            Level().MonsterStarts[i] = {100 + 30 * int32_t(i), 100, c.kinds[i]};
        SetUpLevel();
        EXPECT_EQ(g().TargetCount, c.target) << c.claimed_map_cells << " claimed map cells";
    }
}

// The map is stored in strips eight columns wide, 60 bytes to a strip and one byte to a row: x = 3
// + 8 * (byte / 60) + bit, y = 3 + byte % 60. Byte 607, bit 0 is strip 10, row 7, so cell (83,
// 10).
TEST_F(GridSetupTest, MapBitsLandOnTheirCells) {
    struct Case {
        int32_t byte, bit, x, y;
    } cases[] = {{0, 0, 3, 3},     {0, 7, 10, 3},    {60, 0, 11, 3},  {59, 2, 5, 62},
                 {599, 7, 82, 62}, {607, 0, 83, 10}, {659, 1, 84, 62}};
    for (const Case& c : cases) {
        FieldMap m{};
        m[c.byte] = static_cast<uint8_t>(1 << c.bit);
        UseMap(m);
        SetUpLevel();
        EXPECT_EQ(g().Grid[c.x][c.y], CellOpen) << "byte " << c.byte << " bit " << c.bit;
        EXPECT_EQ(world.CountCells(CellOpen), 1);
    }
}

// The 82 map columns fill ten strips and two bits of the eleventh, so bits 2 to 7 (0xFC) of bytes
// 600 to 659 have no cell.
TEST_F(GridSetupTest, SpareBitsOfTheLastColumnsChangeNothing) {
    FieldMap spare{};
    for (int32_t r = 0; r < 60; ++r) spare[600 + r] = 0xFC;
    UseMap(spare);
    SetUpLevel();
    const GridArray with_spare_bits = g().Grid;
    const int32_t target = g().TargetCount;
    UseMap(FieldMap{});
    SetUpLevel();
    EXPECT_EQ(g().Grid, with_spare_bits);
    EXPECT_EQ(g().TargetCount, target);
    EXPECT_EQ(target, 409);  // only the 584 frame cells are left to win: 408.8
}

TEST_F(GridSetupTest, StopsPlacingAtTheFirstEmptySlot) {
    UseMap(AllOpen());
    Level().MonsterStarts = {};
    Level().MonsterStarts[0] = {100, 100, 1};
    Level().MonsterStarts[1] = {200, 100, 4};
    Level().MonsterStarts[3] = {300, 100, 5};  // after the empty slot 3
    SetUpLevel();
    EXPECT_TRUE(g().Monsters[0].Active);
    EXPECT_TRUE(g().Monsters[1].Active);
    for (int32_t i = 2; i < 10; ++i) EXPECT_FALSE(g().Monsters[i].Active) << "slot " << i + 1;
    EXPECT_EQ(g().Monsters[1].Kind, 4);
    EXPECT_EQ(g().Monsters[1].X, 200);
}

TEST_F(GridSetupTest, TheRingStaysOutsideLevelAfterLevel) {
    UseMap(AllOpen());
    for (int32_t level = 0; level < 3; ++level) {
        SetUpLevel();
        ShowClaimedCells(g(), g());
    }
    for (int32_t x = 0; x < 88; ++x) {
        EXPECT_EQ(g().Grid[x][0], CellOutside);
        EXPECT_EQ(g().Grid[x][65], CellOutside);
    }
    for (int32_t y = 0; y < 66; ++y) {
        EXPECT_EQ(g().Grid[0][y], CellOutside);
        EXPECT_EQ(g().Grid[87][y], CellOutside);
    }
    // The frame two cells wide starts claimed, the map area open.
    EXPECT_EQ(g().Grid[2][30], CellClaimed);
    EXPECT_EQ(g().Grid[3][30], CellOpen);
    EXPECT_EQ(g().Grid[85][64], CellClaimed);
}

TEST_F(GridSetupTest, ClaimedCellsShowThePicture) {
    UseMap(WithClaimed(1));  // cell (3, 3) claimed, the rest of the map open
    SetUpLevel();
    // Blanked so that a 0 read below means the cell was not painted. Cell (x, y) starts at pixel
    // ((x - 1) * 8, (y - 1) * 8), so cell (3, 3) covers pixels 16 to 23 both ways.
    g().FDDSField->Fill(nullptr, 0);
    ShowClaimedCells(g(), g());
    const Surface& field = *g().FDDSField;
    EXPECT_EQ(field.Pixel(16, 16), ActorWorld::PictureValue(16, 16));  // cell (3, 3)
    EXPECT_EQ(field.Pixel(23, 23), ActorWorld::PictureValue(23, 23));
    EXPECT_EQ(field.Pixel(24, 16), 0);                             // cell (4, 3) is open
    EXPECT_EQ(field.Pixel(0, 0), ActorWorld::PictureValue(0, 0));  // the frame
}

TEST(GridLookup, ReadsOutsideBeyondTheArrayAndNeverWritesThere) {
    ActorWorld world;
    Game& g = world.g();
    // (88, 0) and (5, 66) are one step past the last column and row. (0, 0) is inside the array
    // but on the ring, where a write is dropped too.
    for (auto [x, y] : {std::pair{-1, 5}, {88, 0}, {5, 66}, {100000, -100000}, {0, 0}}) {
        EXPECT_EQ(CellAt(g, x, y), CellOutside);
        SetCell(g, x, y, CellOpen);
        EXPECT_EQ(CellAt(g, x, y), CellOutside);
    }
    SetCell(g, 86, 64, CellOpen);
    EXPECT_EQ(CellAt(g, 86, 64), CellOpen);
}

}  // namespace
}  // namespace quillane::testing
