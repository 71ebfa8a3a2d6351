// Parsing, lookup and in-place update of INI text.
#include "persistence/ini_file.h"

#include <algorithm>

namespace quillane {
namespace {

// Holds an INI text as a list of lines, each keeping its raw text beside the section name, or the
// key and value, read from it. Parse fills the list, lookups go through FindSection and FindEntry,
// and Serialize writes the raw texts back, so comments and malformed lines survive a load and
// save. SetString and Remove edit single lines and set changed_, which Parse clears. Names match
// without regard to ASCII case, and the first of several equal names wins.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// The length test keeps a lone quote from counting as both ends of a pair.
bool Quoted(std::string_view s) {
    return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
}

// Bytes outside A..Z pass unchanged, so accented letters in a name must match byte for byte.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool HasOuterBlank(std::string_view s) {
    return !s.empty() && (IsBlank(s.front()) || IsBlank(s.back()));
}

// How a value is written so that reading it gives it back.
std::string EncodeValue(std::string_view value) {
    // Parse trims a value and then strips one pair of quotes, so a value either step would alter
    // gets an extra pair. Inner quotes need no escape: "a" with its quotes is written ""a"" and
    // loses only the outer pair.
    if (HasOuterBlank(value) || Quoted(value)) return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// Letters give 10..15 whatever the base; the caller rejects a digit not below its base.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The whole text must be a number: "-0x10" gives -16, "12a" gives nothing, and "3000000000" is
// clamped to 2147483647 rather than refused.
std::optional<int32_t> ParseIniInt(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // Catches a sign or "0x" with no digits after it, as well as empty text.
    if (text.empty()) return std::nullopt;
    // The magnitude is held at the limit once past it, so int64 never overflows however long the text.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t magnitude = 0;
    for (char c : text) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base) return std::nullopt;
        magnitude = std::min(magnitude * base + digit, limit);
    }
    // Negated while still 64 bits wide, since a magnitude of 2147483648 has no positive int32_t.
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

void IniFile::Parse(std::string_view text) {
    lines_.clear();
    changed_ = false;
    // Left in place, the mark would stick to the first line and hide a '[' there.
    bom_ = text.starts_with(kBom);
    if (bom_) text.remove_prefix(kBom.size());
    while (!text.empty()) {
        // The last line may lack a line feed; find then gives npos, and the minimum takes the rest
        // of the text.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        Line& line = lines_.emplace_back();
        // Stored before the line is classified, so one skipped below is still written back.
        line.text = raw;
        const std::string_view t = Trim(raw);
        // Comments count only at the start of a line: "a=1 ; x" has the value "1 ; x".
        if (t.empty() || t.front() == ';' || t.front() == '#') continue;
        if (t.front() == '[') {
            // Without its ']' the line does not open a section (text after ']' is ignored).
            const size_t close = t.find(']');
            if (close == std::string_view::npos) continue;
            line.kind = Kind::Section;
            line.name = Trim(t.substr(1, close - 1));
            continue;
        }
        // The first '=' splits the line, so a value may hold more of them.
        const size_t eq = t.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = Trim(t.substr(0, eq));
        if (key.empty()) continue;
        std::string_view value = Trim(t.substr(eq + 1));
        if (Quoted(value)) value = value.substr(1, value.size() - 2);
        line.kind = Kind::Entry;
        line.name = key;
        line.value = value;
    }
}

// Line ends become CR LF whatever was read, and the last line gains one too.
std::string IniFile::Serialize() const {
    std::string out(bom_ ? kBom : std::string_view{});
    for (const Line& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

// An empty name is never found, so entries under "[]" cannot be looked up.
size_t IniFile::FindSection(std::string_view section) const {
    if (section.empty()) return std::string::npos;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) return i;
    }
    return std::string::npos;
}

// The header must be a found one: npos + 1 wraps to 0 and would search the lines before the first
// section. The search ends at the next header, so a repeated section is not merged with the first.
size_t IniFile::FindEntry(size_t header, std::string_view key) const {
    for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
        if (lines_[i].kind == Kind::Entry && SameName(lines_[i].name, key)) return i;
    }
    return std::string::npos;
}

