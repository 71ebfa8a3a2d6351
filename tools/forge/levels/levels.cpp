// The level family: reads content/levels and each pack of content/packs, checks them, writes their
// fields.dat and game.dat.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "forge.h"
#include "levels/level_set.h"
#include "persistence/pack.h"

namespace forge {

namespace {

// Reads the game's level sources from disk, has them compiled and checked, and writes the two
// level files. Faults from every step gather in one list of messages, and the files are written
// only while that list is empty, so bad sources leave earlier output untouched. ForgeLevels
// returns 0 on success and 1 on failure, after printing the reason to stderr.
bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// A failed open needs no test of its own: writing to such a stream does nothing, and the stream
// then converts to false.
bool WriteBytes(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// A stray file in maps/ is most likely a map meant to be used; say so rather than ignore it.
void CheckMapFolder(const std::filesystem::path& dir, int maps, std::vector<std::string>& errors) {
    std::set<std::string> expected, found;
    for (int n = 1; n <= maps; ++n) expected.insert(levels::MapFileName(n).substr(5));
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) found.insert(entry.path().filename().string());
    for (const std::string& name : found)
        if (!expected.count(name))
            errors.push_back("maps/" + name + ": not one of the maps 01.txt to " +
                             levels::MapFileName(maps).substr(5));
}

// Reads maps 01 to `maps` (a pack's, 0: as many as follow each other from 01) and levels.txt.
levels::SourceTexts ReadSources(const std::filesystem::path& root, int maps,
                                std::vector<std::string>& errors) {
    levels::SourceTexts sources;
    const bool counted = maps > 0;
    for (int n = 1; n <= (counted ? maps : levels::kMapCount); ++n) {
        std::string text;
        if (!ReadText(root / levels::MapFileName(n), text)) {
            if (!counted) break;
            errors.push_back(levels::MapFileName(n) + ": cannot read");
        }
        sources.maps.push_back(text);
    }
    CheckMapFolder(root / "maps", std::max<int>(1, static_cast<int>(sources.maps.size())), errors);
    if (!ReadText(root / "levels.txt", sources.levels)) errors.push_back("levels.txt: cannot read");
    return sources;
}

// Named from the sources folder, so editors can jump to the line.
int Report(const std::filesystem::path& root, const std::vector<std::string>& errors) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s/%s\n", root.string().c_str(), e.c_str());
    return errors.empty() ? 0 : 1;
}

bool WriteLevelFiles(const levels::LevelSet& set, const std::filesystem::path& dir) {
    std::vector<std::uint8_t> fields;
    for (const levels::FieldMap& map : set.maps) {
        auto record = levels::EncodeFieldMap(map);
        fields.insert(fields.end(), record.begin(), record.end());
    }
    std::string game = levels::GameDatText(set.levels);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!WriteBytes(dir / quillane::manifest::kFieldsFile, fields.data(), fields.size()) ||
        !WriteBytes(dir / quillane::manifest::kGameFile, game.data(), game.size())) {
        std::fprintf(stderr, "levels: cannot write fields.dat or game.dat in %s\n", dir.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

// Each folder of packs/ is a level pack: its maps, levels.txt and pack.ini go to packs/NAME/ of the
// output, levels checked by the rules every pack keeps.
int ForgePacks(const Options& options) {
    const std::filesystem::path packs = options.sources / "packs";
    std::error_code ec;
    std::set<std::filesystem::path> folders;  // sorted, so the output never hangs on the listing's order
    for (const auto& entry : std::filesystem::directory_iterator(packs, ec))
        if (entry.is_directory()) folders.insert(entry.path());
    int result = 0;
    for (const std::filesystem::path& root : folders) {
        std::vector<std::string> errors;
        levels::SourceTexts sources = ReadSources(root, 0, errors);
        std::string ini;
        if (!ReadText(root / "pack.ini", ini)) errors.push_back("pack.ini: cannot read");
        // The game's own reader judges pack.ini, so the forge never ships one the game would refuse.
        quillane::PackInfo info;
        if (errors.empty()) {
            const std::string fault = quillane::ReadPackIni(ini, info);
            if (!fault.empty()) errors.push_back(fault);
        }
        levels::LevelSet set;
        if (errors.empty()) levels::CompilePack(sources, set, errors);
        if (errors.empty() && !info.pictures.empty() && info.pictures.size() != set.levels.size())
            errors.push_back("pack.ini: Pictures lists " + std::to_string(info.pictures.size()) +
                             " pictures for " + std::to_string(set.levels.size()) + " levels");
        if (Report(root, errors) != 0) {
            result = 1;
            continue;
        }
        const std::filesystem::path out = options.out / "packs" / root.filename();
        if (!WriteLevelFiles(set, out) || !WriteBytes(out / "pack.ini", ini.data(), ini.size())) {
            std::fprintf(stderr, "levels: cannot write the pack %s\n", out.string().c_str());
            result = 1;
        }
    }
    return result;
}

int ForgeLevels(const Options& options) {
    const std::filesystem::path root = options.sources / "levels";
    std::vector<std::string> errors;
    levels::SourceTexts sources = ReadSources(root, levels::kMapCount, errors);
    levels::LevelSet set;
    if (errors.empty()) levels::CompileLevels(sources, set, errors);
    if (Report(root, errors) != 0) return 1;
    if (!WriteLevelFiles(set, options.out)) return 1;
    return ForgePacks(options);
}

}  // namespace forge
