// Encoders of the game's two level files, fields.dat records and game.dat text blocks, and the way
// back from them to the sources.
#include "levels/level_set.h"

namespace forge::levels {

// A set bit is open ground; the manifest says where each cell's bit lies.
std::array<std::uint8_t, kFieldRecordSize> EncodeFieldMap(const FieldMap& map) {
    std::array<std::uint8_t, kFieldRecordSize> record{};
    for (int x = kMapLeft; x <= kMapRight; ++x)
        for (int y = kMapTop; y <= kMapBottom; ++y)
            if (map.Open(x, y)) {
                const quillane::manifest::MapBit at = quillane::manifest::FieldMapBitOf(x, y);
                record[at.byte] |= static_cast<std::uint8_t>(1u << at.bit);
            }
    return record;
}

// A block is a '#' title line, "FieldNo BackgroundTile", one "Kind X Y" line per monster; an empty
// line parts the blocks. Lines end in CR LF.
std::string GameDatText(const std::vector<LevelDef>& levels) {
    std::string text;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelDef& level = levels[i];
        if (i > 0) text += "\r\n";
        text += "# Level " + std::to_string(level.number) + ": " + level.title + "\r\n";
        text += std::to_string(level.field) + " " + std::to_string(level.tile) + "\r\n";
        for (const MonsterStart& m : level.monsters)
            text += std::to_string(m.kind) + " " + std::to_string(m.x) + " " + std::to_string(m.y) + "\r\n";
    }
    return text;
}

FieldMap DecodeFieldMap(const std::array<std::uint8_t, kFieldRecordSize>& record) {
    FieldMap map;
    for (int x = kMapLeft; x <= kMapRight; ++x)
        for (int y = kMapTop; y <= kMapBottom; ++y) {
            const quillane::manifest::MapBit at = quillane::manifest::FieldMapBitOf(x, y);
            map.SetOpen(x, y, (record[at.byte] >> at.bit) & 1);
        }
    return map;
}

std::string MapText(const FieldMap& map) {
    std::string text;
    for (int y = kMapTop; y <= kMapBottom; ++y) {
        for (int x = kMapLeft; x <= kMapRight; ++x) text += map.Open(x, y) ? '.' : '#';
        text += '\n';
    }
    return text;
}

std::string LevelListText(const std::vector<LevelDef>& levels) {
    std::string text;
    for (const LevelDef& level : levels) {
        if (!text.empty()) text += '\n';
        text += "level " + std::to_string(level.number) + ": " + level.title + "\n";
        text += "map " + std::to_string(level.field) + "\ntile " + std::to_string(level.tile) + "\n";
        for (const MonsterStart& m : level.monsters) {
            const bool cell = m.x >= 0 && m.y >= 0 && m.x % 8 == 0 && m.y % 8 == 0;
            const int x = cell ? m.x / 8 + 1 : m.x, y = cell ? m.y / 8 + 1 : m.y;
            text += std::string(KindName(m.kind)) + (cell ? " cell " : " pixel ") + std::to_string(x) + " " +
                    std::to_string(y) + "\n";
        }
    }
    return text;
}

}  // namespace forge::levels
