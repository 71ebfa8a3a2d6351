// A pack's files from the editor's model and back: fields.dat, game.dat and pack.ini.
#include "frontend/editor_pack.h"

#include <memory>

#include "manifest/kinds.h"
#include "manifest/sprites.h"
#include "persistence/pack.h"
#include "playfield/levels.h"
#include "playfield/playfield_state.h"

namespace quillane {

namespace {

// Turns the editor's pack into the contents of its three files and builds a pack back from them.
// Writing lays the maps end to end, gives each level a text block and leaves pack.ini to
// WritePackIni. Reading fills scratch tables first, then passes the levels through LevelFaultOf in
// order and stops at the first fault. The pack reaches the caller only when all of it has been
// accepted.
std::string LevelFaultOf(size_t level, const LevelDef& def, size_t maps) {
    const std::string at = "level " + std::to_string(level + 1) + ": ";
    // Map numbers count from 1. The first test is needed for 0, which would pass the second.
    if (def.FieldNo < 1 || static_cast<size_t>(def.FieldNo) > maps)
        return at + "it names map " + std::to_string(def.FieldNo) + " of " + std::to_string(maps);
    if (def.BackgroundTile < 1 || def.BackgroundTile > manifest::kGroundTileCount)
        return at + "ground tile " + std::to_string(def.BackgroundTile) + " is not one of 1 to " +
               std::to_string(manifest::kGroundTileCount);
    for (int32_t i = 0; i < EnemyCount(def); ++i) {
        const MonsterStart& m = def.MonsterStarts[static_cast<size_t>(i)];
        if (!manifest::kKindTables.Enemy(m.Kind))
            return at + "enemy " + std::to_string(i + 1) + " is of no kind the game knows";
        const int32_t size = EnemySize(m.Kind);
        // The whole enemy must lie in the 688 by 512 field: one of size 32 may start at X 656 and
        // Y 480 at most.
        if (m.X < 0 || m.Y < 0 || m.X > 688 - size || m.Y > 512 - size)
            return at + "enemy " + std::to_string(i + 1) + " starts outside the field";
    }
    return "";
}

}  // namespace

PackFiles PackFilesOf(const EditedPack& pack) {
    PackFiles files;
    for (const FieldMap& map : pack.maps) files.fields.append(map.begin(), map.end());
    for (size_t i = 0; i < pack.levels.size(); ++i) {
        const LevelDef& def = pack.levels[i];
        files.game += "# Level " + std::to_string(i + 1) + "\r\n";
        // Level 3 on map 2 with ground tile 5 and one enemy of kind 4 at 100, 200 gives the lines
        // "# Level 3", "2 5", "4 100 200" and a blank one.
        files.game += std::to_string(def.FieldNo) + " " + std::to_string(def.BackgroundTile) + "\r\n";
        for (int32_t m = 0; m < EnemyCount(def); ++m) {
            const MonsterStart& s = def.MonsterStarts[static_cast<size_t>(m)];
            files.game +=
                std::to_string(s.Kind) + " " + std::to_string(s.X) + " " + std::to_string(s.Y) + "\r\n";
        }
        files.game += "\r\n";
    }
    PackInfo info;
    info.ini_text = pack.ini_text;
    info.name = pack.name;
    info.author = pack.author;
    info.description = pack.description;
    info.pictures = pack.pictures;
    // Levels never proven have 0 seeds and get no entry. The list counts from 0 and the entries
    // from 1.
    for (size_t i = 0; i < pack.proofs.size(); ++i)
        if (pack.proofs[i].seeds > 0) info.proofs[static_cast<int32_t>(i) + 1] = pack.proofs[i];
    files.ini = WritePackIni(info);
    return files;
}

bool EditedPackOfFiles(const PackFiles& files, const std::string& folder_name, EditedPack& out,
                       std::string& error) {
    // The readers fill a PlayfieldState, so the pack gets one of its own and the running game's
    // tables stay as they are.
    auto tables = std::make_unique<PlayfieldState>();
    ReadFieldMaps(*tables, files.fields);
    ReadGameDat(*tables, files.game);
    EditedPack pack;
    pack.maps.assign(tables->FieldMaps.begin(), tables->FieldMaps.begin() + tables->FieldMapCount);
    size_t count = 0;
    // This finds the highest defined level, not how many there are: with levels 1, 2 and 4 defined
    // count is 4, and the loop below then reports level 3 as missing.
    for (size_t i = 0; i < tables->LevelDefined.size(); ++i)
        if (tables->LevelDefined[i]) count = i + 1;
    if (count == 0) {
        error = "game.dat defines no level";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!tables->LevelDefined[i]) {
            error = "level " + std::to_string(i + 1) + " is missing from game.dat";
            return false;
        }
        error = LevelFaultOf(i, tables->LevelDefs[i], pack.maps.size());
        if (!error.empty()) return false;
        pack.levels.push_back(tables->LevelDefs[i]);
    }
    // A pack without pack.ini (one put together by hand) is named after its folder.
    PackInfo info;
    if (files.ini.empty()) {
        info.name = folder_name;
    } else if (error = ReadPackIni(files.ini, info); !error.empty()) {
        return false;
    }
    pack.name = info.name;
    pack.author = info.author;
    pack.description = info.description;
    pack.ini_text = info.ini_text;
    // Pictures and proofs get exactly one entry a level, so one index serves all three lists. With
    // 5 levels and 3 pictures listed, levels 4 and 5 take the shipped ones.
    for (size_t i = 0; i < count; ++i) {
        const int32_t level = static_cast<int32_t>(i) + 1;
        pack.pictures.push_back(i < info.pictures.size() ? info.pictures[i] : ShippedPicture(level));
        const auto proof = info.proofs.find(level);
        pack.proofs.push_back(proof != info.proofs.end() ? proof->second : ProofFigures{});
    }
    // Nothing is handed over before this point, so a refused pack leaves the caller's own
    // unchanged.
    out = std::move(pack);
    return true;
}

}  // namespace quillane
