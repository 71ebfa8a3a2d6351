// The level editor's operations: the brushes, the rectangle, the enemies and their limits, undo and redo.
#include <gtest/gtest.h>

#include "frontend/editor_model.h"

namespace quillane {
namespace {

// Map cells (x 3..84, y 3..62) that are claimed.
int32_t ClaimedCells(const FieldMap& map) {
    int32_t n = 0;
    for (int32_t x = 3; x <= 84; ++x)
        for (int32_t y = 3; y <= 62; ++y) n += MapCellOpen(map, x, y) ? 0 : 1;
    return n;
}

struct BrushCase {
    int32_t brush, x, y;
    int32_t claimed;    // map cells claimed afterwards
    int32_t left, top;  // the painted square's corners, inside the map
    int32_t right, bottom;
};

class BrushTest : public ::testing::TestWithParam<BrushCase> {};

TEST_P(BrushTest, PaintsItsSquareCutToTheMapAndErasesItAgain) {
    const BrushCase c = GetParam();
    LevelEditor e;
    e.brush = c.brush;
    e.Brush(c.x, c.y, true);
    EXPECT_EQ(ClaimedCells(e.Map()), c.claimed);
    EXPECT_FALSE(MapCellOpen(e.Map(), c.left, c.top));
    EXPECT_FALSE(MapCellOpen(e.Map(), c.right, c.bottom));
    if (c.left > 3) {
        EXPECT_TRUE(MapCellOpen(e.Map(), c.left - 1, c.top));
    }
    if (c.bottom < 62) {
        EXPECT_TRUE(MapCellOpen(e.Map(), c.left, c.bottom + 1));
    }
    e.Brush(c.x, c.y, false);
    EXPECT_EQ(ClaimedCells(e.Map()), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BrushTest,
                         ::testing::Values(BrushCase{1, 20, 20, 1, 20, 20, 20, 20},
                                           BrushCase{2, 20, 20, 9, 19, 19, 21, 21},
                                           BrushCase{3, 20, 20, 25, 18, 18, 22, 22},
                                           // at the map's corners only the map's part is painted
                                           BrushCase{3, 3, 3, 9, 3, 3, 5, 5},
                                           BrushCase{2, 84, 62, 4, 83, 61, 84, 62},
                                           // on the frame, beside the map: its one map cell
                                           BrushCase{2, 2, 30, 3, 3, 29, 3, 31}));

TEST(EditorRectangle, FillsBetweenCornersInAnyOrderCutToTheMap) {
    struct {
        int32_t x0, y0, x1, y1, claimed;
    } cases[] = {
        {10, 10, 14, 12, 15}, {14, 12, 10, 10, 15},  // corners swapped
        {1, 1, 4, 4, 4},                             // the frame is no part of the map
        {80, 60, 90, 70, 15},                        // beyond the field
        {3, 3, 84, 62, 4920},                        // the whole map
        {0, 0, 0, 0, 0},                             // only the ring: nothing
    };
    for (const auto& c : cases) {
        LevelEditor e;
        e.FillRect(c.x0, c.y0, c.x1, c.y1, true);
        EXPECT_EQ(ClaimedCells(e.Map()), c.claimed) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
        EXPECT_EQ(e.CanUndo(), c.claimed > 0) << "a rectangle that changes nothing is no step";
    }
}

TEST(EditorEnemies, PlacesOnTheCellGridInsideTheFieldAndRefusesBeyondTheLimits) {
    struct {
        int32_t kind, px, py;
        PlaceResult result;
        int32_t x, y;
    } cases[] = {
        {1, 100, 100, PlaceResult::Placed, 88, 88},    // centred: 100 - 12, on the grid
        {1, 101, 105, PlaceResult::Placed, 88, 96},    // the nearest grid corner
        {1, 0, 0, PlaceResult::Placed, 0, 0},          // kept inside at the top left
        {1, 687, 511, PlaceResult::Placed, 664, 488},  // and at the bottom right: 688 - 24, 512 - 24
        {7, 687, 511, PlaceResult::Placed, 672, 496},  // the runner's sprite is 16 pixels
        {0, 100, 100, PlaceResult::BadKind, 0, 0},    {8, 100, 100, PlaceResult::BadKind, 0, 0},
    };
    for (const auto& c : cases) {
        LevelEditor e;
        int32_t slot = -1;
        EXPECT_EQ(e.PlaceEnemy(c.kind, c.px, c.py, &slot), c.result) << c.kind << " at " << c.px;
        if (c.result != PlaceResult::Placed) {
            EXPECT_EQ(EnemyCount(e.Def()), 0);
            continue;
        }
        ASSERT_EQ(slot, 0);
        const MonsterStart& m = e.Def().MonsterStarts[0];
        EXPECT_EQ(m.Kind, c.kind);
        EXPECT_EQ(m.X, c.x);
        EXPECT_EQ(m.Y, c.y);
    }

    LevelEditor full;
    for (int32_t i = 0; i < kMonsterSlots; ++i)
        EXPECT_EQ(full.PlaceEnemy(i % 7 + 1, 40 + 60 * i, 200), PlaceResult::Placed);
    EXPECT_EQ(full.PlaceEnemy(1, 400, 400), PlaceResult::Full);
    EXPECT_EQ(EnemyCount(full.Def()), kMonsterSlots);
}

TEST(EditorEnemies, MovesAndRemovesWithoutLeavingAGap) {
    LevelEditor e;
    e.PlaceEnemy(1, 100, 100);
    e.PlaceEnemy(2, 300, 100);
    e.PlaceEnemy(3, 500, 100);
    e.PlaceEnemy(4, 310, 110);  // over the second: the later one is on top
    EXPECT_EQ(e.EnemyAt(305, 105), 3);
    EXPECT_EQ(e.EnemyAt(289, 89), 1);
    EXPECT_EQ(e.EnemyAt(5, 5), -1);

    e.MoveEnemy(1, 2000, -50);  // held inside the field
    EXPECT_EQ(e.Def().MonsterStarts[1].X, 664);
    EXPECT_EQ(e.Def().MonsterStarts[1].Y, 0);

    e.RemoveEnemy(0);
    ASSERT_EQ(EnemyCount(e.Def()), 3);
    EXPECT_EQ(e.Def().MonsterStarts[0].Kind, 2);
    EXPECT_EQ(e.Def().MonsterStarts[1].Kind, 3);
    EXPECT_EQ(e.Def().MonsterStarts[2].Kind, 4);
    EXPECT_EQ(e.Def().MonsterStarts[3].Kind, 0);
    e.RemoveEnemy(7);  // no such enemy: no change, no step
    e.Undo();
    EXPECT_EQ(EnemyCount(e.Def()), 4);
    EXPECT_EQ(e.Def().MonsterStarts[0].Kind, 1);
}

TEST(EditorHistory, AStrokeIsOneStepAndUndoAndRedoWalkTheSteps) {
    LevelEditor e;
    const EditedPack before = e.Pack();
    e.BeginStroke();
    for (int32_t x = 10; x <= 30; ++x) e.Brush(x, 20, true);
    e.EndStroke();
    const EditedPack stroked = e.Pack();
    e.PlaceEnemy(1, 200, 200);
    e.SetTile(5);
    e.SetPicture(0);  // wraps to 21
    EXPECT_EQ(e.Picture(), 21);
    const EditedPack last = e.Pack();

    ASSERT_TRUE(e.Undo());  // picture
    ASSERT_TRUE(e.Undo());  // tile
    ASSERT_TRUE(e.Undo());  // enemy
    EXPECT_EQ(e.Pack(), stroked);
    ASSERT_TRUE(e.Undo());  // the whole stroke
    EXPECT_EQ(e.Pack(), before);
    EXPECT_FALSE(e.Undo());

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(e.Redo());
    EXPECT_EQ(e.Pack(), last);
    EXPECT_FALSE(e.Redo());

    e.Undo();
    e.Brush(50, 50, true);  // a new change drops what could be redone
    EXPECT_FALSE(e.CanRedo());
}

TEST(EditorHistory, KeepsTheLevelItWasMadeOnAndItsNewestSteps) {
    LevelEditor e;
    ASSERT_TRUE(e.AddLevel());
    e.SelectLevel(0);
    e.SetTile(3);
    e.SelectLevel(1);
    e.Undo();
    EXPECT_EQ(e.Level(), 0);
    EXPECT_EQ(e.Def().BackgroundTile, 1);

    LevelEditor many;
    for (int32_t i = 0; i < kMaxUndoSteps + 20; ++i) many.SetTile(i % 2 + 2);
    int32_t undone = 0;
    while (many.Undo()) ++undone;
    EXPECT_EQ(undone, kMaxUndoSteps);
    EXPECT_EQ(many.Def().BackgroundTile, 3) << "the oldest steps go first: back to the 20th";
}

TEST(EditorLevels, MapsAndLevelsStayWithinThePackLimits) {
    LevelEditor e;
    for (int32_t i = 1; i < kFieldMapCount; ++i) ASSERT_TRUE(e.CopyMap());
    EXPECT_FALSE(e.CopyMap());
    EXPECT_EQ(e.Def().FieldNo, kFieldMapCount);
    e.SetMapNo(kFieldMapCount + 1);  // wraps to the first
    EXPECT_EQ(e.Def().FieldNo, 1);

    for (int32_t i = 1; i < kLevelCount; ++i) ASSERT_TRUE(e.AddLevel());
    EXPECT_FALSE(e.AddLevel());
    EXPECT_EQ(e.Pack().levels.size(), static_cast<size_t>(kLevelCount));
    EXPECT_EQ(e.Picture(), ShippedPicture(kLevelCount));
    while (e.RemoveLevel()) {
    }
    EXPECT_EQ(e.Pack().levels.size(), 1u);
    EXPECT_EQ(e.Pack().pictures.size(), 1u);
}

TEST(EditorLevels, AChangeDropsTheProofOfEveryLevelItChanges) {
    LevelEditor e;
    e.AddLevel();  // on the same map
    e.AddLevel();
    e.CopyMap();  // the third on a map of its own
    for (int32_t level : {0, 1, 2}) {
        e.SelectLevel(level);
        e.SetProof({10, 10, 1200, 1});
    }
    e.SelectLevel(1);
    e.SetTile(4);  // the second level only
    EXPECT_EQ(e.Pack().proofs[0].seeds, 10);
    EXPECT_EQ(e.Pack().proofs[1].seeds, 0);
    e.SelectLevel(0);
    e.SetProof({10, 10, 1200, 1});
    e.Brush(30, 30, true);  // the map the first two share
    EXPECT_EQ(e.Pack().proofs[0].seeds, 0);
    EXPECT_EQ(e.Pack().proofs[1].seeds, 0);
    EXPECT_EQ(e.Pack().proofs[2].seeds, 10);
}

}  // namespace
}  // namespace quillane
