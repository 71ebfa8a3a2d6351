// Reading fonts.dat the way the game does, and drawing text with the font bitmaps it names; used to
// check the fonts and to compose the contact sheets' mock-up screens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "manifest/fonts.h"

namespace forge {

struct FontRecord {
    std::string file;  // relative to Data/Fonts/
    int32_t reserved = 0;
    std::vector<std::vector<int>> rows;  // glyph boundaries per glyph row, as read
};

// The game's reader: empty lines before a record are skipped, a row line ends at a carriage return,
// and reading a number skips blanks and line ends (so a blank before a line end joins two lines).
std::vector<FontRecord> ParseFontsDat(const std::string& text);

class BitmapFont {
  public:
    BitmapFont(FontRecord record, Image bitmap);
    // Rectangle of glyph 1..52 in the bitmap; nullopt for a glyph the record does not define.
    struct GlyphRect {
        int left, top, right, bottom;
    };
    std::optional<GlyphRect> Glyph(int number) const;
    // 0 for a space or a character without a glyph.
    static int GlyphNumber(char c) { return quillane::manifest::GlyphNumber(c); }
    int glyphHeight() const { return glyphHeight_; }
    int TextWidth(const std::string& text) const;
    // The opaque path: white pixels of the glyphs are left out.
    void Draw(Image& target, int x, int y, const std::string& text) const;
    const Image& bitmap() const { return bitmap_; }
    const FontRecord& record() const { return record_; }

  private:
    FontRecord record_;
    Image bitmap_;
    int glyphHeight_;
    std::vector<std::pair<int, int>> bounds_;  // (x, row), entries numbered from 1 at index 1
    std::vector<int> rowEnds_;
};

// Loads Data/Fonts/fonts.dat and its bitmaps from a game folder.
std::vector<BitmapFont> LoadBitmapFonts(const std::filesystem::path& gameDir, std::string* error);

}  // namespace forge
