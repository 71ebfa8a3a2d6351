// The game screen: the status panel's texts, which one panel shows, what the level-won screen leaves
// out, and the four opening animations: their lengths, their cover of the field, the warped curtain.
#include <algorithm>
#include <string>
#include <vector>

#include "frontend/help.h"
#include "frontend/menu.h"
#include "manifest/key_caps.h"
#include "manifest/sprites.h"
#include "rules_fixture.h"
#include "shell/game_screen.h"
#include "shell/state_json.h"

namespace quillane::testing {
namespace {

// Checks the game screen by comparing pixels: the tests put the game into a state, draw it, and
// read the 800 by 600 back surface against the field surface, the frame or an earlier drawing.
// Screen sets the panel flags and returns a copy of its drawing, while the two difference counters
// read whatever was drawn last, so a draw must come before them. The opening tests paint
// kUntouched first, so that a pixel no step has drawn stays recognisable. The parameterised test
// at the end compares the game's state instead, before and after each draw.
constexpr uint16_t kUntouched = 0x0861;  // painted on the back surface before an animation

TEST(StatusPanelText, PadsScoreLevelLivesAndCutsTheProgress) {
    // Scores are padded to six digits and longer ones kept whole. Progress is a percentage cut
    // down, not rounded: 699 of 700 gives 99, and only a reached target reads 100. A target of 0
    // counts as reached.
    const struct {
        std::string got, want;
    } cases[] = {
        {ScoreText(1234), "001234"},    {ScoreText(0), "000000"},        {ScoreText(12345), "012345"},
        {ScoreText(123456), "123456"},  {ScoreText(1234567), "1234567"}, {TwoDigitText(7), "07"},
        {TwoDigitText(12), "12"},       {TwoDigitText(3), "03"},         {TwoDigitText(0), "00"},
        {ProgressText(699, 700), "99"}, {ProgressText(700, 700), "100"}, {ProgressText(900, 700), "100"},
        {ProgressText(0, 3835), "0"},   {ProgressText(2, 3), "66"},      {ProgressText(3834, 3835), "99"},
        {ProgressText(5, 0), "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

class GameScreenTest : public RulesTest {
  protected:
    // The back surface as DrawGameScreen leaves it with these flags set.
    std::vector<uint16_t> Screen(bool paused, bool game_over, bool quit, bool password, bool tutorial) {
        // All five flags are written on every call, so none carries over from the drawing before;
        // they stay set afterwards.
        g.Paused = paused;
        g.GameOver = game_over;
        g.QuitAsked = quit;
        g.PasswordShown = password;
        g.TutorialPending = tutorial;
        DrawGameScreen(g);
        const Surface& back = *g.FDDSBack;
        // A copy, because the next drawing reuses the surface. Pixel (x, y) is found at y * 800 +
        // x.
        return std::vector<uint16_t>(back.Pixels(), back.Pixels() + back.Width() * back.Height());
    }
    // Pixels of the field window on the back surface that differ from the field surface.
    int32_t FieldDifferences() const {
        int32_t n = 0;
        // The field sits at (56, 44) on the back surface, so it ends before x 744 and y 556, the
        // bounds CurtainDifferences uses to tell field from frame.
        for (int32_t y = 0; y < 512; ++y)
            for (int32_t x = 0; x < 688; ++x)
                n += g.FDDSBack->Pixel(x + 56, y + 44) != g.FDDSField->Pixel(x, y);
        return n;
    }
    // As FieldDifferences, and the frame's own pixels around the field too. The curtain's 37 tile rows
    // leave 8 pixel rows at the far end of each column to the first whole frame.
    int32_t CurtainDifferences() const {
        int32_t n = FieldDifferences();
        const Surface& frame = *g.FDDSFrame;
        // 37 tile rows of 16 pixels cover 592 of the 600 rows. The first 8 and the last 8 are both
        // skipped, so whichever end a column leaves open is not counted.
        for (int32_t y = 8; y < 592; ++y)
            for (int32_t x = 0; x < 800; ++x) {
                const bool in_field = x >= 56 && x < 744 && y >= 44 && y < 556;
                // Colour-key pixels are the see-through parts of the frame, where the back surface
                // need not match it.
                if (!in_field && frame.Pixel(x, y) != frame.ColorKey())
                    n += g.FDDSBack->Pixel(x, y) != frame.Pixel(x, y);
            }
        return n;
    }
};

TEST_F(GameScreenTest, OnlyTheFirstPanelOfPauseGameOverQuitPasswordTutorialShows) {
    StartPlaying();
    g.LevelPassword = "0000QW00";
    // Only the flags change between these drawings and no Frame runs in between, so whole screens
    // can be compared.
    const auto none = Screen(false, false, false, false, false);
    const auto paused = Screen(true, false, false, false, false);
    const auto game_over = Screen(false, true, false, false, false);
    const auto quit = Screen(false, false, true, false, false);
    const auto password = Screen(false, false, false, true, false);
    const auto tutorial = Screen(false, false, false, false, true);
    for (const auto* panel : {&paused, &game_over, &quit, &password, &tutorial}) EXPECT_NE(*panel, none);
    EXPECT_NE(paused, quit);
    EXPECT_NE(quit, password);
    // Each line drops the highest flag still set. Equality with the single-flag drawing proves the
    // order and that no lower panel adds a pixel.
    EXPECT_EQ(Screen(true, true, true, true, true), paused);
    EXPECT_EQ(Screen(false, true, true, true, true), game_over);
    EXPECT_EQ(Screen(false, false, true, true, true), quit);
    EXPECT_EQ(Screen(false, false, false, true, true), password);
}

TEST_F(GameScreenTest, WhileThePadIsInUseThePauseAndPasswordPanelsNameItsButtons) {
    StartPlaying();
    g.LevelPassword = "0000QW00";
    t.input.has_joystick = true;
    const struct {
        const char* name;
        bool paused, password;
        manifest::Area panel;
        int32_t baseline;
    } cases[] = {
        {"pause", true, false, manifest::kPausedPanel, manifest::kPausedHintBaseline},
        {"password", false, true, manifest::kPasswordPanel, manifest::kPasswordHintBaseline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.KeyboardUsed = true;
        const auto keyboard = Screen(c.paused, false, false, c.password, false);
        g.KeyboardUsed = false;
        const auto pad = Screen(c.paused, false, false, c.password, false);
        const int32_t width = c.panel.right - c.panel.left, height = c.panel.bottom - c.panel.top;
        // The panel is centred on the screen. The hint's band starts 14 rows above its baseline
        // and is 20 rows high, which leaves 5 rows below the baseline.
        const int32_t top = (600 - height) / 2 + c.baseline - 14, left = (800 - width) / 2;
        int32_t in_hint = 0, elsewhere = 0;
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x) {
                const size_t at = static_cast<size_t>(y) * 800 + x;
                if (keyboard[at] == pad[at]) continue;
                const bool hint = y >= top && y < top + 20 && x >= left && x < left + width;
                ++(hint ? in_hint : elsewhere);
            }
        EXPECT_GT(in_hint, 0) << "the hint names the keyboard's key";
        EXPECT_EQ(elsewhere, 0);
    }
    // Without a pad the panels keep the keyboard's keys.
    t.input.has_joystick = false;
    // KeyboardUsed alone must not switch the names: with no pad connected, both values have to
    // give the same drawing.
    g.KeyboardUsed = true;
    const auto keyboard = Screen(true, false, false, false, false);
    g.KeyboardUsed = false;
    EXPECT_EQ(Screen(true, false, false, false, false), keyboard);
}

TEST_F(GameScreenTest, TheLevelWonScreenShowsThePictureWithoutActorsOrPanels) {
    StartPlaying();
    // The hero's position is in field coordinates; adding 56 and 44 gives the train's centre on
    // the back surface.
    const int32_t train_x = g.Hero.X + 56 + g.Hero.Width / 2;
    const int32_t train_y = g.Hero.Y + 44 + g.Hero.Height / 2;
    Screen(false, false, false, false, false);
    // The train must be visible at this point first, or the equality after the win would prove
    // nothing.
    EXPECT_NE(g.FDDSBack->Pixel(train_x, train_y), g.FDDSField->Pixel(train_x - 56, train_y - 44));
    // Reaching the target count is enough for a win; the next Frame notices it and sets
    // LevelComplete.
    g.ClaimedCount = g.TargetCount;
    Frame();
    ASSERT_TRUE(g.LevelComplete);
    const auto won = Screen(false, false, false, false, false);
    EXPECT_EQ(g.FDDSBack->Pixel(train_x, train_y), g.FDDSField->Pixel(train_x - 56, train_y - 44))
        << "no train over the picture";
    EXPECT_EQ(Screen(true, false, true, false, false), won) << "no panel either";
    g.CompleteAlpha = 0;
    // Drawn again, since FieldDifferences reads the surface and not the alpha.
    Screen(false, false, false, false, false);
    EXPECT_EQ(FieldDifferences(), 0) << "with the texts faded the field shows whole";
}

TEST_F(GameScreenTest, EachOpeningAnimationCoversTheScreenInItsLastStep) {
    // Indexed by IntroStyleId and counted in frames that end with LevelIntro still set.
    const int32_t lengths[4] = {37, 32, 43, 43};
    for (int32_t style = 0; style < 4; ++style) {
        SCOPED_TRACE(style);
        StartPlaying();
        g.LevelIntro = true;
        g.IntroStep = 0;
        g.IntroStyle = static_cast<IntroStyleId>(style);
        g.FDDSBack->Fill(nullptr, kUntouched);
        std::vector<int32_t> left;  // after each step
        for (;;) {
            Frame();
            // The frame that ends the opening already draws play, with actors over the field, so
            // it is not measured.
            if (!g.LevelIntro) break;  // a normal frame
            left.push_back(style == kIntroCurtain ? CurtainDifferences() : FieldDifferences());
            ASSERT_LE(left.size(), 1400u);
        }
        ASSERT_EQ(static_cast<int32_t>(left.size()), lengths[style]);
        // The step before the last must still leave something open, so the cover is completed
        // exactly in the last one. The length check above guarantees that two entries exist.
        EXPECT_GT(left[left.size() - 2], 0);
        EXPECT_EQ(left.back(), 0);
    }
}

TEST_F(GameScreenTest, AWarpedGamesCurtainShowsOnlyInsideItsFullFrame) {
    ASSERT_NE(g.FDDSFrame->Pixel(8, 300), g.FDDSFrame->ColorKey()) << "a pixel of the frame itself";
    for (int32_t level : {1, 6}) {
        SCOPED_TRACE(level);
        // Painted before StartWarpedGame, so that anything the start itself draws is kept for the
        // checks.
        g.FDDSBack->Fill(nullptr, kUntouched);
        StartWarpedGame(g, level);
        EXPECT_EQ(g.IntroStyle, kIntroCurtain);
        EXPECT_EQ(g.Lives, 3);
        EXPECT_EQ(g.Score, 0);
        Frame();
        EXPECT_EQ(g.IntroStep, 1);
        // The frame's left edge half-way down lies in a column the first curtain step has not reached.
        EXPECT_EQ(g.FDDSBack->Pixel(8, 300), level == 1 ? kUntouched : g.FDDSFrame->Pixel(8, 300));
        // The middle of the field is still open after one step on both levels; at level 6 the
        // frame is there already, at level 1 it is not.
        EXPECT_EQ(g.FDDSBack->Pixel(400, 300), kUntouched);
    }
}

// Drawing a frame leaves every counter where the update put it: only the blended sprites' dropout takes
// draws from the random generator there, so its seed is the one field left out of the comparison.
struct DrawOnlyCase {
    const char* name;
    void (*set_up)(Game& g);
};

// The first four cases only pick a style, because NewGame leaves LevelIntro set; the next two
// clear it to reach their phase at once.
const DrawOnlyCase kDrawOnlyCases[] = {
    {"curtain", [](Game& g) { g.IntroStyle = kIntroCurtain; }},
    {"columns", [](Game& g) { g.IntroStyle = kIntroColumns; }},
    {"random tiles", [](Game& g) { g.IntroStyle = kIntroRandomTiles; }},
    {"rows", [](Game& g) { g.IntroStyle = kIntroRows; }},
    {"burning track",
     [](Game& g) {
         g.LevelIntro = false;
         // Five cells of track down column 43, lit at the top one, so the fire has track ahead of
         // it while frames are drawn.
         for (int32_t y = 2; y <= 6; ++y) g.Track.AddCell(g, g.Hero.Direction, 43, y);
         g.Track.Ignite(g, 43, 2);
     }},
    {"level won",
     [](Game& g) {
         g.LevelIntro = false;
         // The first UpdateGame of the loop finds the win, so the drawings start in the level-won
         // phase.
         g.ClaimedCount = g.TargetCount;
     }},
    {"help wipe",
     [](Game& g) {
         g.GameMode = kModeMenu;
         g.IntroShowing = false;
         StartHelp(g, g, g, g.rng);
         g.MenuScreen = kHelpScreen;
     }},
};

class DrawOnlyTest : public RulesTest, public ::testing::WithParamInterface<DrawOnlyCase> {
  protected:
    std::string Dump() const {
        nlohmann::json state = nlohmann::json::parse(GameStateJson(g));
        state.erase("RandSeed");
        return state.dump(1);
    }
};

TEST_P(DrawOnlyTest, DrawingChangesNoState) {
    g.TutorialPending = false;
    NewGame(g);
    g.PhaseTimer = 0;
    GetParam().set_up(g);
    // 45 frames also outlast the longest opening, 43 steps, so the first frames of play after it
    // are drawn too.
    for (int frame = 0; frame < 45; ++frame) {  // the help wipe ends within these
        SCOPED_TRACE(frame);
        const bool menu = g.GameMode == kModeMenu;
        menu ? UpdateMenu(g) : UpdateGame(g);
        // Taken after the update, so any difference found below was made by the drawing alone.
        const std::string before = Dump();
        menu ? DrawMenu(g) : DrawGameScreen(g);
        EXPECT_EQ(Dump(), before);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "random tiles"
// becomes random_tiles.
INSTANTIATE_TEST_SUITE_P(Phases, DrawOnlyTest, ::testing::ValuesIn(kDrawOnlyCases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

}  // namespace
}  // namespace quillane::testing
