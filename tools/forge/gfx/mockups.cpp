// Mock-up screens for the contact sheets, composed from the written files with the game's own placement
// rules (field origin, panel rectangles, text positions, sprite offsets), to judge the artwork together.
#include <algorithm>
#include <string>

#include "gfx/review.h"

namespace forge::review {

namespace {

using namespace layout;

// Copies the part r of src so that its top-left corner lands on (x, y) of dst. The right and
// bottom edges of r are exclusive. Clipping is against dst alone, so r has to fit src. With a key,
// pixels exactly equal to it leave dst as it was; with nullopt every pixel is copied.
void Blit(Image& dst, const Image& src, Rect r, int x, int y, std::optional<Rgb> key) {
    for (int yy = r.top; yy < r.bottom; ++yy)
        for (int xx = r.left; xx < r.right; ++xx) {
            const int tx = x + xx - r.left, ty = y + yy - r.top;
            if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
            const Rgb p = src.At(xx, yy);
            if (!key || !(p == *key)) dst.Set(tx, ty, p);
        }
}

// The game's software blend, d + (s - d) * alpha / 256, on 8-bit channels.
void BlitBlended(Image& dst, const Image& src, Rect r, int x, int y, Rgb key, int alpha) {
    for (int yy = r.top; yy < r.bottom; ++yy)
        for (int xx = r.left; xx < r.right; ++xx) {
            const int tx = x + xx - r.left, ty = y + yy - r.top;
            if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
            const Rgb s = src.At(xx, yy);
            // The key is tested before blending; otherwise the key colour would tint the
            // background around the sprite.
            if (s == key) continue;
            const Rgb d = dst.At(tx, ty);
            // With alpha 200, s = 255 over d = 55 gives 55 + (40000 >> 8) = 211. The difference
            // may be negative: s = 55 over d = 255 gives 255 - 157 = 98, because the shift rounds
            // down. The result stays between d and s for alpha 0..256.
            auto ch = [alpha](int sv, int dv) {
                return static_cast<uint8_t>(dv + (((sv - dv) * alpha) >> 8));
            };
            dst.Set(tx, ty, {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b)});
        }
}

Rect Whole(const Image& i) {
    return {0, 0, i.width, i.height};
}

// A canvas with the drawing helpers for one screen. It starts blank or from a picture passed as
// the second initialiser. Sprite takes field coordinates and adds the field origin itself, while
// Text, Panel and Star take screen coordinates. Only a reference to the art is held, so the art
// must outlive the scene.
struct Scene {
    const GameArt& art;
    Image screen{800, 600, Rgb{}};