// An entry with an empty value gives an empty string, not nullopt.
std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
    const size_t header = FindSection(section);
    if (header == std::string::npos) return std::nullopt;
    const size_t entry = FindEntry(header, key);
    if (entry == std::string::npos) return std::nullopt;
    return lines_[entry].value;
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section) != std::string::npos;
}

// A section counts only where FindSection lands on it, so "[A]" followed by "[a]" yields just "A".
std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && FindSection(lines_[i].name) == i)
            names.push_back(lines_[i].name);
    return names;
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const size_t header = FindSection(section);
    if (header == std::string::npos) return entries;
    for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
        // Drops repeated keys, listing only the values Find would return.
        if (lines_[i].kind == Kind::Entry && FindEntry(header, lines_[i].name) == i)
            entries.emplace_back(lines_[i].name, lines_[i].value);
    }
    return entries;
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view dflt) const {
    return Find(section, key).value_or(std::string(dflt));
}

// The fallback also covers a value that is not a number; one out of range is clamped instead.
int32_t IniFile::GetInt(std::string_view section, std::string_view key, int32_t fallback) const {
    const std::optional<std::string> text = Find(section, key);
    if (!text) return fallback;
    return ParseIniInt(*text).value_or(fallback);
}

// True means the value is in place, even if nothing had to change; on false the lines are
// untouched.
bool IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    // Refuses names that Parse would read back differently, such as one cut short at a ']'.
    if (section.empty() || HasOuterBlank(section) || HasLineBreak(section) ||
        section.find(']') != std::string_view::npos) {
        return false;
    }
    // A '=' would split the key early, and a leading '[', ';' or '#' would turn the entry into a
    // header or comment.
    if (key.empty() || HasOuterBlank(key) || HasLineBreak(key) || key.find('=') != std::string_view::npos ||
        key.front() == '[' || key.front() == ';' || key.front() == '#') {
        return false;
    }
    std::string clean(value);
    // Breaks in a value are dropped, not refused: "a\nb" is stored as "ab".
    std::erase_if(clean, [](char c) { return c == '\r' || c == '\n'; });
    const std::string encoded = EncodeValue(clean);
    if (section.size() + 2 > kMaxLineBytes) return false;

    size_t header = FindSection(section);
    const size_t entry = header == std::string::npos ? std::string::npos : FindEntry(header, key);
    // An existing entry keeps its own spelling of the key.
    const std::string_view spelling = entry == std::string::npos ? key : std::string_view(lines_[entry].name);
    if (spelling.size() + 1 + encoded.size() > kMaxLineBytes) return false;

    // Copies the spelling, which may view the very line replaced below.
    Line line{Kind::Entry, std::string(spelling) + "=" + encoded, std::string(spelling), clean};
    if (entry != std::string::npos) {
        // An unchanged value keeps its line exactly as it was written, spacing and quotes included.
        if (lines_[entry].value != clean) {
            lines_[entry] = std::move(line);
            changed_ = true;
        }
        return true;
    }
    if (header == std::string::npos) {
        // Keep sections apart by a blank line, as people write them.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{});
        header = lines_.size();
        lines_.push_back(Line{Kind::Section, "[" + std::string(section) + "]", std::string(section), {}});
    }
    // After the section's last entry, so comments and blank lines before the next section stay with it.
    size_t at = header + 1;
    // With entries at 5 and 7 and a comment at 8, the new line goes in at 8; with no entries it
    // follows the header.
    for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
        if (lines_[i].kind == Kind::Entry) at = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    changed_ = true;
    return true;
}

bool IniFile::SetInt(std::string_view section, std::string_view key, int32_t value) {
    return SetString(section, key, std::to_string(value));
}

bool IniFile::Remove(std::string_view section, std::string_view key) {
    const size_t header = FindSection(section);
    if (header == std::string::npos) return false;
    bool removed = false;
    // Removes repeated keys too, or the next one would take over as the value. Each erase shifts
    // the lines, so the search restarts from the header.
    for (size_t i = FindEntry(header, key); i != std::string::npos; i = FindEntry(header, key)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    changed_ = changed_ || removed;
    return removed;
}

}  // namespace quillane
