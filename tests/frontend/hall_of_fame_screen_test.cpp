// The hall of fame as drawn: rank numbers beside the rows, and a name entry that asks for the name and
// shows when it can take no more.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/menu.h"
#include "frontend/menu_screens.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "input/key_codes.h"
#include "presentation/font.h"
#include "rules/game_flow.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::TestGame;

constexpr uint16_t kGround = 0x0841;

class HallOfFameScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g.SettingsPath = folder.File("game.ini");
        FormCreate(g);
        g.IntroShowing = false;
        for (int32_t i = 0; i < 9; ++i) g.HighScores[i] = HighScoreEntry{"PLAYER", 900 - 100 * i};
    }
    // The rectangle of the back surface from (x0, y0) to (x1, y1), after draw.
    std::vector<uint16_t> Area(int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                               const std::function<void()>& draw) {
        g.FDDSBack->Fill(nullptr, kGround);
        draw();
        std::vector<uint16_t> area;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) area.push_back(g.FDDSBack->Pixel(x, y));
        return area;
    }
    // True when the screen's line at y shows exactly `text` in font 1 at x, and nothing else.
    bool Shows(int32_t x, int32_t y, const std::string& text) {
        const int32_t y1 = y + FontGlyphHeight(g, 1);
        return Area(0, y, 800, y1, [&] { DrawHallOfFame(g, g, g, g, g); }) ==
               Area(0, y, 800, y1, [&] { WriteText(g, x, y, text, 1, 255); });
    }
    bool PromptShows(const std::string& text) { return Shows(CentreX(g, text, 1) - 10, 550, text); }
    void Type(char c) { FormKeyPress(g, g, g, g, g, c); }

    testing::GameFolder folder;
    testing::ScopedCurrentDir cd{folder.path()};
    TestGame t;
    Game& g = t.game;
};

TEST_F(HallOfFameScreenTest, EveryRowShowsItsRank) {
    OpenHallOfFame(g, g);
    g.HofRows = 18;
    // Left of the names only the rank numbers, right-aligned, in the rows' places.
    const auto ranks = [&] {
        for (int32_t r = 1; r <= 9; ++r) {
            const std::string rank = std::to_string(r) + ".";
            WriteText(g, kHofRankRight - TextWidth(g, rank, 1), 212 + 30 * (r - 1), rank, 1, 255);
        }
    };
    const auto shown = Area(0, 200, 258, 520, [&] { DrawHallOfFame(g, g, g, g, g); });
    EXPECT_EQ(shown, Area(0, 200, 258, 520, ranks));
    EXPECT_NE(shown, Area(0, 200, 258, 520, [] {})) << "something is drawn there";
}

TEST_F(HallOfFameScreenTest, NameEntryAsksForTheNameAndShowsWhenItIsFull) {
    EnterHallOfFame(g, g, g, 650);  // rank 4
    ASSERT_TRUE(g.NameEntryActive);
    EXPECT_TRUE(PromptShows(kHofNamePrompt));
    EXPECT_FALSE(PromptShows("Press any key to return"));

    std::string& name = g.HighScores[3].Name;
    for (int i = 0; i < 40 && NameHasRoom(g, name); ++i) Type('W');
    ASSERT_FALSE(NameHasRoom(g, name));
    const std::string full = name;
    Type('W');
    EXPECT_EQ(name, full) << "typing stops at the limit";
    EXPECT_GE(TextWidth(g, name, 0), 160);
    EXPECT_TRUE(PromptShows(kHofNameFullPrompt)) << name;

    Type(8);  // Backspace makes room again
    EXPECT_TRUE(PromptShows(kHofNamePrompt));

    t.input.keys.fill(0);
    t.input.keys[DIK_RETURN] = 0x80;
    PollInput(g);
    UpdateHallOfFame(g, g, g, g, g, g);
    EXPECT_FALSE(g.NameEntryActive);
    EXPECT_FALSE(PromptShows(kHofNamePrompt)) << "the prompt goes with the entry";
}

// The mark stands right of the score, on the score's line, in the panel font, and a line under the rows
// says what it means once a marked row shows; normal rows have no mark.
TEST_F(HallOfFameScreenTest, ARelaxedScoreCarriesItsMark) {
    OpenHallOfFame(g, g);
    g.HofRows = 18;
    g.HighScores[2].Relaxed = true;
    const int32_t y = 212 + 30 * 2 + FontGlyphHeight(g, 0) - FontGlyphHeight(g, 2);
    const auto shown = Area(531, 200, 800, 490, [&] { DrawHallOfFame(g, g, g, g, g); });
    EXPECT_EQ(shown,
              Area(531, 200, 800, 490, [&] { WriteText(g, kHofMarkLeft, y, kHofRelaxedMark, 2, 255); }));
    EXPECT_NE(shown, Area(531, 200, 800, 490, [] {})) << "something is drawn there";

    const int32_t y1 = kHofLegendY + FontGlyphHeight(g, 2);
    const auto legend = [&] { WriteText(g, CentreX(g, kHofLegend, 2), kHofLegendY, kHofLegend, 2, 255); };
    EXPECT_EQ(Area(0, kHofLegendY, 800, y1, [&] { DrawHallOfFame(g, g, g, g, g); }),
              Area(0, kHofLegendY, 800, y1, legend));
    g.HofRows = 4;  // two rows shown so far, neither of them marked
    EXPECT_EQ(Area(0, kHofLegendY, 800, y1, [&] { DrawHallOfFame(g, g, g, g, g); }),
              Area(0, kHofLegendY, 800, y1, [] {}));
}

// The end of a relaxed game: among nine normal scores it finds no room and asks for no name; with a
// relaxed score below it, it takes that one's place.
TEST_F(HallOfFameScreenTest, ARelaxedGameTakesOnlyARelaxedPlace) {
    EnterHallOfFame(g, g, g, 850, true);
    EXPECT_FALSE(g.NameEntryActive);
    EXPECT_EQ(g.HofRows, 0);
    EXPECT_EQ(g.HighScores[1].Score, 800);

    g.HighScores[8].Relaxed = true;
    EnterHallOfFame(g, g, g, 850, true);
    ASSERT_TRUE(g.NameEntryActive);
    EXPECT_EQ(g.NewEntryRank, 2);
    EXPECT_TRUE(g.HighScores[1].Relaxed);
    EXPECT_EQ(g.HighScores[8].Score, 200) << "the relaxed ninth went, the normal ones stayed";
    EXPECT_FALSE(g.HighScores[8].Relaxed);
}

TEST_F(HallOfFameScreenTest, AnEndedGameEntersWithItsPace) {
    for (const bool relaxed : {false, true}) {
        g.HighScores[0] = HighScoreEntry{"PLAYER", 900};
        g.HighScores[8] = HighScoreEntry{};  // room for either
        g.GameMode = kModeGame;
        g.Score = 950;
        g.Relaxed = relaxed;
        LeaveGame(g, g, g, true);
        ASSERT_TRUE(g.NameEntryActive) << relaxed;
        EXPECT_EQ(g.NewEntryRank, 1);
        EXPECT_EQ(g.HighScores[0].Relaxed, relaxed);
        g.NameEntryActive = false;
    }
}

}  // namespace
}  // namespace quillane