    // The cell size comes from the loaded image, not from the table's frame size, so a sheet
    // written at another size is still cut into the same number of columns and rows. Columns and
    // rows count from 0.
    Rect Frame(int sheet, int column, int row) const {
        const SpriteSheet& s = kSheets[sheet];
        const int fw = art.sheets[sheet].width / s.columns, fh = art.sheets[sheet].height / s.rows;
        return {column * fw, row * fh, column * fw + fw, row * fh + fh};
    }
    // A sprite at field position (x, y).
    void Sprite(int sheet, int column, int row, int x, int y, int alpha = 255) {
        const Rect r = Frame(sheet, column, row);
        // Full opacity takes the plain copy, since the blend at alpha 255 falls just short: 255
        // over 0 would give 254.
        if (alpha < 255)
            BlitBlended(screen, art.sheets[sheet], r, x + kFieldX, y + kFieldY, kMagenta, alpha);
        else
            Blit(screen, art.sheets[sheet], r, x + kFieldX, y + kFieldY, kMagenta);
    }
    void Text(int font, int x, int y, const std::string& text) { art.fonts[font].Draw(screen, x, y, text); }
    int Width(int font, const std::string& text) const { return art.fonts[font].TextWidth(text); }
    int CentreX(int font, const std::string& text) const { return (800 - Width(font, text)) / 2; }
    // Panels are cut from the characters image, whose transparent colour is white, not the magenta
    // of the sprite sheets.
    void Panel(const Rect& r, int x, int y) { Blit(screen, art.characters, r, x, y, kWhite); }
    void Star(int x, int y, bool top, int frame) {
        const Rect r = Frame(kStar, frame, top ? 0 : 1);
        Blit(screen, art.sheets[kStar], r, x, y, kMagenta);
    }
};

// Builds the field as 86 by 64 cells of 8 pixels, 688 by 512 in all. The ground tile is laid
// everywhere first, then the claimed cells are overwritten with the picture. Tiles are 80 pixels
// wide, side by side and counted from 1, so tile 3 starts at x = 160 in the ground image.
Image BuildField(const GameArt& art, const Image& picture, int tile, bool wholePicture) {
    Image field(688, 512, Rgb{});
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 688; ++x) field.Set(x, y, art.ground.At(80 * (tile - 1) + x % 80, y % 80));
    // Cells count from 1. Claimed are a border one cell wide, a block of columns 1..34 by rows
    // 1..40 at the top left, and one of columns 62..86 by rows 46..64 at the bottom right. The
    // track in PlayScene starts at column 35 to touch the first block, so change them together.
    auto claimed = [&](int c, int r) {
        if (wholePicture) return true;
        if (c <= 1 || c >= 86 || r <= 1 || r >= 64) return true;
        if (c <= 34 && r <= 40) return true;
        return c >= 62 && r >= 46;
    };
    for (int r = 1; r <= 64; ++r)
        for (int c = 1; c <= 86; ++c)
            if (claimed(c, r))
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        const int fx = (c - 1) * 8 + x, fy = (r - 1) * 8 + y;
                        // Scales the picture to the field by nearest pixel. Multiplying before
                        // dividing keeps the precision, and as fx is at most 687 the result stays
                        // below the picture's width. In a picture 1376 wide, fx = 10 reads column
                        // 20.
                        field.Set(fx, fy, picture.At(fx * picture.width / 688, fy * picture.height / 512));
                    }
    return field;
}

void DrawStatus(Scene& s, const std::string& message) {
    s.Text(2, kScoreX, kPanelTextY, "012340");
    s.Text(2, kLevelX, kPanelTextY, "07");
    s.Text(2, kLivesX, kPanelTextY, "03");
    // The progress number is centred within its box, unlike the other values, which start at fixed
    // positions.
    s.Text(2, kProgressX + (kProgressWidth - s.Width(2, "46")) / 2, kProgressY, "46");
    s.Text(2, kMessageX, kMessageY, message);
}

