// The help screen: its wipe, Esc at any time, and the live sprites put back at their places.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/bound_keys.h"
#include "frontend/help.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "manifest/key_caps.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g.SettingsPath = folder.File("game.ini");
        FormCreate(g);
        g.IntroShowing = false;
    }
    void Frame(bool esc = false) {
        t.input.keys.fill(0);
        if (esc) t.input.keys[DIK_ESCAPE] = 0x80;
        PollInput(g);
        UpdateMenu(g, g, g);
        DrawMenu(g, g, g);
    }
    // True when the 20 x 20 square at (x, y) of the back surface shows the help picture.
    bool ShowsHelp(int32_t x, int32_t y) const {
        for (int32_t dy = 0; dy < 20; ++dy)
            for (int32_t dx = 0; dx < 20; ++dx)
                if (g.FDDSBack->Pixel(x + dx, y + dy) != g.HelpBitmap->Pixel(x + dx, y + dy)) return false;
        return true;
    }
    testing::GameFolder folder;
    testing::ScopedCurrentDir cd{folder.path()};
    TestGame t;
    Game& g = t.game;
};

TEST_F(HelpTest, WipeGrowsFromBothSidesInFortySteps) {
    StartHelp(g, g, g, g.rng);
    g.MenuScreen = kHelpScreen;
    g.FDDSBack->Fill(nullptr, 0x1234);  // what the menu left
    for (int32_t step = 1; step <= 40; ++step) {
        Frame();
        ASSERT_TRUE(g.HelpWiping) << step;
        EXPECT_EQ(g.HelpWipeStep, step);
        // Row 0 grows from the right edge, row 1 from the left.
        EXPECT_TRUE(ShowsHelp(780 - 20 * (step - 1), 0)) << step;
        EXPECT_TRUE(ShowsHelp(20 * (step - 1), 20)) << step;
        if (step < 40) {
            EXPECT_EQ(g.FDDSBack->Pixel(10, 10), 0x1234) << step;
            EXPECT_EQ(g.FDDSBack->Pixel(789, 30), 0x1234) << step;
        }
    }
    Frame();  // the 41st frame ends the wipe and draws the whole picture with the sprites
    EXPECT_FALSE(g.HelpWiping);
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(g.Monsters[i].Active);
        EXPECT_EQ(g.Monsters[i].Kind, i + 1);
        EXPECT_EQ(g.Monsters[i].X, 80 * (i + 1) + 20);
        EXPECT_EQ(g.Monsters[i].Y, 230);
    }
    // Every bonus kind, FastMonsters and Bomb too, once, five to a row beside its description.
    std::set<int32_t> kinds;
    for (int32_t i = 0; i < 10; ++i) {
        const TBonus& b = g.Bonuses[i];
        EXPECT_TRUE(b.Active) << i;
        kinds.insert(b.Kind);
        EXPECT_EQ(b.X, -18 + 148 * (i % 5)) << i;
        EXPECT_EQ(b.Y, i < 5 ? 309 : 351) << i;
    }
    EXPECT_EQ(kinds, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(g.Bonuses[7].Kind, 3) << "FastMonsters beside \"Enemies Faster\"";
    EXPECT_EQ(g.Bonuses[9].Kind, 9) << "the bomb beside its description";
}

TEST_F(HelpTest, SpritesAnimateButStandStill) {
    StartHelp(g, g, g, g.rng);
    g.MenuScreen = kHelpScreen;
    for (int i = 0; i < 60; ++i) Frame();
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(g.Monsters[i].X, 80 * (i + 1) + 20);
        EXPECT_EQ(g.Monsters[i].Y, 230);
    }
    EXPECT_GT(g.Monsters[0].Frame + g.Bonuses[0].Frame, 0);
}

TEST_F(HelpTest, EscLeavesDuringTheWipeAndAReopeningWipesAgain) {
    StartHelp(g, g, g, g.rng);
    g.MenuScreen = kHelpScreen;
    Frame();
    Frame(true);
    EXPECT_EQ(g.MenuScreen, 0);
    const platform::Surface* bitmap = g.HelpBitmap.get();
    g.Monsters[0].X = 5;
    StartHelp(g, g, g, g.rng);
    EXPECT_EQ(g.HelpBitmap.get(), bitmap) << "the picture is loaded once";
    EXPECT_TRUE(g.HelpWiping);
    EXPECT_EQ(g.HelpWipeStep, 0);
    EXPECT_EQ(g.Monsters[0].X, 100);
}

// Until a keyboard key is pressed the pad is in use, and the last line names its B; nothing else changes.
TEST_F(HelpTest, WithThePadInUseTheLastLineNamesB) {
    StartHelp(g, g, g, g.rng);
    g.MenuScreen = kHelpScreen;
    for (int32_t step = 0; step <= 40; ++step) Frame();
    const auto screen = [&](bool keyboard) {
        g.KeyboardUsed = keyboard;
        DrawHelp(g, g, g, g, g.rng);
        std::vector<uint16_t> pixels;
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x) pixels.push_back(g.FDDSBack->Pixel(x, y));
        return pixels;
    };
    const std::vector<uint16_t> keyboard = screen(true), pad = screen(false);
    const platform::Rect back = HelpBackLineArea();
    size_t in_line = 0, elsewhere = 0;
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            const size_t at = static_cast<size_t>(y) * 800 + x;
            if (keyboard[at] == pad[at]) continue;
            const bool inside = x >= back.left && x < back.right && y >= back.top && y < back.bottom;
            ++(inside ? in_line : elsewhere);
        }
    EXPECT_GT(in_line, 0u);
    EXPECT_EQ(elsewhere, 0u);
}

// The lines the screen rewrites with bound keys are found in the forged picture word by word: a word
// missed or split would put the key in the wrong place.
TEST_F(HelpTest, ThePicturesLinesThatNameKeysSplitIntoTheirWords) {
    StartHelp(g, g, g, g.rng);
    ASSERT_TRUE(g.HelpBitmap);
    const auto words = [](const std::string& text) {
        std::istringstream in(text);
        size_t n = 0;
        for (std::string w; in >> w;) ++n;
        return n;
    };
    const platform::Rect steer = HelpSteerLineArea(), back = HelpBackLineArea();
    EXPECT_EQ(PictureWords(*g.HelpBitmap, steer, steer.left).size(), words(manifest::kHelpSteerLine));
    EXPECT_EQ(PictureWords(*g.HelpBitmap, back, back.left).size(), words("Press Esc to return to the menu."));
    for (const manifest::HelpBonus& b : manifest::kHelpBonuses) {
        const platform::Rect line = HelpBonusLineArea(b);
        EXPECT_EQ(PictureWords(*g.HelpBitmap, line, line.left).size(),
                  words(manifest::kBonusKinds[b.kind].helpLine))
            << manifest::kBonusKinds[b.kind].helpLine;
    }
}

}  // namespace
}  // namespace quillane
