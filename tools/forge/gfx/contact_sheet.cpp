// Contact sheets for reviewing the artwork: every bitmap (magnified where small, transparent colour as a
// checkerboard), each font's glyphs and sample texts, the 21 pictures and mock-ups of the game's screens.
#include <cstdio>
#include <string>

#include "forge.h"
#include "gfx/layout.h"
#include "gfx/review.h"

namespace forge {

namespace {

using review::Sheet;

int ScaleFor(int frameSize) {
    return frameSize <= 16 ? 4 : frameSize <= 40 ? 3 : frameSize <= 100 ? 2 : 1;
}

void OutlineRect(Image& image, const layout::Rect& r, int scale, Rgb colour) {
    for (int x = r.left * scale; x < r.right * scale; ++x) {
        image.Set(x, r.top * scale, colour);
        image.Set(x, r.bottom * scale - 1, colour);
    }
    for (int y = r.top * scale; y < r.bottom * scale; ++y) {
        image.Set(r.left * scale, y, colour);
        image.Set(r.right * scale - 1, y, colour);
    }
}

void AddSprites(Sheet& sheet, const review::GameArt& art) {
    for (int i = 0; i < layout::kSheetCount; ++i) {
        const layout::SpriteSheet& s = layout::kSheets[i];
        const Image& image = art.sheets[i];
        const int scale = i == layout::kTutorial ? 1 : ScaleFor(std::max(s.frameWidth, s.frameHeight));
        if (i == layout::kHero || i == layout::kBulletMonster || i == layout::kSimple || i == layout::kStar ||
            i == layout::kTutorial)
            sheet.NewRow();
        sheet.Add(review::Frames(image, s.columns, s.rows, scale, kMagenta),
                  std::to_string(i + 1) + " " + s.file + "  " + std::to_string(s.columns) + "x" +
                      std::to_string(s.rows) + " of " + std::to_string(image.width / s.columns) + "x" +
                      std::to_string(image.height / s.rows) + "  (x" + std::to_string(scale) + ")");
    }
}

void AddCharacters(Sheet& sheet, const review::GameArt& art) {
    Image view = review::Magnify(art.characters, 2, kWhite);
    for (const layout::Strip& s : layout::kStrips)
        OutlineRect(view, {s.x, s.y, s.x + s.frameWidth * s.frames, s.y + s.frameHeight}, 2, Hex(0x00E0FF));
    for (const layout::Rect& r :
         {layout::kPausedPanel, layout::kGameOverPanel, layout::kQuitPanel, layout::kPasswordPanel,
          layout::kBar, layout::kBarSelected, layout::kStep, layout::kStepSelected})
        OutlineRect(view, r, 2, Hex(0xFF4040));
    sheet.Add(view, "Data/characters.bmp (x2; red: panels, bars, steps; cyan: strips)");
    sheet.NewRow();
    for (size_t i = 0; i < layout::kStrips.size(); ++i) {
        const layout::Strip& s = layout::kStrips[i];
        const Image strip = art.characters.Crop(s.x, s.y, s.frameWidth * s.frames, s.frameHeight);
        sheet.Add(review::Frames(strip, s.frames, 1, s.frameWidth <= 8 ? 8 : 2, kWhite),
                  "strip " + std::to_string(i + 1));
    }
    sheet.NewRow();
    for (const layout::Rect& r : {layout::kBar, layout::kBarSelected, layout::kStep, layout::kStepSelected})
        sheet.Add(review::Magnify(art.characters.Crop(r.left, r.top, r.width(), r.height()), 3, kWhite),
                  "options piece (x3)");
}

void AddScreens(Sheet& sheet, const review::GameArt& art) {
    sheet.Add(review::Magnify(art.frame, 1, kMagenta), "Data/Game/gamefield.bmp");
    sheet.Add(review::Magnify(art.sheets[layout::kTutorial], 1, kMagenta), "Data/Game/tutorial.bmp");
    sheet.NewRow();
    sheet.Add(art.ground, "Data/Game/bg.bmp");
    sheet.NewRow();
    // Each tile repeated 2 x 2, to show the seams.
    for (int t = 0; t * layout::kTileSize < art.ground.width; ++t) {
        const Image tile = art.ground.Crop(t * layout::kTileSize, 0, layout::kTileSize, layout::kTileSize);
        Image twice(layout::kTileSize * 2, layout::kTileSize * 2, Rgb{});
        for (int j = 0; j < 4; ++j)
            twice.Paste(tile, (j % 2) * layout::kTileSize, (j / 2) * layout::kTileSize);
        sheet.Add(twice, "tile " + std::to_string(t + 1) + " 2x2");
    }
}

void AddFonts(Sheet& sheet, const review::GameArt& art) {
    for (size_t f = 0; f < art.fonts.size(); ++f) {
        const BitmapFont& font = art.fonts[f];
        Image view = review::Magnify(font.bitmap(), 2, kWhite);
        for (size_t r = 0; r < font.record().rows.size(); ++r)
            for (int x : font.record().rows[r])
                for (int y = 0; y < 6; ++y)
                    if (x * 2 < view.width)
                        view.Set(x * 2, static_cast<int>(r) * font.glyphHeight() * 2 + y, Hex(0xFF3030));
        sheet.NewRow();
        sheet.Add(view,
                  "font " + std::to_string(f) + ": " + font.record().file + " (x2, red ticks: boundaries)");
        for (Rgb bg : {Hex(0x101828), Hex(0x6A7890)}) {
            Image sample(760, font.glyphHeight() * 3 + 12, bg);
            font.Draw(sample, 6, 4, "New Game  Password  0123456789");
            font.Draw(sample, 6, 4 + font.glyphHeight(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            font.Draw(sample, 6, 4 + font.glyphHeight() * 2, ":,!<>'-\"+/|=?@$.  Hall Of Fame 99%");
            sheet.NewRow();
            sheet.Add(sample, "font " + std::to_string(f) + " sample, \"JONATHAN\" is " +
                                  std::to_string(font.TextWidth("JONATHAN")) + " px, \"MICHELLE\" " +
                                  std::to_string(font.TextWidth("MICHELLE")) + " px");
        }
    }
}

}  // namespace

int WriteContactSheets(const Options& options, const std::filesystem::path& dir) {
    std::string error;
    Typefaces faces(&error);
    if (!faces.ok()) {
        std::fprintf(stderr, "forge contact sheets: %s\n", error.c_str());
        return 1;
    }
    review::GameArt art;
    const bool complete = art.Load(options.out, &error);
    if (art.fonts.size() != 4) {
        std::fprintf(stderr, "forge contact sheets: %s\n", error.c_str());
        return 1;
    }
    if (!complete) std::fprintf(stderr, "forge contact sheets: %s (shown in red)\n", error.c_str());
    std::filesystem::create_directories(dir);
    Sheet sprites("Sprite bitmaps", 1800), characters("characters.bmp", 1800), screens("Game screen", 1800),
        menus("Menu pictures", 1700), fonts("Fonts", 1800), pictures("Pictures", 1300);
    AddSprites(sprites, art);
    AddCharacters(characters, art);
    AddScreens(screens, art);
    menus.Add(art.intro, "Data/Menu/intro.bmp");
    menus.Add(art.menu, "Data/Menu/menu.bmp");
    menus.Add(art.help, "Data/Menu/help.bmp");
    AddFonts(fonts, art);
    Image firstPicture(688, 512, Hex(0x808080));
    for (int n = 1; n <= 21; ++n) {
        const std::string name = "Picture" + std::to_string(n) + ".jpg";
        auto picture = review::ReadJpeg(options.pictures / name);
        if (!picture) {
            pictures.Add(Image(172, 128, Hex(0x400000)), name + " (missing)");
            continue;
        }
        if (n == 1) firstPicture = *picture;
        pictures.Add(review::Downscale(*picture, 4), name);
    }
    bool ok =
        sprites.Write(dir / "sprites.png", faces, &error) &&
        characters.Write(dir / "characters.png", faces, &error) &&
        screens.Write(dir / "screens.png", faces, &error) && menus.Write(dir / "menus.png", faces, &error) &&
        fonts.Write(dir / "fonts.png", faces, &error) && pictures.Write(dir / "pictures.png", faces, &error);
    for (const auto& [name, image] : review::MockScreens(art, firstPicture))
        ok = ok && review::WritePng(dir / ("mock-" + name + ".png"), image, &error);
    if (!ok) {
        std::fprintf(stderr, "forge contact sheets: %s\n", error.c_str());
        return 1;
    }
    return complete ? 0 : 1;
}

}  // namespace forge