// Paints back to front: field, frame, status text, track, then sprites. The field is copied
// without a key because it fills its whole rectangle; the frame goes over it and lets it show
// through its magenta pixels.
Image PlayScene(const GameArt& art, const Image& picture) {
    Scene s{art};
    const Image field = BuildField(art, picture, 3, false);
    Blit(s.screen, field, Whole(field), kFieldX, kFieldY, std::nullopt);
    Blit(s.screen, art.frame, Whole(art.frame), 0, 0, kMagenta);
    DrawStatus(s, "Welcome, player! Good luck!");

    // A track leaving the claimed ground, turning down and left; its oldest cells burn.
    struct Cell {
        int c, r, strip;
    };
    std::vector<Cell> track;
    for (int c = 35; c <= 52; ++c) track.push_back({c, 20, 2});
    for (int r = 21; r <= 33; ++r) track.push_back({52, r, 4});
    for (int c = 51; c >= 44; --c) track.push_back({c, 34, 2});
    // Relies on the track being listed from oldest to newest: the first five entries are columns
    // 35..39 of row 20, next to the claimed block.
    for (int i = 0; i < 5; ++i) track[i].strip = 5;
    for (const Cell& cell : track) {
        // Strip numbers count from 1. The rectangle below starts one frameWidth in, so it shows
        // the second frame of the strip.
        const Strip& st = kStrips[cell.strip - 1];
        Blit(s.screen, art.characters,
             {st.x + st.frameWidth, st.y, st.x + 2 * st.frameWidth, st.y + st.frameHeight},
             8 * (cell.c - 1) + kFieldX, 8 * (cell.r - 1) + kFieldY, kWhite);
    }
    // Centres the hero on the middle of cell (43, 34): 8 * 43 - 4 = 340 and 8 * 34 - 4 = 268 in
    // field pixels. That is one cell past the track's last one, column 44, so the track ends at
    // the hero.
    const int hx = 8 * 43 - kHeroSize / 2 - 4, hy = 8 * 34 - kHeroSize / 2 - 4;
    s.Sprite(kHero, 1, kLeft, hx, hy);
    s.Sprite(kSmoke, 1, 0, hx + kHeroSize + 3 - 2, hy + kHeroSize / 2 - 5 + 3);
    s.Sprite(kSmoke, 3, 0, hx + kHeroSize + 9, hy + kHeroSize / 2 - 5 + 7);
    s.Sprite(kHeroBright, 5, 0, hx + (kGlowSize - kHeroSize) / 2 - 9, hy + (kGlowSize - kHeroSize) / 2 - 9,
             200);
    // A train bullet on its way left, started centred on the train.
    s.Sprite(kBulletHero, 4, kLeft, hx + (kHeroSize - kBulletSize) / 2 - 40,
             hy + (kHeroSize - kBulletSize) / 2 + 1);

    s.Sprite(kMonster1, 3, 0, 430, 70);
    s.Sprite(kMonster2, 2, 0, 120, 120);
    s.Sprite(kMonster3, 5, 0, 520, 300);
    s.Sprite(kMonster4, 6, 0, 600, 150);
    s.Sprite(kMonster5, 1, 0, 300, 400);
    s.Sprite(kMonster6, 4, 0, 380, 230, 150);
    s.Sprite(kMonster7, 2, kDown, 480, 184);
    s.Sprite(kBulletMonster, 3, 0, 300 + 40, 400 - 50);
    // A rebound spark where monster 4 touched the claimed ground on its right.
    s.Sprite(kSimple, 2, 0, 600 - 13 + kMonsterSize, 150 + kMonsterSize / 2 - 13);
    // The negative x is deliberate input: sprites are clipped to the screen, not to the field, so
    // this one reaches over the field's left edge.
    s.Sprite(kBurstBullet, 6, 0, -4, 300);
    s.Sprite(kBurstTrack, 5, 0, 8 * 60 - kTrackBurstSize / 2, 8 * 10 - kTrackBurstSize / 2);

    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The loop value is used directly as the sheet index. The column (k * 3) % 11 shows each sheet
    // at a different stage: 0, 3, 6, 9, 1 and so on, up to 10 for k = 7. Odd sheets sit 30 pixels
    // higher.
    for (int k : kinds) s.Sprite(k, (k * 3) % 11, 0, 60 + k * 62, 460 - (k % 2) * 30);
    // The steps 7 and 11 share no factor with 30 and 34, so the sparkles scatter without repeating
    // a column or row, inside the top-left claimed block. For i = 5 the frame is 7 and the
    // position is (64, 200).
    for (int i = 0; i < 14; ++i)
        s.Sprite(kReveal, 2 + i % 6, 0, 8 * (3 + (i * 7) % 30), 8 * (4 + (i * 11) % 34));
    // Text does not add the field origin, so it is added here. The number sits 20 pixels above the
    // sprite drawn for k = 1 at (122, 430).
    s.Text(3, 60 + 62 + kFieldX, 430 + kFieldY - 20, "500");
    s.Text(3, 300, 200, "1250");
    return s.screen;
}

// Takes base by value, so the caller's screen stays unchanged and can be reused for the next
// panel.
Image WithPanel(const GameArt& art, Image base, const Rect& r) {
    Scene s{art, std::move(base)};
    s.Panel(r, (800 - r.width()) / 2, (600 - r.height()) / 2);
    return s.screen;
}

