// Data/characters.bmp (white is transparent): the pause, quit, password and game-over panels, the track's
// pieces, the options bars and steps, and an emblem in the spare strip.
#include <cmath>

#include "gfx/art.h"
#include "gfx/fonts.h"
#include "gfx/sheet.h"
#include "gfx/ui.h"

namespace forge {

namespace {

using namespace layout;

void Pixel(cairo_t* cr, int x, int y, Rgb c) {
    SetColour(cr, c);
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
}

// One 8 x 8 piece of track laid left or right: a gravel bed, sleepers across, two rails along, a glint
// running down the rails from frame to frame. Vertical pieces are the same turned a quarter.
void TrackPiece(cairo_t* cr, int frame, bool vertical) {
    auto at = [&](int along, int across, Rgb c) {
        vertical ? Pixel(cr, across, along, c) : Pixel(cr, along, across, c);
    };
    for (int along = 0; along < 8; ++along) {
        at(along, 0, Hex(0x1A1410));
        at(along, 7, Hex(0x1A1410));
        for (int across = 1; across < 7; ++across)
            at(along, across, (along * 3 + across * 5) % 7 ? Hex(0x4A4038) : Hex(0x5E544A));
    }
    for (int s : {1, 5})
        for (int across = 0; across < 8; ++across) {
            at(s, across, Hex(0xB8804A));
            at(s + 1, across, Hex(0x7A4A24));
        }
    for (int along = 0; along < 8; ++along)
        for (int rail : {2, 5}) {
            const int phase = (along + 8 - frame * 3) % 8;
            at(along, rail, phase < 2 ? Hex(0xFFF2B0) : Hex(0xE4ECF4));
            at(along, rail + (rail == 2 ? -1 : 1), Hex(0x28303E));
        }
}

// Burning track: charred sleepers under flames that flicker from frame to frame.
void BurningPiece(cairo_t* cr, int frame) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            Pixel(cr, x, y, (x % 4 == 1 || x % 4 == 2) ? Hex(0x2A1208) : Hex(0x4A1A08));
    Rng rng(50 + frame);
    for (int x = 0; x < 8; ++x) {
        const int h = 3 + rng.Int(5);
        for (int k = 0; k < h; ++k) {
            const double t = static_cast<double>(k) / h;
            const Rgb c = t < 0.35 ? Hex(0xFFF0A0) : t < 0.7 ? Hex(0xFFA020) : Hex(0xE03A10);
            Pixel(cr, x, 7 - k, c);
        }
    }
}

// Exploding track: flash, burst, fireball, smoke.
void ExplodingPiece(cairo_t* cr, int frame) {
    const Rgb ring[4] = {Hex(0xFFFFE0), Hex(0xFFD040), Hex(0xF06018), Hex(0x6A5A58)};
    const Rgb core[4] = {Hex(0xFFFFF0), Hex(0xFFFFE0), Hex(0xFFC040), Hex(0x9A3A20)};
    const double r[4] = {1.6, 3.2, 3.9, 4.0};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const double d = std::hypot(x + 0.5 - 4, y + 0.5 - 4);
            if (frame == 3 && (x + y) % 2) continue;  // thinning smoke
            if (d < r[frame] * 0.55)
                Pixel(cr, x, y, core[frame]);
            else if (d < r[frame])
                Pixel(cr, x, y, ring[frame]);
        }
}

// Charred track with embers glowing on and off (a spare strip).
void CharredPiece(cairo_t* cr, int frame) {
    for (int s : {1, 5})
        for (int y = 1; y < 7; ++y) Pixel(cr, s, y, Hex(0x2A1A12)), Pixel(cr, s + 1, y, Hex(0x1A100A));
    for (int x = 0; x < 8; ++x) Pixel(cr, x, 2, Hex(0x4A4450)), Pixel(cr, x, 5, Hex(0x4A4450));
    Rng rng(70 + frame);
    for (int i = 0; i < 3; ++i) Pixel(cr, rng.Int(8), rng.Int(8), i ? Hex(0xE05010) : Hex(0xFFB040));
}

