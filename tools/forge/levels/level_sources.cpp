// Readers of the level sources: map pictures ('.' open, '#' claimed) and the level list.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "levels/level_set.h"

namespace forge::levels {

namespace {

// Turns the text of the map pictures and of the level list into FieldMap and LevelDef values. Both
// readers split the text into lines first and walk them by index, which gives the line numbers in
// their messages. A fault is appended to errors and reading goes on with the next line, so a
// result is returned even for bad input and the caller must look at errors. The lines and words
// are views into the source text and are valid only as long as it is.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Accepts CR LF files; a CR left in place would make each map row one character too long.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // A final newline puts start at the end of the text and adds no empty line, while blank
        // lines in between are kept so that index + 1 stays the file's line number.
        start = end + 1;
    }
    return lines;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Blanks at the end of the text leave an empty run, which must not become a word.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// Succeeds only when the whole text is a number in int's range; negative numbers pass, so callers
// check ranges themselves. After a failure value may still have changed: "12a" stores 12 and
// returns false.
bool ToInt(std::string_view s, int& value) {
    // std::from_chars does not accept a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// A kind is written by name or by number.
int KindOf(std::string_view word) {
    // Names are tried before numbers; 0 means no kind, which is free because kinds count from 1.
    for (int k = 1; k <= kKindCount; ++k)
        if (word == kGameKinds.Enemy(k)->name) return k;
    int n = 0;
    if (ToInt(word, n) && n >= 1 && n <= kKindCount) return n;
    return 0;
}

std::string At(int line) {
    return "levels.txt:" + std::to_string(line) + ": ";
}

}  // namespace

// Counts the map area only; the frame around it, which Open also reports as claimed, is not
// included.
int FieldMap::ClaimedCount() const {
    int n = 0;
    for (bool cell : open) n += cell ? 0 : 1;
    return n;
}

std::string MapFileName(int number) {
    char name[32];
    // Pads to two digits, so 7 gives maps/07.txt and 12 gives maps/12.txt.
    std::snprintf(name, sizeof name, "maps/%02d.txt", number);
    return name;
}

const char* KindName(int kind) {
    const quillane::manifest::EnemyKind* k = kGameKinds.Enemy(kind);
    return k ? k->name : "?";
}

// Cells that are never set stay claimed, since a FieldMap starts with every cell closed. A short
// text or a faulty row therefore still yields a complete map.
FieldMap ParseMap(const std::string& text, const std::string& name, std::vector<std::string>& errors) {
    FieldMap map;
    std::vector<std::string_view> lines = SplitLines(text);
    if (static_cast<int>(lines.size()) != kMapRows) {
        errors.push_back(name + ": " + std::to_string(lines.size()) + " lines, expected " +
                         std::to_string(kMapRows));
    }
    // Bounded both ways: missing rows are not read and surplus rows are ignored, the line count
    // above having been reported once.
    for (int r = 0; r < static_cast<int>(lines.size()) && r < kMapRows; ++r) {
        std::string_view line = lines[r];
        std::string at = name + ":" + std::to_string(r + 1) + ": ";
        if (static_cast<int>(line.size()) != kMapColumns) {
            errors.push_back(at + "line has " + std::to_string(line.size()) + " characters, expected " +
                             std::to_string(kMapColumns));
            continue;
        }
        for (int c = 0; c < kMapColumns; ++c) {
            if (line[c] != '.' && line[c] != '#') {
                errors.push_back(at + "column " + std::to_string(c + 1) + " holds '" +
                                 std::string(1, line[c]) + "', expected '.' (open) or '#' (claimed)");
                // One message a row is enough; the cells before the bad character keep their
                // values and the rest of the row stays claimed.
                break;
            }
            // The first character of the first row is cell (kMapLeft, kMapTop), not (0, 0).
            map.SetOpen(c + kMapLeft, r + kMapTop, line[c] == '.');
        }
    }
    return map;
}

// The list is a series of blocks:
//   level N: Title
//   map M
//   tile T
//   KIND cell X Y      (sprite's top-left at the top-left pixel of cell (X, Y))
//   KIND pixel X Y     (sprite's top-left at field pixel (X, Y))
// Lines starting with '#' are comments; blank lines are ignored.
std::vector<LevelDef> ParseLevelList(const std::string& text, std::vector<std::string>& errors) {
    std::vector<LevelDef> levels;
    std::vector<std::string_view> lines = SplitLines(text);
    // Run once a block is complete, as its lines may come in any order. Only 0 counts as missing;
    // a number out of range was stored as -1 and is not reported a second time.
    auto finish = [&](const LevelDef& level) {
        if (level.field == 0)
            errors.push_back(At(level.line) + "level " + std::to_string(level.number) + " has no map line");
        if (level.tile == 0)
            errors.push_back(At(level.line) + "level " + std::to_string(level.number) + " has no tile line");
    };
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        int line_no = i + 1;
        std::string_view line = Trim(lines[i]);
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> words = Words(line);
        std::string at = At(line_no);

        // A line that is not empty after trimming has at least one word, so words[0] exists.
        if (words[0] == "level") {
            if (!levels.empty()) finish(levels.back());
            std::string_view rest = Trim(line.substr(5));
            size_t colon = rest.find(':');
            int number = 0;
            if (colon == std::string_view::npos || !ToInt(Trim(rest.substr(0, colon)), number)) {
                errors.push_back(at + "expected 'level N: Title'");
                number = static_cast<int>(levels.size()) + 1;
            } else if (number != static_cast<int>(levels.size()) + 1) {
                errors.push_back(at + "level " + std::to_string(number) + " where level " +
                                 std::to_string(levels.size() + 1) + " was expected");
            }
            LevelDef level;
            // The number comes from the position, whatever the line says, so levels[i] is always
            // level i + 1.
            level.number = static_cast<int>(levels.size()) + 1;
            level.line = line_no;
            // Only the first colon separates, so a title may hold further ones.
            if (colon != std::string_view::npos) level.title = std::string(Trim(rest.substr(colon + 1)));
            if (level.title.empty())
                errors.push_back(at + "level " + std::to_string(level.number) + " has no title");
            // Added even when its heading is faulty, so that the lines below belong to this level
            // and not to the one before.
            levels.push_back(level);
            continue;
        }
        if (levels.empty()) {
            errors.push_back(at + "'" + std::string(line) + "' comes before the first level line");
            continue;
        }
        LevelDef& level = levels.back();
        std::string in_level = at + "level " + std::to_string(level.number) + ": ";

        if (words[0] == "map" || words[0] == "tile") {
            bool is_map = words[0] == "map";
            int limit = is_map ? kMapCount : kTileCount;
            int value = 0;
            int& slot = is_map ? level.field : level.tile;
            if (words.size() != 2 || !ToInt(words[1], value)) {
                errors.push_back(in_level + "expected '" + std::string(words[0]) + " N'");
            } else if (slot != 0) {
                errors.push_back(in_level + "a second " + std::string(words[0]) + " line");
            } else if (value < 1 || value > limit) {
                errors.push_back(in_level + std::string(words[0]) + " " + std::to_string(value) +
                                 " is not in 1.." + std::to_string(limit));
                // Marks the line as given but unusable: finish stays quiet, and a later line of
                // the same word is reported as a second one.
                slot = -1;
            } else {
                slot = value;
            }
            continue;
        }

        // Any other first word is taken for a monster's kind, so a misspelt "map" or "tile" is
        // reported as an unknown kind.
        int kind = KindOf(words[0]);
        if (kind == 0) {
            errors.push_back(in_level + "unknown monster kind '" + std::string(words[0]) + "'");
            continue;
        }
        int x = 0, y = 0;
        bool cell = words.size() == 4 && words[1] == "cell";
        bool pixel = words.size() == 4 && words[1] == "pixel";
        // The size test comes first, so words[2] and words[3] are read only when there are four
        // words.
        if ((!cell && !pixel) || !ToInt(words[2], x) || !ToInt(words[3], y)) {
            errors.push_back(in_level + "expected '" + std::string(words[0]) + " cell X Y' or '" +
                             std::string(words[0]) + " pixel X Y'");
            continue;
        }
        if (static_cast<int>(level.monsters.size()) == kMaxMonsters) {
            errors.push_back(in_level + "more than " + std::to_string(kMaxMonsters) + " monsters");
            continue;
        }
        MonsterStart monster;
        monster.kind = kind;
        // Cells count from 1 and are 8 pixels wide: cell 43 starts at pixel 336 and cell 1 at 0.
        // LevelListText does the reverse and must change along with this.
        monster.x = cell ? (x - 1) * 8 : x;
        monster.y = cell ? (y - 1) * 8 : y;
        monster.line = line_no;
        level.monsters.push_back(monster);
    }
    // No further level line follows the last block, so it is finished here.
    if (!levels.empty()) finish(levels.back());
    return levels;
}

}  // namespace forge::levels