std::vector<std::pair<std::string, Image>> MenuScenes(const GameArt& art) {
    std::vector<std::pair<std::string, Image>> out;
    {
        Scene s{art, art.intro};
        s.Text(0, s.CentreX(0, "Press any key"), 550, "Press any key");
        out.push_back({"intro", s.screen});
    }
    const SpriteSheet& star = kSheets[kStar];
    const int starW = art.sheets[kStar].width / star.columns;
    {
        Scene s{art, art.menu};
        const char* items[] = {"New Game", "Password", "High Scores", "Options", "Help", "Exit"};
        // The lines run from y = 210 to 410. Item 2 plays the selected one: it uses font 0 instead
        // of font 1 and has a star 5 pixels clear of the text on either side, hence the star's
        // width in the left offset.
        for (int i = 1; i <= 6; ++i) {
            const int y = 170 + 40 * i;
            if (i == 2) {
                const int x = s.CentreX(0, items[i - 1]);
                s.Text(0, x, y, items[i - 1]);
                s.Star(x - starW - 5, y, true, 2);
                s.Star(x + s.Width(0, items[i - 1]) + 5, y, false, 2);
            } else {
                s.Text(1, s.CentreX(1, items[i - 1]), y, items[i - 1]);
            }
        }
        out.push_back({"menu", s.screen});
    }
    {
        Scene s{art, art.menu};
        s.Text(1, s.CentreX(0, "Options"), 200, "Options");
        s.Text(0, 260, 280, "Music");
        s.Text(1, 260, 350, "Sound");
        // The music row is the selected one, in font 0 with the selected bar and steps; the sound
        // row shows the plain set. Steps are 16 pixels apart, so six of them start at x = 378 to
        // 458.
        s.Panel(kBarSelected, 360, 287);
        for (int k = 1; k <= 6; ++k) s.Panel(kStepSelected, 378 + 16 * (k - 1), 287);
        s.Panel(kBar, 360, 357);
        for (int k = 1; k <= 9; ++k) s.Panel(kStep, 378 + 16 * (k - 1), 357);
        s.Text(1, s.CentreX(0, "Back"), 450, "Back");
        s.Text(1, s.CentreX(1, "Use arrow keys to change value") - 10, 550, "Use arrow keys to change value");
        out.push_back({"options", s.screen});
    }
    {
        Scene s{art, art.menu};
        s.Text(1, s.CentreX(0, "Hall Of Fame"), 180, "Hall Of Fame");
        const char* names[] = {"JONATHAN", "MICHELLE", "ANNA-LENA", "BOB", "Noname",
                               "Q.E.D.",   "ZOE",      "WILLIAM",   "MAX"};
        for (int r = 1; r <= 9; ++r) {
            const int y = 212 + 30 * (r - 1);
            const std::string name = r == 3 ? std::string(names[r - 1]) + "|" : names[r - 1];
            s.Text(0, 260, y, name);
            const std::string score = std::to_string(98765 / r);
            // Subtracting the width aligns the scores on their right edge at x = 530.
            s.Text(0, 530 - s.Width(0, score), y, score);
        }
        s.Text(1, s.CentreX(1, "Press any key to return") - 10, 550, "Press any key to return");
        out.push_back({"hiscores", s.screen});
    }
    {
        Scene s{art, art.menu};
        s.Text(0, s.CentreX(0, "Level Password") + 5, 250, "Level Password");
        s.Text(0, s.CentreX(0, "8K2P????"), 300, "8K2P????");
        s.Text(1, s.CentreX(1, "Incorrect!"), 350, "Incorrect!");
        s.Text(1, s.CentreX(1, "Press any key"), 440, "Press any key");
        out.push_back({"password-screen", s.screen});
    }
    {
        Scene s{art, art.help};
        // The help positions are screen coordinates, so the field origin is taken off before
        // Sprite adds it back. Sheets are found by counting on from kMonster1, which needs the
        // seven monster sheets to be consecutive. Kind 6 is blended with the same alpha as in
        // PlayScene.
        for (int k = 1; k <= 7; ++k)
            s.Sprite(kMonster1 + k - 1, 0, 0, HelpMonsterX(k) - kFieldX, kHelpMonsterY - kFieldY,
                     k == 6 ? 150 : 255);
        for (const HelpBonus& b : kHelpBonuses) s.Sprite(b.kind, 0, 0, b.x - kFieldX, b.y - kFieldY);
        out.push_back({"help", s.screen});
    }
    return out;
}

}  // namespace

