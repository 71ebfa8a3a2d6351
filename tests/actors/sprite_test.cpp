// The sprite base: images and animation, frame rectangles, collision boxes, the blended draw and the
// pools' free-slot rule.
#include "actor_fixture.h"
#include "actors/claims.h"
#include "manifest/sprites.h"

namespace quillane::testing {
namespace {

// Checks the behaviour that monsters, bullets, bonuses and the track share as sprites. SetImage
// gives a sprite its picture, Animate steps the frame, and GetFrameRect and GetBounds turn that
// state into rectangles. The blend tests build on the same fixture: they paint a tiny picture,
// draw it to the back surface and compare single 565 pixels. The last test fills the score text
// pool to see what a request without a free slot does.
class SpriteTest : public ::testing::Test {
  protected:
    Game& g() { return world.g(); }
    ActorWorld world;
};

TEST_F(SpriteTest, TheFirstAnimateAfterSetImageAlreadyAdvances) {
    TMonster& m = g().Monsters[0];
    m.SetImage(g(), 13);  // 4 frames, delay 5
    EXPECT_EQ(m.DelayCounter, 0);
    m.Animate();
    EXPECT_EQ(m.Frame, 1);
    EXPECT_EQ(m.DelayCounter, 5);
    // Each further frame takes five calls, so fifteen go from frame 1 through 2 and 3 to 0.
    for (int32_t i = 0; i < 5 * 3; ++i) m.Animate();
    EXPECT_EQ(m.Frame, 0);  // wrapped after frames 1, 2, 3

    // With a single frame each advance wraps straight back to 0, however often the delay runs out.
    world.SetSprite(14, {24, 24, 1, 1, 2});
    m.SetImage(g(), 14);
    for (int32_t i = 0; i < 7; ++i) {
        m.Animate();
        EXPECT_EQ(m.Frame, 0);
    }
}

TEST_F(SpriteTest, AnUnloadedPictureStaysOnFrameZero) {
    // Images count from 1 and the bitmap table from 0, so slot 12 belongs to image 13.
    g().SpriteBitmaps[12] = SpriteBitmap{};
    TMonster& m = g().Monsters[0];
    m.SetImage(g(), 13);
    m.Animate();
    m.Animate();
    EXPECT_EQ(m.Frame, 0);
    m.SetImage(g(), 40);  // beyond the table
    EXPECT_EQ(m.Width, 0);
}

TEST_F(SpriteTest, FrameRectsComeFromTheRowOrTheStrip) {
    TBullet& b = g().Bullets[0];
    b.SetImage(g(), 21);  // 10 x 10 frames
    b.Frame = 3;
    b.Row = 2;
    // A sheet picture is indexed by both Frame and Row: left is 3 * 10, top is 2 * 10.
    const platform::Rect r = b.GetFrameRect(g());
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 30);

    TTrack& t = g().Track;
    t.SetImage(g(), kTrackHorizontal);  // strip at (26, 38), 8 x 8
    t.Frame = 2;
    // A strip adds only the frame to its origin: left is 26 + 2 * 8 = 42, while top stays 38.
    const platform::Rect s = t.GetFrameRect(g());
    EXPECT_EQ(s.left, 42);
    EXPECT_EQ(s.top, 38);
    EXPECT_EQ(s.right, 50);
    EXPECT_EQ(s.bottom, 46);
}

TEST_F(SpriteTest, BoundsShrinkByRoundedPercentages) {
    // The percentage is taken from width and height separately, rounded, and cut from both sides.
    // For 24 x 16 at 15, 3.6 becomes 4 and 2.4 becomes 2, so x runs from 104 to 120 and y from 202
    // to 214.
    struct Case {
        int32_t width, height, percent;
        platform::Rect bounds;  // for a sprite at (100, 200)
    } cases[] = {
        {24, 24, 0, {100, 200, 124, 224}},  {24, 24, 10, {102, 202, 122, 222}},  // 2.4
        {24, 16, 15, {104, 202, 120, 214}},                                      // 3.6 and 2.4
        {25, 35, 10, {102, 204, 123, 231}},  // 2.5 to 2, 3.5 to 4: halves to even
        {10, 30, 5, {100, 202, 110, 228}},   // 0.5 to 0, 1.5 to 2
    };
    for (const Case& c : cases) {
        TBonus b;
        b.X = 100;
        b.Y = 200;
        b.Width = c.width;
        b.Height = c.height;
        const platform::Rect r = b.GetBounds(c.percent);
        EXPECT_EQ(r.left, c.bounds.left) << c.width << " x " << c.height << " at " << c.percent;
        EXPECT_EQ(r.top, c.bounds.top) << c.width << " x " << c.height << " at " << c.percent;
        EXPECT_EQ(r.right, c.bounds.right) << c.width << " x " << c.height << " at " << c.percent;
        EXPECT_EQ(r.bottom, c.bounds.bottom) << c.width << " x " << c.height << " at " << c.percent;
    }
}

// Right and bottom are exclusive: a box starting at 9 shares a pixel with one ending at 10, a box
// starting at 10 does not. A box without width meets nothing, even inside the other.
TEST(RectsOverlap, BoxesThatOnlyTouchDoNotMeet) {
    const platform::Rect a{0, 0, 10, 10};
    EXPECT_TRUE(RectsOverlap(a, {9, 9, 20, 20}));
    EXPECT_FALSE(RectsOverlap(a, {10, 0, 20, 10}));
    EXPECT_FALSE(RectsOverlap(a, {0, 10, 10, 20}));
    EXPECT_FALSE(RectsOverlap(a, {5, 5, 5, 8}));  // empty
}

class BlendTest : public SpriteTest {
  protected:
    // A 2-frame 4 x 3 bonus picture at field (10, 20); frame 1 holds source, the rest is magenta.
    void SetUp() override {
        world.SetSprite(1, {4, 3, 2, 1, 5});
        bonus.SetImage(g(), 1);
        bonus.X = 10;
        bonus.Y = 20;
        bonus.Frame = 1;
        Surface& s = *g().SpriteBitmaps[0].surface;
        // Frame 0 stays all key colour, so drawing the wrong frame would leave the screen
        // unchanged and fail the colour checks.
        s.Fill(nullptr, manifest::kSpriteKey565);
        for (int32_t x = 4; x < 8; ++x)
            for (int32_t y = 0; y < 3; ++y) s.SetPixel(x, y, source);
        // Sheet pixel (5, 1) is column 1, row 1 of frame 1, the one hole in the picture.
        s.SetPixel(5, 1, manifest::kSpriteKey565);
        g().FDDSBack->Fill(nullptr, dest);
    }
    // Takes a pixel of the picture, not of the screen: field (10, 20) lies at screen (56 + 10, 44
    // + 20).
    uint16_t Back(int32_t c, int32_t r) const { return world_back().Pixel(66 + c, 64 + r); }
    const Surface& world_back() const { return *const_cast<ActorWorld&>(world).g().FDDSBack; }

