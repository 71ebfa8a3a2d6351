// Sprites left standing: every frame, what the back surface holds is what a fresh backdrop with every
// draw made over it holds, while sprites move, change frame, appear and vanish, slide under and over
// one another, others draw among and after them, the backdrop's source and layers change and the
// surface is lost; and a frame in which nothing changed writes nothing.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "presentation/standing_sprites.h"

namespace quillane::test {
namespace {

using platform::Layer;
using platform::Rect;
using platform::Surface;

constexpr uint16_t kKey = 0xF81F;
constexpr int32_t kW = 120, kH = 80, kFrame = 12;

// One thing drawn in its turn: a keyed sprite frame, or another drawing (a fill) that is not one.
struct Item {
    bool sprite = true;
    int32_t frame = 0, x = 0, y = 0;
    uint16_t color = 0;
};

class StandingSpritesTest : public ::testing::Test {
  protected:
    StandingSpritesTest() {
        // Four frames, each a ring of its own colour around a keyed middle, with keyed corners.
        for (int32_t f = 0; f < 4; ++f)
            for (int32_t y = 0; y < kFrame; ++y)
                for (int32_t x = 0; x < kFrame; ++x) {
                    const bool corner = (x < 2 || x >= kFrame - 2) && (y < 2 || y >= kFrame - 2);
                    const bool middle = x >= 4 && x < 8 && y >= 4 && y < 8;
                    sheet.SetPixel(f * kFrame + x, y,
                                   corner || middle ? kKey : static_cast<uint16_t>(0x0841 * (f + 3) + x));
                }
        sheet.SetColorKey(kKey);
        for (int32_t y = 0; y < kH; ++y)
            for (int32_t x = 0; x < kW; ++x) field.SetPixel(x, y, static_cast<uint16_t>(x * 31 + y * 977));
        layers = {{{0, 0, kW, kH}, nullptr, 0, 0, false, 0x0001}, {{4, 4, kW - 4, kH - 4}, &field, 4, 4}};
    }

    KeyedDraw DrawOf(const Item& i) const {
        return {&sheet, sheet.Version(), {i.frame * kFrame, 0, i.frame * kFrame + kFrame, kFrame}, i.x, i.y};
    }
    static Rect AreaOf(const Item& i) { return {i.x, i.y, i.x + kFrame - 4, i.y + 5}; }

    void DrawItem(Surface& to, const Item& i, bool through_standing) {
        if (!i.sprite) {
            const Rect r = AreaOf(i);
            to.Fill(&r, i.color);
        } else if (through_standing) {
            standing.Draw(to, DrawOf(i));
        } else {
            to.BltFast(i.x, i.y, sheet, DrawOf(i).frame, true);
        }
    }

    // A frame as the game screen draws it; false when the lay failed.
    bool Frame(const std::vector<Item>& items, const std::vector<Item>& after) {
        std::vector<KeyedDraw> draws;
        for (const Item& i : items)
            if (i.sprite) draws.push_back(DrawOf(i));
        standing.BeforeLay(back, draws);
        if (back.LayBackdrop(layers) < 0) {
            standing.EndFrame(back);
            return false;
        }
        standing.NoteLaid(back);
        standing.AfterLay(back);
        for (const Item& i : items) DrawItem(back, i, true);
        standing.EndFrame(back);
        for (const Item& i : after) DrawItem(back, i, true);
        return true;
    }

    std::vector<uint16_t> Fresh(const std::vector<Item>& items, const std::vector<Item>& after) {
        Surface fresh(kW, kH);
        fresh.LayBackdrop(layers);
        for (const Item& i : items) DrawItem(fresh, i, false);
        for (const Item& i : after) DrawItem(fresh, i, false);
        return {fresh.Pixels(), fresh.Pixels() + kW * kH};
    }

    std::vector<uint16_t> Held() const { return {back.Pixels(), back.Pixels() + kW * kH}; }

