// Encoders of the game's two level files: fields.dat records and game.dat text blocks.
#include "levels/level_set.h"

namespace forge::levels {

// Ten groups of 60 bytes hold columns 3..82 eight to a byte (bit 0 the leftmost); bytes 600..659 hold
// columns 83 and 84 in bits 0 and 1. A set bit is open ground.
std::array<std::uint8_t, kFieldRecordSize> EncodeFieldMap(const FieldMap& map) {
    std::array<std::uint8_t, kFieldRecordSize> record{};
    for (int r = 0; r < kMapRows; ++r) {
        int y = r + kMapTop;
        for (int g = 0; g < 10; ++g)
            for (int b = 0; b < 8; ++b)
                if (map.Open(g * 8 + b + kMapLeft, y))
                    record[g * 60 + r] |= static_cast<std::uint8_t>(1u << b);
        if (map.Open(83, y)) record[600 + r] |= 1;
        if (map.Open(84, y)) record[600 + r] |= 2;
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

}  // namespace forge::levels
