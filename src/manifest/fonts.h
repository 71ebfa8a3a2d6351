// The four bitmap fonts: fonts.dat and the bitmaps it names, the glyph numbering both the game and the
// forge use, and the reader of fonts.dat.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "manifest/paths.h"

namespace quillane::manifest {

inline constexpr const char* kFontsFile = "Data\\Fonts\\fonts.dat";
inline constexpr const char* kFontFolder = "Data\\Fonts\\";
inline constexpr int32_t kFontCount = 4;
// The bitmaps the forge draws and names in fonts.dat: large texts, other menu texts, the game panel,
// floating numbers.
inline constexpr std::array<const char*, kFontCount> kFontFiles = {"bright.bmp", "quiet.bmp", "panel.bmp",
                                                                   "numbers.bmp"};
inline constexpr int32_t kMaxFontBounds = 59;  // boundaries a font may have in all
inline constexpr int32_t kMinGlyphs = 52;      // glyphs a font needs

// Glyph n (from 1) is the n-th character of this order; GlyphNumber is its inverse.
inline constexpr const char kGlyphOrder[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ:,!<>'-\"+/|=?@$.";
inline constexpr int32_t kGlyphCount = 52;

// The glyph of a character, lower case as upper case; 0 for a space or a character without one.
constexpr int32_t GlyphNumber(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int32_t i = 0; i < kGlyphCount; ++i)
        if (kGlyphOrder[i] == c) return i + 1;
    return 0;
}

// Reads fonts.dat as a text file is read sequentially: a row line ends only at a carriage return, and
// reading a number skips blanks and line ends before it.
class FontsFileReader {
  public:
    explicit FontsFileReader(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

    bool Eof() const { return pos_ >= data_.size(); }
    bool Eoln() const { return Eof() || data_[pos_] == '\r'; }
    bool AtEmptyLine() const { return !Eof() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }
    int32_t Line() const { return line_; }

    // Past the end of the current line.
    void ReadLn();
    // The rest of the current line, then past its end.
    std::string ReadLine();
    // A decimal integer after any blanks and line ends; false when there is none or it is malformed.
    bool ReadInt(int32_t& value);

  private:
    std::vector<uint8_t> data_;
    size_t pos_ = 0;
    int32_t line_ = 1;
};

inline void FontsFileReader::ReadLn() {
    while (!Eof() && data_[pos_] != '\n') ++pos_;
    if (!Eof()) {
        ++pos_;
        ++line_;
    }
}

inline std::string FontsFileReader::ReadLine() {
    std::string text;
    while (!Eof() && data_[pos_] != '\r' && data_[pos_] != '\n') text += static_cast<char>(data_[pos_++]);
    ReadLn();
    return text;
}

inline bool FontsFileReader::ReadInt(int32_t& value) {
    while (!Eof() && (data_[pos_] <= ' ')) {
        if (data_[pos_] == '\n') ++line_;
        ++pos_;
    }
    bool negative = false;
    if (!Eof() && (data_[pos_] == '-' || data_[pos_] == '+')) negative = data_[pos_++] == '-';
    int64_t v = 0;
    size_t digits = 0;
    while (!Eof() && data_[pos_] >= '0' && data_[pos_] <= '9') {
        v = v * 10 + (data_[pos_++] - '0');
        if (++digits > 9) return false;
    }
    if (digits == 0 || (!Eof() && data_[pos_] > ' ')) return false;
    value = static_cast<int32_t>(negative ? -v : v);
    return true;
}

}  // namespace quillane::manifest
