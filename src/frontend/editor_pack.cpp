// A pack's files from the editor's model and back: fields.dat, game.dat and pack.ini.
#include "frontend/editor_pack.h"

#include <memory>
#include <sstream>

#include "manifest/kinds.h"
#include "manifest/sprites.h"
#include "persistence/ini_file.h"
#include "playfield/levels.h"

namespace quillane {

namespace {

constexpr const char* kPackSection = "Pack";

std::string LevelSection(size_t level) {
    return "Level " + std::to_string(level + 1);
}

std::string ProofText(const PackProof& p) {
    return std::to_string(p.won) + " " + std::to_string(p.seeds) + " " + std::to_string(p.median_frames) +
           " " + std::to_string(p.lives_lost);
}

// "won seeds median lives"; seeds 0 for anything else.
PackProof ParseProof(const std::string& text) {
    std::istringstream in(text);
    PackProof p;
    if (!(in >> p.won >> p.seeds >> p.median_frames >> p.lives_lost) || p.seeds <= 0 || p.won < 0 ||
        p.won > p.seeds)
        return PackProof{};
    return p;
}

std::string LevelFaultOf(size_t level, const LevelDef& def, size_t maps) {
    const std::string at = "level " + std::to_string(level + 1) + ": ";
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
        if (m.X < 0 || m.Y < 0 || m.X > 688 - size || m.Y > 512 - size)
            return at + "enemy " + std::to_string(i + 1) + " starts outside the field";
    }
    return "";
}

}  // namespace

PackFiles WritePackFiles(const EditedPack& pack) {
    PackFiles files;
    for (const FieldMap& map : pack.maps) files.fields.append(map.begin(), map.end());
    for (size_t i = 0; i < pack.levels.size(); ++i) {
        const LevelDef& def = pack.levels[i];
        files.game += "# Level " + std::to_string(i + 1) + "\r\n";
        files.game += std::to_string(def.FieldNo) + " " + std::to_string(def.BackgroundTile) + "\r\n";
        for (int32_t m = 0; m < EnemyCount(def); ++m) {
            const MonsterStart& s = def.MonsterStarts[static_cast<size_t>(m)];
            files.game +=
                std::to_string(s.Kind) + " " + std::to_string(s.X) + " " + std::to_string(s.Y) + "\r\n";
        }
        files.game += "\r\n";
    }
    IniFile ini;
    ini.SetString(kPackSection, "Name", pack.name);
    ini.SetString(kPackSection, "Author", pack.author);
    ini.SetString(kPackSection, "Description", pack.description);
    std::string pictures;
    for (int32_t p : pack.pictures) pictures += (pictures.empty() ? "" : " ") + std::to_string(p);
    ini.SetString(kPackSection, "Pictures", pictures);
    for (size_t i = 0; i < pack.proofs.size(); ++i)
        if (pack.proofs[i].seeds > 0) ini.SetString(LevelSection(i), "Proof", ProofText(pack.proofs[i]));
    files.ini = ini.Serialize();
    return files;
}

bool ReadPackFiles(const PackFiles& files, const std::string& folder_name, EditedPack& out,
                   std::string& error) {
    auto tables = std::make_unique<PlayfieldState>();
    ReadFieldMaps(*tables, files.fields);
    ReadGameDat(*tables, files.game);
    EditedPack pack;
    pack.maps.assign(tables->FieldMaps.begin(), tables->FieldMaps.begin() + tables->FieldMapCount);
    size_t count = 0;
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
    IniFile ini;
    ini.Parse(files.ini);
    pack.name = ini.GetString(kPackSection, "Name", folder_name);
    pack.author = ini.GetString(kPackSection, "Author", "");
    pack.description = ini.GetString(kPackSection, "Description", "");
    std::istringstream pictures(ini.GetString(kPackSection, "Pictures", ""));
    for (size_t i = 0; i < count; ++i) {
        int32_t p = 0;
        if (!(pictures >> p)) p = ShippedPicture(static_cast<int32_t>(i) + 1);
        if (p < 1 || p > kPictureCount) {
            error = "pack.ini: level " + std::to_string(i + 1) + " names picture " + std::to_string(p) +
                    ", not one of 1 to " + std::to_string(kPictureCount);
            return false;
        }
        pack.pictures.push_back(p);
        pack.proofs.push_back(ParseProof(ini.GetString(LevelSection(i), "Proof", "")));
    }
    out = std::move(pack);
    return true;
}

}  // namespace quillane
