// An INI text store that reads and updates keys while keeping every other line of the file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillane {

// The file is a list of lines. "[name]" opens a section; "key=value" inside a section is an entry; every
// other line (comments starting with ';' or '#', blank lines, lines before the first section, lines
// without '=') is kept verbatim and never looked at again, so writing back reproduces it. Section and key
// names match without regard to ASCII case; when a name occurs twice, the first occurrence counts, as
// with the Windows profile functions.
//
// Values, as the Windows profile functions read them: blanks (space, tab, CR, VT, FF) around the key and
// the value are dropped, and one pair of matching quotes (' or ") around the whole value is removed. So that
// a value with its own outer blanks or quotes survives a round trip, SetString writes such a value inside
// double quotes; any other value is written bare.
class IniFile {
  public:
    // Files are read whole, and each line costs about a hundred bytes of bookkeeping, so a hostile file
    // is refused above 1 MiB, both when read and when written. game.ini is a few hundred bytes; one a
    // person or a tool has filled with thousands of lines, even rewritten with CR LF, stays far below.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;
    // The longest line SetString writes. Lines read may be longer; they are parsed like any other.
    static constexpr size_t kMaxLineBytes = 1024;

    // Replaces the contents with the lines of text. Lines end in LF or CR LF; the last may have none.
    // A leading UTF-8 byte-order mark is kept and written back.
    void Parse(std::string_view text);
    // The whole file, every line ended by CR LF.
    std::string Serialize() const;

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    // The section names in the file's order, each once, as first spelled.
    std::vector<std::string> Sections() const;
    // The entries of the section in the file's order, each key once (its first occurrence counts).
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;
    std::string GetString(std::string_view section, std::string_view key, std::string_view dflt) const;
    // The value as a decimal or "0x"/"0X" hexadecimal integer with an optional sign, one beyond the int32
    // range taken as the nearest int32; fallback when the key is missing or the value is no such integer.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;

    // Updates the first such key in place (a value equal to the one read leaves its line untouched), or
    // adds it after the last entry of the first such section, or adds the section at the end of the file,
    // after a blank line. CR and LF in value are dropped: a value is one line.
    // Returns false, changing nothing, for a section or key name that could not be read back (empty,
    // outer blanks, a line break, ']' in a section name, '=' in a key, a key starting '[', ';' or '#') or
    // for a line that would exceed kMaxLineBytes.
    bool SetString(std::string_view section, std::string_view key, std::string_view value);
    bool SetInt(std::string_view section, std::string_view key, int32_t value);
    // Drops the key's lines from the first such section, so a later duplicate cannot take its place;
    // false, changing nothing, when the key is not there.
    bool Remove(std::string_view section, std::string_view key);
    // Whether a SetString or Remove since the last Parse changed, added or dropped a line.
    bool Changed() const { return changed_; }

  private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        Kind kind = Kind::Other;
        std::string text;   // the line as it is written, without its line end
        std::string name;   // section name or key, as first spelled
        std::string value;  // an entry's value as read
    };

    // Index of the first header of the section, or npos.
    size_t FindSection(std::string_view section) const;
    // Index of the key's entry in the section that starts at header, or npos.
    size_t FindEntry(size_t header, std::string_view key) const;

    std::vector<Line> lines_;
    bool bom_ = false;
    bool changed_ = false;
};

// Parses a whole text as an integer the way IniFile::GetInt does; nullopt when it is not one. A number
// beyond the int32 range gives the nearest int32.
std::optional<int32_t> ParseIniInt(std::string_view text);

}  // namespace quillane
