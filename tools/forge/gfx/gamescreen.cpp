// The game screen's artwork: Data/Game/gamefield.bmp, the frame around the field with the status panel's
// labels and display wells, and Data/Game/tutorial.bmp, the panel that teaches the controls.
#include <cmath>

#include "gfx/art.h"
#include "gfx/fonts.h"
#include "gfx/sheet.h"
#include "gfx/ui.h"

namespace forge {

bool ForgeGround(const std::filesystem::path& out, std::string* error);

namespace {

using namespace layout;

void Rivet(cairo_t* cr, double x, double y) {
    Circle(cr, x, y + 0.6, 2.2);
    SetColour(cr, Hex(0x03050C));
    cairo_fill(cr);
    Circle(cr, x, y, 2.0);
    RadialSource(cr, x - 0.7, y - 0.7, 2.4, {{0, {Hex(0xFFF0C0), 1}}, {1, {ui::kGoldDark, 1}}});
    cairo_fill(cr);
}

// A label that ends at x, on the panel text's line.
void Label(cairo_t* cr, const Typefaces& faces, double right, double baseline, std::string_view text) {
    const Lettering l = ui::Title(faces, 15, 1);
    DrawText(cr, l, right - TextAdvance(l, text), baseline, text);
}

void Frame(cairo_t* cr, const Typefaces& faces) {
    // Brushed navy metal.
    cairo_rectangle(cr, 0, 0, 800, 600);
    LinearSource(cr, 0, 0, 0, 600, {{0, Hex(0x1C2646)}, {0.5, Hex(0x111936)}, {1, Hex(0x1A2242)}});
    cairo_fill(cr);
    for (int x = 0; x < 800; x += 4) {
        cairo_rectangle(cr, x, 0, 1, 600);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.025);
        cairo_fill(cr);
    }
    // Top and bottom bars, slightly raised.
    for (const auto& [y, h] : {std::pair{2.0, 34.0}, std::pair{564.0, 34.0}}) {
        RoundedRect(cr, 4, y, 792, h, 8);
        LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0x2E3C6A)}, {0.5, Hex(0x1A2448)}, {1, Hex(0x121A36)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x04060E));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        RoundedRect(cr, 5, y + 1, 790, h / 2, 7);
        cairo_set_source_rgba(cr, 0.6, 0.7, 1.0, 0.07);
        cairo_fill(cr);
    }
    // The field's bezel: a gold rim with a dark lip against the picture.
    RoundedRect(cr, kField.left - 7, kField.top - 7, kField.width() + 14, kField.height() + 14, 6);
    SetColour(cr, ui::kInk);
    cairo_fill(cr);
    RoundedRect(cr, kField.left - 6, kField.top - 6, kField.width() + 12, kField.height() + 12, 5);
    LinearSource(cr, 0, kField.top - 6, 0, kField.bottom + 6,
                 {{0, Hex(0xFFE9A0)}, {0.1, ui::kGold}, {0.9, Hex(0xB07A20)}, {1, ui::kGoldDark}});
    cairo_fill(cr);
    cairo_rectangle(cr, kField.left - 3, kField.top - 3, kField.width() + 6, kField.height() + 6);
    SetColour(cr, Hex(0x241604));
    cairo_fill(cr);
    // Rivets along the side panels.
    for (int y = 70; y < 540; y += 58) {
        Rivet(cr, 25, y);
        Rivet(cr, 775, y);
    }
    for (double y : {19.0, 581.0}) {
        Rivet(cr, 16, y);
        Rivet(cr, 784, y);
    }
    // Side grooves.
    for (double x : {18.0, 31.0, 769.0, 782.0}) {
        cairo_rectangle(cr, x, 50, 1, 500);
        SetColour(cr, Hex(0x070B18));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 1, 50, 1, 500);
        cairo_set_source_rgba(cr, 0.6, 0.7, 1.0, 0.12);
        cairo_fill(cr);
    }

    // Top bar: score, level and lives, each a well the game writes its digits into.
    const FontMetrics panel = GetFontMetrics(2);
    const double textTop = kPanelTextY, baseline = textTop + panel.baseline;
    const double wellTop = textTop - kWellMargin, wellHeight = panel.glyphHeight + kWellMargin;
    auto well = [&](double textX, std::string_view widest) {
        ui::Well(cr, textX - 6, wellTop, ForgedTextWidth(faces, 2, widest) + 12, wellHeight);
    };
    well(kScoreX, "000000");
    well(kLevelX, "00");
    well(kLivesX, "00");
    Label(cr, faces, kScoreX - 12, baseline, "Score");
    Label(cr, faces, kLevelX - 12, baseline, "Level");
    Label(cr, faces, kLivesX - 12, baseline, "Lives");
    // The game's name between the score and the level, and a little train beside the lives.
    const double scoreEnd = kScoreX + ForgedTextWidth(faces, 2, "000000") + 6;
    const double levelLabel = kLevelX - 12 - TextAdvance(ui::Title(faces, 15, 1), "Level");
    DrawTextCentred(cr, ui::Title(faces, 19), (scoreEnd + levelLabel) / 2, baseline + 1, "Quillane");
    const double livesEnd = kLivesX + ForgedTextWidth(faces, 2, "00") + 6;
    cairo_save(cr);
    cairo_translate(cr, livesEnd + 6, wellTop + (wellHeight - 22) / 2);
    art::Locomotive(cr, 1);
    cairo_restore(cr);

    // Bottom bar: the message line and the progress box with its per cent sign.
    const double msgTop = kMessageY - kWellMargin;
    ui::Well(cr, kMessageWellLeft, msgTop, kMessageWellRight - kMessageWellLeft, wellHeight);
    ui::Well(cr, kProgressX - 4, kProgressY - 3, kProgressWidth + 8, wellHeight + 1);
    DrawText(cr, ui::Title(faces, 17, 1), kProgressX + kProgressWidth + 9, kProgressY + panel.baseline, "%");
    // A speech mark before the message line.
    const double mx = kMessageX - 30, my = msgTop + wellHeight / 2;
    RoundedRect(cr, mx - 10, my - 8, 20, 14, 5);
    cairo_move_to(cr, mx - 4, my + 5);
    cairo_line_to(cr, mx - 8, my + 10);
    cairo_line_to(cr, mx + 1, my + 5);
    cairo_close_path(cr);
    SetColour(cr, ui::kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke_preserve(cr);
    LinearSource(cr, 0, my - 8, 0, my + 8, {{0, Hex(0xE8EEF8)}, {1, Hex(0x8A98B8)}});
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        Circle(cr, mx + i * 4.5, my - 1, 1.2);
        SetColour(cr, Hex(0x2A3458));
        cairo_fill(cr);
    }
}

