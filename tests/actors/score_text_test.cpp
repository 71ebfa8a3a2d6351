// Floating numbers: the rise, the swing and the fade, the ten-character cut and the field's edges.
#include "actor_fixture.h"

namespace quillane::testing {
namespace {

// Follows one score text, the pool's first slot, through its life. Show gives it a place, a number
// and a hold time drawn from the generator; Update then moves it, fades it and clears Active at
// the end. Each test gets a fresh world from the fixture.
class ScoreTextTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    TScores& text() { return world.g().ScoreTexts[0]; }
    ActorWorld world;
};

TEST_F(ScoreTextTest, RisesSwingsHoldsAndFades) {
    text().Show(g().rng, 300, 300, 250);
    const int32_t hold = text().HoldTime;
    ASSERT_GE(hold, 40);
    ASSERT_LE(hold, 79);
    struct Expect {
        int32_t update, dx, alpha;
        bool active;
    };
    // Rows must ascend by update, since the loop only steps forward; hold is at least 40, so its
    // rows follow 25. The fade takes 6 per update: 255 - 42 * 6 = 3, and the next step ends the
    // text with alpha still 3.
    const std::vector<Expect> expects = {
        {1, 1, 255, true},       {5, 5, 255, true},        {6, 4, 255, true},    {15, -5, 255, true},
        {16, -4, 255, true},     {25, 5, 255, true},       {hold, 0, 255, true}, {hold + 1, 0, 249, true},
        {hold + 42, 0, 3, true}, {hold + 43, 0, 3, false},
    };
    int32_t update = 0;
    for (const Expect& e : expects) {
        while (update < e.update) {
            text().Update(g());
            ++update;
        }
        EXPECT_EQ(text().Y, 300 - update);
        if (e.update <= 25) {
            EXPECT_EQ(text().X, 300 + e.dx) << "update " << update;
        }
        EXPECT_EQ(text().Alpha, e.alpha) << "update " << update;
        EXPECT_EQ(text().Active, e.active) << "update " << update;
    }
}

TEST_F(ScoreTextTest, KeepsTheFirstTenCharacters) {
    // The lowest int32_t has eleven characters with its sign, so the cut loses the final 8.
    struct Case {
        int32_t number;
        const char* text;
    } cases[] = {{1234567890, "1234567890"}, {-2147483647 - 1, "-214748364"}, {0, "0"}, {-5, "-5"}};
    for (const Case& c : cases) {
        text().Show(g().rng, 300, 300, c.number);
        EXPECT_EQ(text().Text, c.text);
    }
}

TEST_F(ScoreTextTest, EndsAtTheEdgesOfThePlayfield) {
    struct Case {
        int32_t x, y;
        int32_t updates;  // until it ends, faded or not
    } cases[] = {
        {300, 44 + 5, 5},    // its top reaches screen row 44
        {56 - 5, 300, 15},   // swinging left to 10 pixels beyond the field
        {56 + 699, 300, 1},  // its right end already beyond 698
    };
    for (const Case& c : cases) {
        text().Show(g().rng, c.x, c.y, 10);
        int32_t updates = 0;
        while (text().Active && updates < 200) {
            text().Update(g());
            ++updates;
        }
        EXPECT_EQ(updates, c.updates) << c.x << ", " << c.y;
        // Full alpha shows that an edge ended it, since fading starts after 40 updates at the
        // earliest.
        EXPECT_EQ(text().Alpha, 255);
    }
}

}  // namespace
}  // namespace quillane::testing