    TBonus bonus;
    const uint16_t source = platform::Pack565(248, 0, 40);  // red 31, green 0, blue 5
    const uint16_t dest = platform::Pack565(16, 252, 248);  // red 2, green 63, blue 31
};

TEST_F(BlendTest, AlphaZeroLeavesTheScreenAsItWas) {
    bonus.DrawBlended(g(), 0, nullptr);
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(Back(c, r), dest);
}

TEST_F(BlendTest, FullAlphaStopsOneStepShortAndFloorsDownward) {
    bonus.DrawBlended(g(), 255, nullptr);
    // red 2 -> 31: 2 + floor(255 * 29 / 256) = 30; green 63 -> 0: 63 + floor(-63 * 255 / 256) = 0;
    // blue 31 -> 5: 31 + floor(-26 * 255 / 256) = 5.
    const uint16_t expected = static_cast<uint16_t>((30 << 11) | (0 << 5) | 5);
    EXPECT_EQ(Back(0, 0), expected);
    EXPECT_EQ(Back(3, 2), expected);
    EXPECT_EQ(Back(1, 1), dest);                  // the magenta source pixel is never drawn
    EXPECT_EQ(world_back().Pixel(65, 64), dest);  // nothing beyond the frame
    EXPECT_EQ(world_back().Pixel(70, 64), dest);
}

TEST_F(BlendTest, HalfAlphaMixesEachChannel) {
    bonus.DrawBlended(g(), 128, nullptr);
    // red 2 + (29 * 128 >> 8) = 16; green 63 + (-63 * 128 >> 8) = 31; blue 31 + (-26 * 128 >> 8) = 18.
    EXPECT_EQ(Back(2, 0), static_cast<uint16_t>((16 << 11) | (31 << 5) | 18));
}

TEST_F(BlendTest, DropoutDrawsOncePerPixelColumnByColumn) {
    // A copy of the generator predicts the draws without advancing the game's own. Columns must be
    // the outer loop here, or the predicted drops would land on other pixels.
    RandomGenerator expected = g().rng;
    std::vector<bool> dropped;
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 3; ++r) dropped.push_back(expected.Next(3) == 0);
    bonus.DrawBlended(g(), 255, &g().rng);
    // Equal states mean exactly twelve draws: the key-coloured pixel uses one too, although it is
    // never painted.
    EXPECT_EQ(g().rng.State(), expected.State());
    for (int32_t c = 0, i = 0; c < 4; ++c) {
        for (int32_t r = 0; r < 3; ++r, ++i) {
            // The hole shows dest whether dropped or not, so it proves nothing; i still advances
            // past its draw.
            if (c == 1 && r == 1) continue;
            EXPECT_EQ(Back(c, r) == dest, bool(dropped[i])) << c << ", " << r;
        }
    }
}

TEST_F(BlendTest, ASpriteOverTheScreenEdgeIsClipped) {
    bonus.X = 800 - 56 - 2;  // two columns on screen
    bonus.Y = -44;
    bonus.DrawBlended(g(), 255, nullptr);
    EXPECT_NE(world_back().Pixel(798, 0), dest);
    // This is column 1, row 2 of the picture; row 1 would hit the hole and still show dest.
    EXPECT_NE(world_back().Pixel(799, 2), dest);
}

TEST_F(SpriteTest, AFullPoolDropsTheRequest) {
    for (int32_t i = 0; i < 10; ++i) ShowScoreText(g(), g().rng, 100, 100, i);
    EXPECT_EQ(FirstFree(g().ScoreTexts), nullptr);
    ShowScoreText(g(), g().rng, 200, 200, 77);
    // The first ten texts are the digits 0 to 9, so 77 could only come from the request that found
    // no slot.
    for (const TScores& s : g().ScoreTexts) EXPECT_NE(s.Text, "77");
    g().ScoreTexts[4].Active = false;
    EXPECT_EQ(FirstFree(g().ScoreTexts), &g().ScoreTexts[4]);
}

}  // namespace
}  // namespace quillane::testing