void Emblem(cairo_t* cr, const Typefaces& faces, double x, double y) {
    (void)faces;
    const double c = 24;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Circle(cr, c, c, 23);
    SetColour(cr, ui::kInk);
    cairo_fill(cr);
    Circle(cr, c, c, 21.5);
    LinearSource(cr, 0, 2, 0, 46, {{0, Hex(0xFFE9A0)}, {0.5, ui::kGold}, {1, ui::kGoldDark}});
    cairo_fill(cr);
    Circle(cr, c, c, 18);
    LinearSource(cr, 0, 6, 0, 42, {{0, ui::kNavyTop}, {1, ui::kNavyBottom}});
    cairo_fill(cr);
    cairo_translate(cr, c - 16.5, c - 16.5);
    cairo_scale(cr, 1.5, 1.5);
    art::Locomotive(cr, 1);
    cairo_restore(cr);
}

void Bar(cairo_t* cr, const Rect& r, bool selected, const Typefaces& faces) {
    const double x = r.left, y = r.top, w = r.width(), h = r.height();
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 8);
    SetColour(cr, ui::kInk);
    cairo_fill(cr);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 7);
    if (selected)
        LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0xFFF0B0)}, {0.5, ui::kGold}, {1, ui::kGoldDark}});
    else
        LinearSource(cr, 0, y, 0, y + h, {{0, Hex(0xA8B8D8)}, {0.5, Hex(0x6A7AA0)}, {1, Hex(0x343E5C)}});
    cairo_fill(cr);
    // The trough that the nine steps fill, with a faint mark for each step.
    cairo_rectangle(cr, x + 17, y + 3, 146, 12);
    SetColour(cr, ui::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 18, y + 4, 144, 10);
    LinearSource(cr, 0, y + 4, 0, y + 14,
                 {{0, Hex(0x050812)}, {1, selected ? Hex(0x2A2410) : Hex(0x151C30)}});
    cairo_fill(cr);
    for (int k = 1; k < 9; ++k) {
        cairo_rectangle(cr, x + 18 + 16 * k, y + 5, 1, 8);
        SetColour(cr, selected ? Hex(0x5A4A20) : Hex(0x2E3854));
        cairo_fill(cr);
    }
    Lettering sign = ui::Body(faces, 13, selected ? Hex(0x3A2406) : Hex(0x141A30), true);
    DrawTextCentred(cr, sign, x + 9, y + 13.5, "-");
    DrawTextCentred(cr, sign, x + 170, y + 13.5, "+");
}

