// The level family: reads content/levels, checks it, writes fields.dat and game.dat.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "forge.h"
#include "levels/level_set.h"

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
void CheckMapFolder(const std::filesystem::path& dir, std::vector<std::string>& errors) {
    std::set<std::string> expected, found;
    // MapFileName gives "maps/07.txt"; dropping the first five characters leaves the bare name
    // that the folder listing gives.
    for (int n = 1; n <= levels::kMapCount; ++n) expected.insert(levels::MapFileName(n).substr(5));
    // With an error code the iterator does not throw on a folder that cannot be opened; the loop
    // is then empty, and ForgeLevels reports the unreadable maps by itself.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) found.insert(entry.path().filename().string());
    for (const std::string& name : found)
        if (!expected.count(name))
            errors.push_back("maps/" + name + ": not one of the maps 01.txt to 20.txt");
}

}  // namespace

int ForgeLevels(const Options& options) {
    const std::filesystem::path root = options.sources / "levels";
    std::vector<std::string> errors;
    levels::SourceTexts sources;
    for (int n = 1; n <= levels::kMapCount; ++n) {
        std::string text;
        if (!ReadText(root / levels::MapFileName(n), text))
            errors.push_back(levels::MapFileName(n) + ": cannot read");
        // Pushed even when the read failed, so that maps[i] stays the text of map i + 1.
        sources.maps.push_back(text);
    }
    CheckMapFolder(root / "maps", errors);
    if (!ReadText(root / "levels.txt", sources.levels)) errors.push_back("levels.txt: cannot read");

    levels::LevelSet set;
    // Compiling is skipped after a read error, as empty texts would only add follow-on messages.
    // The returned flag is not needed, because errors was empty before the call and holds each
    // fault after it.
    if (errors.empty()) levels::CompileLevels(sources, set, errors);
    if (!errors.empty()) {
        // Named from the sources folder, so editors can jump to the line.
        for (const std::string& e : errors) std::fprintf(stderr, "%s/%s\n", root.string().c_str(), e.c_str());
        return 1;
    }

    // The records lie back to back in map order, so map n starts at byte (n - 1) *
    // kFieldRecordSize.
    std::vector<std::uint8_t> fields;
    for (const levels::FieldMap& map : set.maps) {
        auto record = levels::EncodeFieldMap(map);
        fields.insert(fields.end(), record.begin(), record.end());
    }
    std::string game = levels::GameDatText(set.levels);
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the writes below fail and
    // report it.
    std::filesystem::create_directories(options.out, ec);
    if (!WriteBytes(options.out / quillane::manifest::kFieldsFile, fields.data(), fields.size()) ||
        !WriteBytes(options.out / quillane::manifest::kGameFile, game.data(), game.size())) {
        std::fprintf(stderr, "levels: cannot write fields.dat or game.dat in %s\n",
                     options.out.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace forge
