// The password screen as drawn: the typed text always shows eight characters, "?" where none is typed.
#include <gtest/gtest.h>

#include "frontend/menu.h"
#include "frontend/menu_screens.h"
#include "presentation/font.h"
#include "shell/startup.h"
#include "support/test_game.h"

namespace quillane {
namespace {

// Draws the screen for three lengths of typed text and compares its pixels with the padded text
// written directly by WriteText, so no stored picture is needed.
TEST(PasswordScreen, FillsTheUntypedPlacesWithQuestionMarks) {
    testing::GameFolder folder;
    testing::ScopedCurrentDir cd(folder.path());
    testing::TestGame t;
    Game& g = t.game;
    g.SettingsPath = folder.File("game.ini");
    FormCreate(g);
    // Copies rows 300 to 339 at full width, 32000 pixels, starting at the text's top.
    const auto band = [&g] {
        std::vector<uint16_t> rows;
        for (int32_t y = 300; y < 340; ++y)
            for (int32_t x = 0; x < 800; ++x) rows.push_back(g.FDDSBack->Pixel(x, y));
        return rows;
    };
    for (const std::string& typed : {std::string(""), std::string("AB"), std::string("ABCDEFGH")}) {
        g.TypedPassword = typed;
        g.FDDSBack->Fill(nullptr, 0);
        DrawPasswordScreen(g, g, g, g);
        const auto drawn = band();
        std::string shown = typed + std::string(8 - typed.size(), '?');
        // Wipes the screen's own drawing, which would otherwise make the comparison pass by
        // itself.
        g.FDDSBack->Fill(nullptr, 0);
        WriteText(g, CentreX(g, shown, 0), 300, shown, 0, 255);
        EXPECT_EQ(drawn, band()) << typed;
    }
}

}  // namespace
}  // namespace quillane