// Reads every image even after a failure and returns true only if all of them and the four fonts
// loaded. A false caused by images alone leaves art that can still be drawn; with a wrong number
// of fonts, Text cannot rely on its index.
bool GameArt::Load(const std::filesystem::path& gameDir, std::string* error) {
    // A missing file shows as a red block, so the sheets still show everything else.
    bool complete = true;
    auto read = [&](const std::string& file, Image& into, int w, int h) {
        std::string why;
        auto bmp = ReadBmp(gameDir / file, &why);
        if (bmp) {
            into = std::move(bmp->image);
            return;
        }
        into = Image(w, h, Hex(0xC00000));
        // Only the first failure is reported, so this test must come before complete is cleared.
        if (complete && error) *error = why;
        complete = false;
    };
    sheets.resize(kSheetCount);
    for (int i = 0; i < kSheetCount; ++i)
        read(kSheets[i].file, sheets[i], kSheets[i].columns * kSheets[i].frameWidth,
             kSheets[i].rows * kSheets[i].frameHeight);
    read("Data/characters.bmp", characters, kCharactersWidth, kCharactersHeight);
    read("Data/Game/gamefield.bmp", frame, 800, 600);
    read("Data/Game/bg.bmp", ground, kTileSize * kTileCount, kTileSize);
    read("Data/Menu/intro.bmp", intro, 800, 600);
    read("Data/Menu/menu.bmp", menu, 800, 600);
    read("Data/Menu/help.bmp", help, 800, 600);
    std::string why;
    fonts = LoadBitmapFonts(gameDir, &why);
    if (fonts.size() != 4) {
        if (complete && error) *error = why.empty() ? "fonts.dat does not describe four fonts" : why;
        return false;
    }
    return complete;
}

// The play screen is built once and serves as the background for the panels and the tutorial, each
// drawn on its own copy. The menu screens follow at the end.
std::vector<std::pair<std::string, Image>> MockScreens(const GameArt& art, const Image& picture) {
    std::vector<std::pair<std::string, Image>> out;
    const Image play = PlayScene(art, picture);
    out.push_back({"game", play});
    out.push_back({"paused", WithPanel(art, play, kPausedPanel)});
    out.push_back({"quit", WithPanel(art, play, kQuitPanel)});
    out.push_back({"gameover", WithPanel(art, play, kGameOverPanel)});
    {
        Scene s{art, WithPanel(art, play, kPasswordPanel)};
        // The start is worked out from the word "Password", not from the code drawn, so both
        // samples begin at the same x and the wide letters of the second show how far a code can
        // reach. Using 810 puts it 5 pixels right of CentreX: a width of 150 gives 330, not 325.
        s.Text(0, (810 - s.Width(0, "Password")) / 2, kPasswordTextY, "8K2P5QXA");
        out.push_back({"password-panel", s.screen});
        Scene w{art, WithPanel(art, play, kPasswordPanel)};
        w.Text(0, (810 - w.Width(0, "Password")) / 2, kPasswordTextY, "WMWMWMWM");
        out.push_back({"password-widest", w.screen});
    }
    {
        Scene s{art, play};
        const Image& tut = art.sheets[kTutorial];
        Blit(s.screen, tut, Whole(tut), 154, 198, kMagenta);
        out.push_back({"tutorial", s.screen});
    }
    {
        Scene s{art};
        const Image field = BuildField(art, picture, 3, true);
        Blit(s.screen, field, Whole(field), kFieldX, kFieldY, std::nullopt);
        Blit(s.screen, art.frame, Whole(art.frame), 0, 0, kMagenta);
        DrawStatus(s, "Press any key to continue");
        s.Text(0, s.CentreX(0, "Level Completed!"), 140, "Level Completed!");
        s.Text(0, s.CentreX(0, "Press any key..."), 195, "Press any key...");
        out.push_back({"complete", s.screen});
    }
    // The returned list is a temporary that lives until the loop ends, so its images can be moved
    // out instead of copied.
    for (auto& scene : MenuScenes(art)) out.push_back(std::move(scene));
    return out;
}

}  // namespace forge::review
