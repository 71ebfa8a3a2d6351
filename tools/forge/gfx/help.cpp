// Data/Menu/help.bmp: how to play, with a description beside each place where the help screen stands a
// live enemy or bonus, and the controls.
#include <cmath>

#include "gfx/layout.h"
#include "gfx/menus.h"
#include "gfx/sheet.h"
#include "gfx/ui.h"
#include "manifest/key_caps.h"
#include "manifest/kinds.h"

namespace forge {

namespace {

using namespace layout;

using quillane::manifest::kBonusKinds;
using quillane::manifest::kEnemyKinds;

// The panels run from x 24 to 776 and the last one ends at y 592, so the coordinates below fit an
// 800 x 600 canvas. Later drawing covers earlier, which is why the backdrop comes first and each
// panel goes down before its text.
void Help(cairo_t* cr, const Typefaces& faces) {
    menus::Backdrop(cr, 0.35);
    DrawTextCentred(cr, ui::Title(faces, 34), 400, 46, "How to Play");

    ui::Panel(cr, 24, 58, 752, 128, 14);
    const Lettering body = ui::Body(faces, 14, ui::kText);
    ui::CentredLines(cr, body, 400, 80, 21,
                     {"Steer the train with the arrow keys. On your own ground it runs freely;",
                      "on open ground it lays track behind it and cannot stop or turn back.",
                      "Bring the track home to claim every area no enemy can reach: the picture",
                      "shows there. Crossing your own track or a fire on it costs a life. The meter",
                      "at the bottom right counts the land you claim: fill it to 100% to win the level."});

    // Enemies: name and a short line above each place where the screen stands the live monster.
    ui::Panel(cr, 24, 194, 752, 118, 14);
    DrawText(cr, ui::Title(faces, 22, 1), 44, kHelpMonsterY + 20, "Enemies");
    const Lettering name = ui::Body(faces, 12.5, ui::kGold, true);
    const Lettering small = ui::Body(faces, 11, ui::kTextDim, true);
    for (int k = 1; k <= static_cast<int>(kEnemyKinds.size()); ++k) {
        // Kinds count from 1 and the table from 0, so HelpMonsterX takes k but the table takes k -
        // 1.
        const quillane::manifest::EnemyKind& enemy = kEnemyKinds[k - 1];
        const double cx = HelpMonsterX(k) + enemy.size / 2.0;
        DrawTextCentred(cr, name, cx, kHelpMonsterY - 40, enemy.helpName);
        DrawTextCentred(cr, small, cx, kHelpMonsterY - 26, enemy.helpLines[0]);
        DrawTextCentred(cr, small, cx, kHelpMonsterY - 13, enemy.helpLines[1]);
        // A dark disc for the sprite to stand on.
        cairo_save(cr);
        // The disc is centred on the sprite's last pixel row, 23 pixels below its top for a size
        // of 24. The 0.3 scale turns the circle of radius 15 into an ellipse 30 wide and 9 high.
        cairo_translate(cr, cx, kHelpMonsterY + enemy.size - 1);
        cairo_scale(cr, 1.0, 0.3);
        Circle(cr, 0, 0, 15);
        // Cairo's path is not part of the saved state, so the flattened ellipse outlives this
        // restore and is filled below.
        cairo_restore(cr);
        SetColour(cr, Hex(0x02040A), 0.6);
        cairo_fill(cr);
    }

    // Bonuses: the description to the right of each icon.
    ui::Panel(cr, 24, 318, 752, 120, 14);
    DrawTextCentred(cr, ui::Title(faces, 20, 1), 400, 343, "Bonuses");
    const Lettering bonusName = ui::Body(faces, 13, Hex(0xFFD46A), true);
    const Lettering bonusLine = ui::Body(faces, 11.5, ui::kText);
    for (const HelpBonus& b : kHelpBonuses) {
        // These positions already include the playfield's offset, so they are screen pixels. The
        // text starts 35 pixels (28 + 7) right of the icon's left edge, and its baselines at 12
        // and 26 stay within the icon's height of 28.
        const double x = b.x + kBonusSize + 7;
        DrawText(cr, bonusName, x, b.y + 12, kBonusKinds[b.kind].helpName);
        DrawText(cr, bonusLine, x, b.y + 26, kBonusKinds[b.kind].helpLine);
    }

    // Controls.
    ui::Panel(cr, 24, 446, 752, 146, 14);
    DrawTextCentred(cr, ui::Title(faces, 20, 1), 400, 472, "Controls");
    const Lettering key = ui::Body(faces, 14, ui::kText, true);
    const double y = quillane::manifest::kHelpControlsY;
    // Arrow cluster, then Fire, Pause and Back: the places the game writes other keys over.
    const auto& caps = quillane::manifest::kHelpKeyCaps;
    ui::ArrowKeys(cr, faces, caps);
    DrawText(cr, key, quillane::manifest::kHelpArrowsX + 44, y + 5, "Steer");
    // Caps are picked by position, so 4, 5 and 6 must stay Fire, Pause and Back in the manifest's
    // table. The captions' x values are fixed here and do not follow a cap that is moved there.
    ui::Keycap(cr, faces, caps[4].cx, caps[4].cy, caps[4].w, caps[4].h, "Space", 11);
    DrawText(cr, key, 345, y + 5, "Fire");
    ui::Keycap(cr, faces, caps[5].cx, caps[5].cy, caps[5].w, caps[5].h, "P", 12);
    DrawText(cr, key, 460, y + 5, "Pause");
    ui::Keycap(cr, faces, caps[6].cx, caps[6].cy, caps[6].w, caps[6].h, "Esc", 11);
    DrawText(cr, key, 585, y + 5, "Quit / back");
    ui::CentredLines(cr, ui::Body(faces, 12.5, ui::kTextDim, true), 400,
                     quillane::manifest::kHelpBackLineBaseline - 18, 18,
                     {"Every sixth level shows a password: note it, and start there next time.",
                      "Press Esc to return to the menu."});
}

}  // namespace

const char* HelpEnemyName(int kind) {
    // A kind without an entry yields "?", so the caller has a name to print either way.
    const quillane::manifest::EnemyKind* k = quillane::manifest::kKindTables.Enemy(kind);
    return k ? k->helpName : "?";
}

bool ForgeHelp(const Typefaces& faces, const std::filesystem::path& out, std::string* error) {
    Canvas help(800, 600);
    Help(help.cr(), faces);
    // Rgb{} is black, the colour behind whatever the drawing leaves transparent.
    return WriteBmp(out / "Data" / "Menu" / "help.bmp", Flatten(help, Rgb{}), error);
}

}  // namespace forge
