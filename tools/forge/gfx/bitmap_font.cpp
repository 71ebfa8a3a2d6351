// fonts.dat reading by the game's rules, glyph lookup by the game's fixed character table, text drawing.
#include "gfx/bitmap_font.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace forge {

namespace {

class Reader {
  public:
    explicit Reader(const std::string& text) : t_(text) {}
    bool AtEnd() const { return p_ >= t_.size(); }
    bool AtLineEnd() const { return AtEnd() || t_[p_] == '\r'; }
    void NextLine() {
        while (!AtEnd() && t_[p_] != '\r') ++p_;
        if (!AtEnd()) ++p_;
        if (!AtEnd() && t_[p_] == '\n') ++p_;
    }
    std::string Line() {
        const size_t start = p_;
        while (!AtEnd() && t_[p_] != '\r') ++p_;
        std::string line = t_.substr(start, p_ - start);
        NextLine();
        return line;
    }
    int Integer() {
        while (!AtEnd() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\r' || t_[p_] == '\n')) ++p_;
        bool negative = false;
        if (!AtEnd() && (t_[p_] == '-' || t_[p_] == '+')) negative = t_[p_++] == '-';
        int v = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(t_[p_]))) v = v * 10 + (t_[p_++] - '0');
        return negative ? -v : v;
    }

  private:
    const std::string& t_;
    size_t p_ = 0;
};

}  // namespace

std::vector<FontRecord> ParseFontsDat(const std::string& text) {
    std::vector<FontRecord> fonts;
    Reader in(text);
    while (!in.AtEnd()) {
        while (!in.AtEnd() && in.AtLineEnd()) in.NextLine();
        if (in.AtEnd()) break;
        FontRecord f;
        f.file = in.Line();
        f.reserved = in.Integer();
        const int rows = in.Integer();
        in.NextLine();
        for (int r = 0; r < rows && !in.AtEnd(); ++r) {
            std::vector<int> row;
            while (!in.AtLineEnd()) row.push_back(in.Integer());
            in.NextLine();
            f.rows.push_back(row);
        }
        fonts.push_back(f);
    }
    return fonts;
}

BitmapFont::BitmapFont(FontRecord record, Image bitmap)
    : record_(std::move(record)), bitmap_(std::move(bitmap)) {
    glyphHeight_ = record_.rows.empty() ? 0 : bitmap_.height / static_cast<int>(record_.rows.size());
    bounds_.push_back({0, 0});
    int e = 0;
    for (size_t r = 0; r < record_.rows.size(); ++r) {
        for (int x : record_.rows[r]) {
            bounds_.push_back({x, static_cast<int>(r) + 1});
            ++e;
        }
        rowEnds_.push_back(e);
    }
}

int BitmapFont::GlyphNumber(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c >= '0' && c <= '9') return c - '0' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 11;
    static const char kMarks[] = ":,!<>'-\"+/|=?@$.";
    for (int i = 0; kMarks[i]; ++i)
        if (kMarks[i] == c) return 37 + i;
    return 0;
}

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
                if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
                if (xx >= bitmap_.width || yy >= bitmap_.height) continue;
                const Rgb p = bitmap_.At(xx, yy);
                if (!(p == kWhite)) target.Set(tx, ty, p);
            }
        x += rect->right - rect->left;
    }
}

std::vector<BitmapFont> LoadBitmapFonts(const std::filesystem::path& gameDir, std::string* error) {
    std::vector<BitmapFont> fonts;
    const std::filesystem::path dir = gameDir / "Data" / "Fonts";
    std::ifstream file(dir / "fonts.dat", std::ios::binary);
    if (!file) {
        if (error) *error = "cannot open " + (dir / "fonts.dat").string();
        return fonts;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (FontRecord& record : ParseFontsDat(text)) {
        auto bmp = ReadBmp(dir / record.file, error);
        if (!bmp) return {};
        fonts.emplace_back(std::move(record), std::move(bmp->image));
    }
    return fonts;
}

}  // namespace forge
