// pack build and pack text: the forge's level sources into a pack's two level files and back, pack.ini
// carried along as it is.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "levels/level_set.h"
#include "manifest/levels.h"
#include "pack_tool.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "playfield/levels.h"
#include "playfield/playfield_state.h"

namespace pack_tool {

namespace {

namespace fs = std::filesystem;
namespace levels = forge::levels;

// Converts a pack between editable text and the two data files, fields.dat and game.dat. Build
// gathers the map texts and the level list, compiles them in memory and writes only when no error
// was found. Text goes the other way, taking titles from the header lines of game.dat, since it
// reads the rest from the parsed tables. Both read through one capped reader, and the helpers that
// write print their own message, so callers just return 1.
constexpr size_t kMaxSourceBytes = 1 << 20;

// The file's bytes; false when it is missing or cannot be read.
bool Read(const fs::path& path, std::string& text) {
    // Prints nothing itself: Build collects its read errors in a list, while the other callers
    // word their own message.
    return platform::ReadFileCapped(path.string(), kMaxSourceBytes, text) == platform::ReadResult::Ok;
}

bool Write(const fs::path& path, std::string_view bytes) {
    if (platform::ReplaceFileAtomically(path.string(), bytes)) return true;
    std::fprintf(stderr, "pack: %s: cannot be written\n", path.string().c_str());
    return false;
}

bool MakeFolder(const fs::path& dir) {
    std::error_code ec;
    // The result is not used, because create_directories also returns false for a folder that is
    // already there; the test below is what decides.
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, ec)) return true;
    std::fprintf(stderr, "pack: %s: cannot be made a folder\n", dir.string().c_str());
    return false;
}

// pack.ini goes along unchanged, when there is one.
bool CarryPackIni(const fs::path& from, const fs::path& to) {
    std::string ini;
    // A pack without the file is a success, not an error, and nothing is written for it.
    if (!fs::exists(from / quillane::manifest::kPackFile)) return true;
    if (!Read(from / quillane::manifest::kPackFile, ini)) {
        std::fprintf(stderr, "pack: %s: cannot be read\n",
                     (from / quillane::manifest::kPackFile).string().c_str());
        return false;
    }
    return Write(to / quillane::manifest::kPackFile, ini);
}

// The title of a game.dat header line: what follows "# Level N:", else the text after '#'; a level
// needs one in the sources.
std::string TitleOf(std::string_view header, int32_t number) {
    header.remove_prefix(1);
    while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
    while (!header.empty() && (header.back() == ' ' || header.back() == '\r')) header.remove_suffix(1);
    const std::string label = "Level " + std::to_string(number);
    // For level 3, "Level 3: The Well" becomes "The Well". The colon is part of the match, so
    // "Level 12: X" under level 1 is not cut and stays whole as the title.
    if (header.starts_with(label + ":")) {
        header.remove_prefix(label.size() + 1);
        while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
    } else if (header == label) {
        header = {};
    }
    // An empty title falls back to the label, so a bare "#" for level 4 gives "Level 4".
    return header.empty() ? label : std::string(header);
}

// The header line of each block of game.dat, in the order the game reads the blocks: a line where a
// header is expected uses up a level number whatever it holds ("" for one not beginning with '#').
std::vector<std::string> HeaderLines(std::string_view text) {
    std::vector<std::string> headers;
    // True from a '#' header until the next blank line; lines met meanwhile belong to the block
    // and are skipped.
    bool in_block = false;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Without this a blank line ending in CR LF would not count as empty and the block would
        // never close.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) {
            in_block = false;
        } else if (!in_block) {
            headers.push_back(line.front() == '#' ? std::string(line) : "");
            // A line without '#' opens no block, so the next line is again taken for a header. "#
            // A", "row", blank, "foo", "# B" gives "# A", "" and "# B", which makes B the third.
            in_block = line.front() == '#';
        }
    }
    return headers;
}

}  // namespace

int Build(const std::string& source, const std::string& pack) {
    const fs::path from(source), to(pack);
    levels::SourceTexts sources;
    std::vector<std::string> errors;
    // Maps are numbered from 1 without gaps: the first missing number ends the list, and files
    // after it are not looked at.
    for (int n = 1; n <= levels::kMapCount && fs::exists(from / levels::MapFileName(n)); ++n) {
        std::string text;
        if (!Read(from / levels::MapFileName(n), text))
            errors.push_back(levels::MapFileName(n) + ": cannot read");
        // Pushed even after a failed read, so that a map's place in the list still matches its
        // number.
        sources.maps.push_back(text);
    }
    if (!Read(from / "levels.txt", sources.levels)) errors.push_back("levels.txt: cannot read");
    levels::LevelSet set;
    if (errors.empty()) levels::CompilePackLevels(sources, set, errors);
    if (!errors.empty()) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s/%s\n", source.c_str(), e.c_str());
        return 1;
    }
    std::string fields;
    for (const levels::FieldMap& map : set.maps) {
        const auto record = levels::EncodeFieldMap(map);
        fields.append(record.begin(), record.end());
    }
    // The || chain stops at the first failure, so files written before it stay in the folder.
    if (!MakeFolder(to) || !Write(to / quillane::manifest::kFieldsFile, fields) ||
        !Write(to / quillane::manifest::kGameFile, levels::GameDatText(set.levels)) ||
        !CarryPackIni(from, to))
        return 1;
    return 0;
}

int Text(const std::string& pack, const std::string& out) {
    const fs::path from(pack), to(out);
    std::string fields, game;
    if (!Read(from / quillane::manifest::kFieldsFile, fields) ||
        !Read(from / quillane::manifest::kGameFile, game)) {
        std::fprintf(stderr, "pack: %s: fields.dat and game.dat cannot be read\n", pack.c_str());
        return 1;
    }
    auto tables = std::make_unique<quillane::PlayfieldState>();
    quillane::ReadFieldMaps(*tables, fields);
    quillane::ReadGameDat(*tables, game);
    const int32_t count = quillane::DefinedLevelCount(*tables);
    const std::vector<std::string> headers = HeaderLines(game);

    std::vector<levels::LevelDef> list;
    for (int32_t n = 1; n <= count; ++n) {
        const quillane::LevelDef& def = tables->LevelDefs[static_cast<size_t>(n - 1)];
        // A gap below the highest level stops the export before anything is written.
        if (!tables->LevelDefined[static_cast<size_t>(n - 1)]) {
            std::fprintf(stderr, "pack: %s: game.dat: level %d is not defined\n", pack.c_str(), n);
            return 1;
        }
        levels::LevelDef level;
        level.number = n;
        level.title =
            TitleOf(n <= static_cast<int32_t>(headers.size()) ? headers[static_cast<size_t>(n - 1)] : "#", n);
        level.field = def.FieldNo;
        level.tile = def.BackgroundTile;
        for (const quillane::MonsterStart& m : def.MonsterStarts) {
            // Kind 0 marks the end of the starts in use; entries after it are ignored.
            if (m.Kind == 0) break;
            level.monsters.push_back({m.Kind, m.X, m.Y, 0});
        }
        list.push_back(level);
    }
    // Making the maps folder also makes its parent, which levels.txt needs to be there.
    if (!MakeFolder(to / "maps") || !Write(to / "levels.txt", levels::LevelListText(list))) return 1;
    for (int32_t n = 1; n <= tables->FieldMapCount; ++n)
        if (!Write(to / levels::MapFileName(n),
                   levels::MapText(levels::DecodeFieldMap(tables->FieldMaps[n - 1]))))
            return 1;
    return CarryPackIni(from, to) ? 0 : 1;
}

}  // namespace pack_tool
