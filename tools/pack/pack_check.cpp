// pack check: each level of a pack against the game's rules, then proven by the autoplayer on headless
// games started up in the game's data folder, one JSON line a level.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "pack_tool.h"
#include "persistence/pack.h"
#include "platform/file_read.h"
#include "playfield/level_rules.h"
#include "playfield/levels.h"
#include "shell/game.h"
#include "shell/json_writer.h"
#include "shell/level_prover.h"

namespace pack_tool {

namespace {

namespace fs = std::filesystem;
using quillane::JsonWriter;

// The level's rule check as a JSON array: each broken rule's words, its cells and their bounds.
std::string RulesJson(const std::vector<quillane::LevelRuleFault>& faults) {
    std::string s = "[";
    for (const quillane::LevelRuleFault& f : faults) {
        if (s.size() > 1) s += ", ";
        s += "{\"rule\": " + JsonWriter::Quote(f.text) + ", \"cells\": " + std::to_string(f.cells.size());
        if (!f.cells.empty()) {
            int32_t left = 86, top = 64, right = 1, bottom = 1;
            for (const auto& [x, y] : f.cells) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            s += ", \"box\": [" + std::to_string(left) + ", " + std::to_string(top) + ", " +
                 std::to_string(right) + ", " + std::to_string(bottom) + "]";
        }
        s += "}";
    }
    return s + "]";
}

// The picture a level of the pack shows: pack.ini's, or the shipped order's.
int32_t PictureOf(const quillane::PackInfo& info, int32_t level) {
    const size_t i = static_cast<size_t>(level - 1);
    if (i < info.pictures.size()) return info.pictures[i];
    return (level - 1) % quillane::manifest::kPictureCount + 1;
}

}  // namespace

int Check(const CheckOptions& o) {
    std::error_code ec;
    const std::string folder = fs::absolute(o.pack, ec).string();
    // The proofs' games read the game's own data from the current folder, as the game does.
    fs::current_path(o.data, ec);
    if (ec) {
        std::fprintf(stderr, "pack: the game's data folder %s cannot be entered\n", o.data.c_str());
        return 2;
    }
    std::unique_ptr<quillane::AutoplayRun> probe;
    try {
        probe = std::make_unique<quillane::AutoplayRun>();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "pack: %s (%s)\n", e.what(), o.data.c_str());
        return 2;
    }
    const quillane::Game& game = probe->game();

    quillane::PackInfo info;
    std::string ini;
    if (platform::ReadFileCapped((fs::path(folder) / quillane::manifest::kPackFile).string(),
                                 quillane::kMaxPackIniBytes, ini) == platform::ReadResult::Ok) {
        const std::string fault = quillane::ReadPackIni(ini, info);
        if (!fault.empty()) {
            std::fprintf(stderr, "pack: %s/pack.ini: %s\n", folder.c_str(), fault.c_str());
            return 2;
        }
    }
    auto pack = std::make_unique<quillane::PlayfieldState>();
    // The rules are reported level by level below, so the read leaves them out.
    const std::string fault = quillane::ReadPackLevels(folder, *pack, game, false);
    if (pack->LevelCount == 0) {
        std::fprintf(stderr, "pack: %s: %s\n", folder.c_str(), fault.c_str());
        return 2;
    }

    int status = 0;
    for (int32_t level = o.first; level <= std::min(o.last, pack->LevelCount); ++level) {
        std::string line = "{\"level\": " + std::to_string(level);
        const std::string unplayable = quillane::LevelFault(*pack, game, level);
        if (!unplayable.empty()) {
            std::printf("%s, \"fault\": %s}\n", line.c_str(), JsonWriter::Quote(unplayable).c_str());
            std::fflush(stdout);
            status = 1;
            continue;
        }
        const quillane::LevelDef& def = pack->LevelDefs[static_cast<size_t>(level - 1)];
        const quillane::FieldMap& map = pack->FieldMaps[static_cast<size_t>(def.FieldNo - 1)];
        const std::vector<quillane::LevelRuleFault> faults = quillane::CheckLevelRules(map, def);
        if (!faults.empty()) status = 1;
        line += ", \"rules\": " + RulesJson(faults);

        quillane::HeadlessLevelProof proof(level);
        proof.Start(map, def, PictureOf(info, level), o.seeds);
        while (proof.SeedsDone() < proof.Seeds() && proof.Fault().empty()) proof.Step(1 << 20);
        if (!proof.Fault().empty()) {
            std::fprintf(stderr, "pack: level %d: %s\n", level, proof.Fault().c_str());
            return 2;
        }
        // No seeds asked: the rules alone.
        const quillane::ProofFigures f = proof.Figures();
        if (o.seeds > 0)
            line += ", \"seeds\": " + std::to_string(f.seeds) + ", \"won\": " + std::to_string(f.won) +
                    ", \"frames_median\": " +
                    (f.won > 0 ? std::to_string(f.median_frames) : std::string("null")) +
                    ", \"lives_lost\": " + std::to_string(f.lives_lost);
        std::printf("%s}\n", line.c_str());
        std::fflush(stdout);
    }
    return status;
}

}  // namespace pack_tool
