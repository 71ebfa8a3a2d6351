// fonts.dat reading by the game's rules, glyph lookup by the game's fixed character table, text drawing.
#include "gfx/bitmap_font.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace forge {

// Turns the text of fonts.dat into font records, joins them with their bitmaps, and measures and
// draws text with the result. LoadBitmapFonts reads the file and builds the fonts; the constructor
// flattens a record's rows of boundaries into one numbered list that Glyph searches. TextWidth and
// Draw walk a string by the same lookup and the same 20-pixel gap for characters without a glyph,
// so a measured width matches what is drawn.
std::vector<FontRecord> ParseFontsDat(const std::string& text) {
    std::vector<FontRecord> fonts;
    quillane::manifest::FontsFileReader in(std::vector<uint8_t>(text.begin(), text.end()));
    while (!in.Eof()) {
        while (in.AtEmptyLine()) in.ReadLn();
        if (in.Eof()) break;
        FontRecord f;
        f.file = in.ReadLine();
        int32_t rows = 0;
        // The game refuses a file from its first malformed number on; so does this reading.
        if (!in.ReadInt(f.reserved) || !in.ReadInt(rows)) return fonts;
        in.ReadLn();
        // A text that ends early still yields its record, with fewer rows than announced.
        for (int r = 0; r < rows && !in.Eof(); ++r) {
            std::vector<int> row;
            while (!in.Eoln()) {
                int32_t x = 0;
                // The record in progress is dropped, while those completed before it are returned.
                if (!in.ReadInt(x)) return fonts;
                row.push_back(x);
            }
            in.ReadLn();
            f.rows.push_back(row);
        }
        fonts.push_back(f);
    }
    return fonts;
}

BitmapFont::BitmapFont(FontRecord record, Image bitmap)
    : record_(std::move(record)), bitmap_(std::move(bitmap)) {
    // Integer division: 64 pixels over 3 rows gives 21, leaving one pixel line unused. A record
    // without rows gets 0 instead of a division by zero.
    glyphHeight_ = record_.rows.empty() ? 0 : bitmap_.height / static_cast<int>(record_.rows.size());
    bounds_.push_back({0, 0});
    int e = 0;
    for (size_t r = 0; r < record_.rows.size(); ++r) {
        for (int x : record_.rows[r]) {
            bounds_.push_back({x, static_cast<int>(r) + 1});
            ++e;
        }
        // Rows {0, 10, 20} and {0, 8} give entries 1 to 5 and row ends 3 and 5.
        rowEnds_.push_back(e);
    }
}

// A row of n boundaries holds n - 1 glyphs, so each row passed shifts the entry by one. With row
// ends 3 and 5, glyph 2 uses entries 2 and 3; glyph 3 moves to the second row and uses entries 4
// and 5; glyph 4 runs past the end and gives nullopt.
std::optional<BitmapFont::GlyphRect> BitmapFont::Glyph(int g) const {
    // Glyph g's left boundary is entry g + i, i being the number of rows before the glyph's row.
    size_t i = 0;
    while (i < rowEnds_.size() && g + static_cast<int>(i) >= rowEnds_[i]) ++i;
    const int entry = g + static_cast<int>(i);
    if (i >= rowEnds_.size() || entry + 1 >= static_cast<int>(bounds_.size())) return std::nullopt;
    const auto [left, row] = bounds_[entry];
    return GlyphRect{left, (row - 1) * glyphHeight_, bounds_[entry + 1].first, row * glyphHeight_};
}

int BitmapFont::TextWidth(const std::string& text) const {
    int w = 0;
    for (char c : text) {
        const int g = GlyphNumber(c);
        // Number 0 must not reach Glyph, which would take it for the placeholder at index 0.
        const auto rect = g ? Glyph(g) : std::nullopt;
        w += rect ? rect->right - rect->left : 20;
    }
    return w;
}

void BitmapFont::Draw(Image& target, int x, int y, const std::string& text) const {
    for (char c : text) {
        const int g = GlyphNumber(c);
        const auto rect = g ? Glyph(g) : std::nullopt;
        if (!rect) {
            x += 20;
            continue;
        }
        for (int yy = rect->top; yy < rect->bottom; ++yy)
            for (int xx = rect->left; xx < rect->right; ++xx) {
                const int tx = x + xx - rect->left, ty = y + yy - rect->top;
                // Clipping works per pixel, so text partly outside the target still shows its
                // visible part.
                if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
                // Boundaries come from the text file and may reach past the bitmap's edge.
                if (xx >= bitmap_.width || yy >= bitmap_.height) continue;
                const Rgb p = bitmap_.At(xx, yy);
                if (!(p == kWhite)) target.Set(tx, ty, p);
            }
        x += rect->right - rect->left;
    }
}

std::vector<BitmapFont> LoadBitmapFonts(const std::filesystem::path& gameDir, std::string* error) {
    std::vector<BitmapFont> fonts;
    namespace manifest = quillane::manifest;
    const std::filesystem::path dir = gameDir / manifest::OnDisk(manifest::kFontFolder);
    const std::filesystem::path dat = gameDir / manifest::OnDisk(manifest::kFontsFile);
    // Binary mode keeps the carriage returns that end a row line.
    std::ifstream file(dat, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + dat.string();
        return fonts;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (FontRecord& record : ParseFontsDat(text)) {
        // The file name is used here, before the record is moved into the font.
        auto bmp = ReadBmp(dir / record.file, error);
        // One unreadable bitmap discards the fonts already loaded, so callers get the full set or
        // an empty list.
        if (!bmp) return {};
        fonts.emplace_back(std::move(record), std::move(bmp->image));
    }
    return fonts;
}

}  // namespace forge