    Surface back{kW, kH}, sheet{4 * kFrame, kFrame}, field{kW, kH}, other{kW, kH};
    std::vector<Layer> layers;
    StandingSprites standing;
};

TEST_F(StandingSpritesTest, TheSurfaceHoldsWhatDrawingEverythingAfreshMakes) {
    std::mt19937 random(5);
    auto pick = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    std::vector<Item> items;
    items.reserve(7);
    for (int32_t n = 0; n < 6; ++n) items.push_back({true, pick(4), pick(kW - 8) - 4, pick(kH - 8) - 4});
    items.push_back({false, 0, 30, 30, 0x07E0});
    for (int32_t frame = 0; frame < 3000; ++frame) {
        SCOPED_TRACE(frame);
        // Mostly still, so that sprites stand for a while; now and then a move, a new frame, one gone
        // or added, or an item that swaps places in the order with its neighbour.
        for (Item& i : items) {
            const int32_t r = pick(100);
            if (r < 4) i.x += pick(7) - 3;
            if (r >= 4 && r < 8) i.y += pick(7) - 3;
            if (r == 8) i.frame = pick(4);
        }
        if (pick(60) == 0 && items.size() > 2)
            items.erase(items.begin() + pick(static_cast<int32_t>(items.size())));
        if (pick(50) == 0)
            items.insert(items.begin() + pick(static_cast<int32_t>(items.size()) + 1),
                         {pick(3) != 0, pick(4), pick(kW) - 6, pick(kH) - 6, 0xF800});
        if (pick(40) == 0 && items.size() > 1) {
            const size_t a = static_cast<size_t>(pick(static_cast<int32_t>(items.size()) - 1));
            std::swap(items[a], items[a + 1]);
        }
        if (pick(30) == 0)
            items.push_back(items[static_cast<size_t>(pick(static_cast<int32_t>(items.size())))]);
        if (items.size() > 10) items.erase(items.begin());
        // Drawn after the sprites' own layer, as effects and panels are.
        std::vector<Item> after;
        if (pick(20) == 0) after.push_back({false, 0, pick(kW), pick(kH), 0x001F});
        // The backdrop changes under them: its source written on, other layers for a while, the sheet
        // written on.
        if (pick(25) == 0) {
            const Rect r{pick(kW), pick(kH), pick(kW), pick(kH)};
            field.Fill(&r, static_cast<uint16_t>(pick(0xFFFF)));
        }
        if (frame % 400 == 390) layers[1].source = &other;
        if (frame % 400 == 395) layers[1].source = &field;
        if (frame % 500 == 250) sheet.SetPixel(kFrame + 3, 3, static_cast<uint16_t>(pick(0xF000)));
        if (frame % 700 == 600) {
            back.MarkLost();
            EXPECT_FALSE(Frame(items, after));
            back.Restore();
        }
        ASSERT_TRUE(Frame(items, after));
        ASSERT_EQ(Held(), Fresh(items, after));
    }
}

TEST_F(StandingSpritesTest, AFrameInWhichNothingChangedWritesNothing) {
    const std::vector<Item> items = {{true, 0, 10, 10},
                                     {true, 1, 15, 14},
                                     {false, 0, 60, 20, 0x07E0},
                                     {true, 2, 58, 18},
                                     {true, 3, 90, 50}};
    Frame(items, {});
    Frame(items, {});
    for (int32_t frame = 0; frame < 3; ++frame) {
        back.ClearChanges(Surface::kShown);
        Frame(items, {});
        // Only the fill, which is not a sprite, and the sprite drawn after it over its place.
        const platform::RowSpans& wrote = back.Changes(Surface::kShown);
        EXPECT_EQ(wrote.Top(), 18);
        EXPECT_EQ(wrote.Bottom(), 30);
        EXPECT_EQ(Held(), Fresh(items, {}));
    }
    // One sprite takes another frame: it alone is drawn again, with the backdrop under it.
    std::vector<Item> changed = items;
    changed[4].frame = 1;
    back.ClearChanges(Surface::kShown);
    Frame(changed, {});
    const platform::RowSpans& wrote = back.Changes(Surface::kShown);
    EXPECT_TRUE(wrote.Touches({90, 50, 102, 62}));
    EXPECT_FALSE(wrote.Touches({10, 10, 27, 26}));
    EXPECT_EQ(Held(), Fresh(changed, {}));
}

}  // namespace
}  // namespace quillane::test