void Tutorial(cairo_t* cr, const Typefaces& faces) {
    const double w = kSheets[kTutorial].frameWidth, h = kSheets[kTutorial].frameHeight;
    ui::Panel(cr, 0, 0, w, h, 16);
    DrawTextCentred(cr, ui::Title(faces, 26), w / 2, 38, "How to Play");
    const Lettering text = ui::Body(faces, 14, ui::kText, true);
    const Lettering dim = ui::Body(faces, 12.5, ui::kTextDim, true);

    // Left column: the arrow keys steer, Space fires.
    const auto& caps = quillane::manifest::kTutorialKeyCaps;
    ui::ArrowKeys(cr, faces, caps);
    DrawText(cr, text, 100, 92, "Steer the train");
    DrawText(cr, dim, 100, 110, "lays track on open ground");
    ui::Keycap(cr, faces, caps[4].cx, caps[4].cy, caps[4].w, caps[4].h, "Space", 11);
    DrawText(cr, text, 100, 157, "Fire a bullet");
    DrawText(cr, dim, 100, 175, "when you carry one");

    // Right column: pause and quit, and the aim of the game.
    const double rx = quillane::manifest::kTutorialRightX;
    ui::Keycap(cr, faces, caps[5].cx, caps[5].cy, caps[5].w, caps[5].h, "P", 12);
    DrawText(cr, text, caps[5].word_x, caps[5].cy + 5, caps[5].word);
    ui::Keycap(cr, faces, caps[6].cx, caps[6].cy, caps[6].w, caps[6].h, "Esc", 11);
    DrawText(cr, text, caps[6].word_x, caps[6].cy + 5, caps[6].word);
    const Lettering gold = ui::Body(faces, 13, Hex(0xFFD46A), true);
    DrawText(cr, gold, rx, 150, "Bring the track home");
    DrawText(cr, gold, rx, 166, "to claim land. At 100%");
    DrawText(cr, gold, rx, 182, "on the meter you win!");
    // A thin divider between the columns.
    cairo_rectangle(cr, 300, 62, 1, 124);
    cairo_set_source_rgba(cr, 0.8, 0.7, 0.4, 0.35);
    cairo_fill(cr);
}

}  // namespace

bool ForgeGameScreen(const Typefaces& faces, const std::filesystem::path& out, std::string* error) {
    Canvas frame(800, 600);
    Frame(frame.cr(), faces);
    Image image = Flatten(frame, Rgb{});
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const bool field = x >= kField.left && x < kField.right && y >= kField.top && y < kField.bottom;
            image.Set(x, y, field ? kMagenta : AwayFromKey(image.At(x, y), kMagenta));
        }
    if (!WriteBmp(out / "Data" / "Game" / "gamefield.bmp", image, error)) return false;
    return WriteSheet(
               out, kTutorial, [&](cairo_t* cr, int, int) { Tutorial(cr, faces); }, error) &&
           ForgeGround(out, error);
}

}  // namespace forge
