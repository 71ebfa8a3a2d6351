// The level files: fields.dat, 20 records of 660 bytes each holding one field map, and game.dat, the
// text blocks of the 50 levels.
#pragma once

#include <cstdint>

namespace quillane::manifest {

inline constexpr const char* kFieldsFile = "fields.dat";
inline constexpr const char* kGameFile = "game.dat";
inline constexpr int32_t kLevelCount = 50;
inline constexpr int32_t kFieldMapCount = 20;
inline constexpr int32_t kFieldMapBytes = 660;
inline constexpr int32_t kMonsterSlots = 10;  // monster lines a level block may hold
inline constexpr int32_t kPictureCount = 21;  // the shipped pictures a level can show, 1..21

// A level pack: a folder holding the two level files and pack.ini, found in the packs folder of the
// user's folder or of the data folder. The data folder's own two files are the shipped pack.
inline constexpr const char* kPackFile = "pack.ini";
inline constexpr const char* kPacksFolder = "packs";
inline constexpr const char* kShippedPackName = "Quillane";

// A field map covers cells x 3..84, y 3..62 (from 1); the frame of cells around it is claimed.
inline constexpr int32_t kMapLeft = 3, kMapRight = 84, kMapTop = 3, kMapBottom = 62;

// Where a map cell's bit lies in its record: ten groups of 60 bytes hold columns 3..82 eight to a
// byte (bit 0 the leftmost), bytes 600..659 columns 83 and 84 in bits 0 and 1. A set bit is open.
struct MapBit {
    int32_t byte, bit;
};
constexpr MapBit FieldMapBitOf(int32_t x, int32_t y) {
    const int32_t r = y - kMapTop;
    if (x <= 82) return {(x - kMapLeft) / 8 * 60 + r, (x - kMapLeft) % 8};
    return {600 + r, x - 83};
}

// game.dat: a block is a '#' title line, "FieldNo BackgroundTile", then one "Kind X Y" line per
// monster (field pixels of its top-left corner); an empty line parts the blocks, lines end in CR LF.
inline constexpr char kLevelBlockMark = '#';

}  // namespace quillane::manifest
