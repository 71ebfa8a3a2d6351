// The message line's texts that name Fire's key follow its binding; a picture's line keeps its words and
// names the bound key in place of the default one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/bound_keys.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "presentation/font.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

TEST(WithBoundKeys, SpaceInATextBecomesFiresKey) {
    constexpr uint8_t kLeftCtrl = 0x1D;
    const struct {
        const char* name;
        std::array<uint8_t, 2> fire;
        const char* text;
        const char* shown;
    } cases[] = {
        {"the default", {DIK_SPACE, 0}, "Press Space to continue", "Press Space to continue"},
        {"Ctrl", {kLeftCtrl, 0}, "Press Space to continue", "Press Ctrl to continue"},
        {"Space kept as the second key", {kLeftCtrl, DIK_SPACE}, "Space, Space", "Ctrl, Ctrl"},
        {"a text without the key", {kLeftCtrl, 0}, "Go!", "Go!"},
    };
    for (const auto& c : cases) {
        InputState g;
        g.Bindings[static_cast<size_t>(Action::Fire)].keys = c.fire;
        EXPECT_EQ(WithBoundKeys(g.Bindings, c.text), c.shown) << c.name;
        EXPECT_EQ(RemappedKey(g.Bindings, Action::Fire), c.fire[0] == DIK_SPACE ? 0 : c.fire[0]) << c.name;
    }
}

// A line of three words drawn as blocks of ink, each its own colour, on a plain panel.
constexpr uint16_t kPanel = 0x0841, kElsewhere = 0xF800;
constexpr uint16_t kInks[] = {0xFFFF, 0x07E0, 0x001F};
constexpr int32_t kWords[][2] = {{20, 30}, {34, 50}, {54, 60}};  // the picture's space: 4 columns

platform::Surface LineOfBlocks() {
    platform::Surface picture(200, 20);
    picture.Fill(nullptr, kPanel);
    for (size_t i = 0; i < 3; ++i) {
        const platform::Rect word{kWords[i][0], 4, kWords[i][1], 16};
        picture.Fill(&word, kInks[i]);
    }
    return picture;
}

TEST(PictureWords, SplitsALineAtItsSpaces) {
    platform::Surface picture = LineOfBlocks();
    const auto words = PictureWords(picture, {0, 0, 200, 20}, 0);
    ASSERT_EQ(words.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(words[i], std::make_pair(kWords[i][0], kWords[i][1])) << "word " << i;
    // Two plain columns are a gap within a word; a faint mark is no ink.
    const platform::Rect joined{62, 4, 64, 16}, faint{100, 4, 104, 16};
    picture.Fill(&joined, kInks[0]);
    picture.Fill(&faint, kPanel + 0x0021);
    EXPECT_EQ(PictureWords(picture, {0, 0, 200, 20}, 0).back(), std::make_pair(54, 64));
    // Rows outside the area are not read.
    EXPECT_TRUE(PictureWords(picture, {0, 0, 200, 4}, 0).empty());
}

class RewriteLineWordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g.SettingsPath = folder.File("game.ini");
        FormCreate(g);
    }
    // The back surface's rows 0..20 after draw, over a surface not of the panel's colour.
    std::vector<uint16_t> Row(const std::function<void()>& draw) {
        g.FDDSBack->Fill(nullptr, kElsewhere);
        draw();
        std::vector<uint16_t> pixels;
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 200; ++x) pixels.push_back(g.FDDSBack->Pixel(x, y));
        return pixels;
    }
    // What a line laid from x shows: the panel, then each piece a space of 4 columns after the last.
    struct Piece {
        int block = -1;    // a block of the picture by its index, or
        std::string text;  // a text in the panel font
    };
    std::vector<uint16_t> Laid(int32_t x, const std::vector<Piece>& pieces) {
        return Row([&] {
            const platform::Rect panel{0, 0, 200, 20};
            g.FDDSBack->Fill(&panel, kPanel);
            for (const Piece& piece : pieces) {
                if (piece.block >= 0) {
                    const int32_t width = kWords[piece.block][1] - kWords[piece.block][0];
                    const platform::Rect word{x, 4, x + width, 16};
                    g.FDDSBack->Fill(&word, kInks[piece.block]);
                    x += width + 4;
                } else {
                    WriteText(g, x, (20 - FontGlyphHeight(g, 2)) / 2, piece.text, 2, 255);
                    x += TextWidth(g, piece.text, 2) + 4;
                }
            }
        });
    }

    testing::GameFolder folder;
    testing::ScopedCurrentDir cd{folder.path()};
    testing::TestGame t;
    Game& g = t.game;
};

TEST_F(RewriteLineWordsTest, NamesTheKeyAndMovesTheOtherWords) {
    const platform::Surface picture = LineOfBlocks();
    // Centred: the new line's middle stays where the old one's was.
    const int32_t centred = 10 + 4 + TextWidth(g, "W,", 2) + 4 + TextWidth(g, "A.", 2) + 4 + 6;
    const struct {
        const char* name;
        size_t first, last;
        const char* text;
        bool centred;
        int32_t x;
        std::vector<Piece> pieces;
    } cases[] = {
        {"first word, from the left", 0, 0, "Ctrl", false, kWords[0][0], {{-1, "Ctrl"}, {1, ""}, {2, ""}}},
        {"middle word, centred",
         1,
         1,
         "W, A.",
         true,
         (kWords[0][0] + kWords[2][1] - centred) / 2,
         {{0, ""}, {-1, "W,"}, {-1, "A."}, {2, ""}}},
        {"last two words", 1, 2, "Ctrl", false, kWords[0][0], {{0, ""}, {-1, "Ctrl"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Row([&] {
                      RewriteLineWords(g, picture, {0, 0, 200, 20}, 0, c.first, c.last, c.text, c.centred);
                  }),
                  Laid(c.x, c.pieces));
    }
    // A line with fewer words than asked is left alone.
    EXPECT_EQ(Row([&] {
                  RewriteLineWords(g, picture, {0, 0, 200, 20}, 0, 3, 3, "Ctrl", false);
              }),
              Row([] {}));
}

}  // namespace
}  // namespace quillane