void Step(cairo_t* cr, const Rect& r, bool selected) {
    const double x = r.left, y = r.top;
    RoundedRect(cr, x + 1.5, y + 3.5, 13, 11, 2);
    SetColour(cr, ui::kInk);
    cairo_fill(cr);
    RoundedRect(cr, x + 2.5, y + 4.5, 11, 9, 1.5);
    if (selected)
        LinearSource(cr, 0, y + 4, 0, y + 14,
                     {{0, Hex(0xFFF6C0)}, {0.45, Hex(0xFFC838)}, {1, Hex(0xC86A10)}});
    else
        LinearSource(cr, 0, y + 4, 0, y + 14,
                     {{0, Hex(0xB8F4FF)}, {0.45, Hex(0x3AB8F0)}, {1, Hex(0x1A5AA8)}});
    cairo_fill(cr);
    cairo_rectangle(cr, x + 3.5, y + 5, 9, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

void PausedPanel(cairo_t* cr, const Typefaces& faces, const Rect& r) {
    ui::Panel(cr, r.left, r.top, r.width(), r.height());
    const double cx = r.left + r.width() / 2.0;
    DrawTextCentred(cr, ui::Title(faces, 40), cx, r.top + 62, "Paused");
    DrawTextCentred(cr, ui::Body(faces, 13, ui::kTextDim, true), cx,
                    r.top + quillane::manifest::kPausedHintBaseline, "Press P to play on");
}

void QuitPanel(cairo_t* cr, const Typefaces& faces, const Rect& r) {
    ui::Panel(cr, r.left, r.top, r.width(), r.height());
    const double cx = r.left + r.width() / 2.0;
    DrawTextCentred(cr, ui::Title(faces, 30), cx, r.top + 48, "Quit the game?");
    const Lettering label = ui::Body(faces, 15, ui::kText, true);
    const double y = r.top + 82;
    ui::Keycap(cr, faces, cx - 70, y, 24, 24, "Y", 14);
    DrawText(cr, label, cx - 52, y + 5.5, "Yes");
    ui::Keycap(cr, faces, cx + 22, y, 24, 24, "N", 14);
    DrawText(cr, label, cx + 40, y + 5.5, "No");
}

void PasswordPanel(cairo_t* cr, const Typefaces& faces, const Rect& r) {
    ui::Panel(cr, r.left, r.top, r.width(), r.height());
    const double cx = r.left + r.width() / 2.0;
    DrawTextCentred(cr, ui::Title(faces, 22, 1), cx, r.top + 28, "Level Password");
    // Only Space closes the panel, so the panel says so whatever the message line shows.
    DrawTextCentred(cr, ui::Body(faces, 12, ui::kTextDim, true), cx,
                    r.top + quillane::manifest::kPasswordHintBaseline, "Note it, then press Space");
    // The game writes the password in the large font at y 305, starting where it would centre the word
    // "Password" on 810 pixels; the well sits under that text with room for eight wide characters.
    const int panelX = (800 - r.width()) / 2, panelY = (600 - r.height()) / 2;
    const int textX = (810 - ForgedTextWidth(faces, 0, "Password")) / 2 - panelX + r.left;
    const int textY = kPasswordTextY - panelY + r.top;
    // Passwords are digits and capitals: size the well for eight of their average width.
    const int typical = ForgedTextWidth(faces, 0, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ") * 8 / 36;
    const double left = std::max<double>(r.left + 14, textX - 12);
    const double right = std::min<double>(r.right - 14, textX + typical + 12);
    ui::Well(cr, left, textY + 1, right - left, 38, 6);
}

void GameOverPanel(cairo_t* cr, const Typefaces& faces, const Rect& r) {
    ui::Panel(cr, r.left, r.top, r.width(), r.height(), 16);
    const double cx = r.left + r.width() / 2.0;
    Lettering big = ui::Title(faces, 46);
    big.top = Hex(0xFFE0B0);
    big.bottom = Hex(0xE0301A);
    big.outlineColour = Hex(0x3A0604);
    DrawTextCentred(cr, big, cx, r.top + 76, "Game Over");
    DrawTextCentred(cr, ui::Body(faces, 13, ui::kTextDim, true), cx, r.top + 108, "Press any key");
}

}  // namespace

bool ForgeCharacters(const Typefaces& faces, const std::filesystem::path& out, std::string* error) {
    Canvas canvas(kCharactersWidth, kCharactersHeight);
    cairo_t* cr = canvas.cr();
    QuitPanel(cr, faces, kQuitPanel);  // strips 3 and 7 lie inside it and show its parts
    PausedPanel(cr, faces, kPausedPanel);
    PasswordPanel(cr, faces, kPasswordPanel);
    GameOverPanel(cr, faces, kGameOverPanel);
    Bar(cr, kBar, false, faces);
    Bar(cr, kBarSelected, true, faces);
    Step(cr, kStep, false);
    Step(cr, kStepSelected, true);
    Emblem(cr, faces, kStrips[0].x, kStrips[0].y);

    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    auto strip = [&](int number, auto&& piece) {
        const Strip& s = kStrips[number - 1];
        for (int f = 0; f < s.frames; ++f) {
            cairo_save(cr);
            cairo_translate(cr, s.x + f * s.frameWidth, s.y);
            piece(f);
            cairo_restore(cr);
        }
    };
    strip(2, [&](int f) { TrackPiece(cr, f, false); });
    strip(4, [&](int f) { TrackPiece(cr, f, true); });
    strip(5, [&](int f) { BurningPiece(cr, f); });
    strip(6, [&](int f) { ExplodingPiece(cr, f); });
    strip(8, [&](int f) { CharredPiece(cr, f); });
    cairo_restore(cr);
    return WriteBmp(out / "Data" / "characters.bmp", Keyed(canvas, kWhite), error);
}

}  // namespace forge
