// The artwork the game loads and the forge draws: the sprite bitmaps with their frame grids, the
// characters strips and panels, the screen bitmaps, and the colours that mark transparent pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "manifest/paths.h"
#include "manifest/screen.h"

namespace quillane::manifest {

// The sprite bitmaps in the order of the game's sprite table (entry numbers 1..29, see SpriteNumber).
enum Sheet : int32_t {
    kScores,
    kLife,
    kFastHero,
    kFastMonsters,
    kSlow,
    kBulletBonus,
    kQuestion,
    kDeathBonus,
    kFreezing,
    kBomb,
    kHero,
    kHeroDeath,
    kMonster1,  // kinds 1..7 follow in order
    kMonster2,
    kMonster3,
    kMonster4,
    kMonster5,
    kMonster6,
    kMonster7,
    kBulletMonster,
    kBulletHero,
    kSimple,  // the effects, kinds 0..5 in order
    kSmoke,
    kReveal,
    kBurstBullet,
    kBurstTrack,
    kHeroBright,
    kStar,
    kTutorial,
    kSheetCount
};

struct SheetDef {
    const char* file;  // relative to the game folder, in the game's own spelling (see OnDisk)
    int32_t columns, rows;
    int32_t delay;  // updates a frame is shown; 0 stands for the default of 10
};

inline constexpr std::array<SheetDef, kSheetCount> kSheets = {{
    {"Data\\Bonuses\\scores.bmp", 11, 1, 7},
    {"Data\\Bonuses\\life.bmp", 12, 1, 7},
    {"Data\\Bonuses\\fasthero.bmp", 11, 1, 7},
    {"Data\\Bonuses\\FastMonsters.bmp", 11, 1, 5},
    {"Data\\Bonuses\\Slow.bmp", 11, 1, 7},
    {"Data\\Bonuses\\Bullet.bmp", 11, 1, 7},
    {"Data\\Bonuses\\Question.bmp", 11, 1, 4},
    {"Data\\Bonuses\\Death.bmp", 11, 1, 6},
    {"Data\\Bonuses\\Freezing.bmp", 11, 1, 7},
    {"Data\\Bonuses\\Bomb.bmp", 11, 1, 7},
    {"Data\\Hero\\Hero.bmp", 4, 4, 0},
    {"Data\\Hero\\Death.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster1.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster2.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster3.bmp", 10, 1, 6},
    {"Data\\Monsters\\monster4.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster5.bmp", 11, 1, 6},
    {"Data\\Monsters\\monster6.bmp", 10, 1, 6},
    {"Data\\Monsters\\monster7.bmp", 11, 4, 6},
    {"Data\\Guns\\bulletmon.bmp", 8, 1, 6},
    {"Data\\Guns\\bullethero.bmp", 11, 4, 6},
    {"Data\\Effects\\simple.bmp", 7, 1, 3},
    {"Data\\Effects\\smoke.bmp", 5, 1, 6},
    {"Data\\Effects\\reveal.bmp", 9, 1, 6},
    {"Data\\Effects\\burstbullet.bmp", 16, 1, 3},
    {"Data\\Effects\\bursttrack.bmp", 16, 1, 3},
    {"Data\\Effects\\herobright.bmp", 16, 1, 8},
    {"Data\\Menu\\star.bmp", 8, 2, 4},
    {"Data\\Game\\tutorial.bmp", 1, 1, 0},
}};

// The game's 1-based entry number of a sheet, and the named runs of the table.
constexpr int32_t SpriteNumber(Sheet sheet) {
    return sheet + 1;
}
constexpr Sheet BonusSheet(int32_t kind) {  // kind 0..9
    return static_cast<Sheet>(kScores + kind);
}
constexpr Sheet MonsterSheet(int32_t kind) {  // kind 1..7
    return static_cast<Sheet>(kMonster1 + kind - 1);
}
constexpr Sheet EffectSheet(int32_t kind) {  // kind 0..5
    return static_cast<Sheet>(kSimple + kind);
}

// The other bitmaps of the game folder.
inline constexpr const char* kFrameFile = "Data\\Game\\gamefield.bmp";
inline constexpr const char* kCharactersFile = "Data\\characters.bmp";
inline constexpr const char* kGroundFile = "Data\\Game\\bg.bmp";
inline constexpr const char* kIntroFile = "Data\\Menu\\intro.bmp";
inline constexpr const char* kMenuFile = "Data\\Menu\\menu.bmp";
inline constexpr const char* kHelpFile = "Data\\Menu\\help.bmp";
inline constexpr const char* kIconFile = "Data\\icon.bmp";  // the window's
inline constexpr int32_t kIconSize = 64;
// The largest bitmaps the forge writes are whole screens at 24 bits a pixel (the frame, the menus, the
// help). A bitmap file past twice that is refused unread, so a huge one costs no more than this.
inline constexpr size_t kMaxBitmapFileBytes = 2 * (54 + size_t{kScreenWidth} * kScreenHeight * 3);
inline constexpr int32_t kGroundTileSize = 80;  // bg.bmp: tiles of 80 x 80 side by side
inline constexpr int32_t kGroundTileCount = 12;

// Colours that mark transparent pixels: magenta in the sprites and the frame, white in
// characters.bmp and the fonts.
struct Rgb8 {
    uint8_t r, g, b;
};
inline constexpr Rgb8 kSpriteKey{255, 0, 255};
inline constexpr Rgb8 kCharactersKey{255, 255, 255};
inline constexpr uint16_t kSpriteKey565 = 0xF81F;  // kSpriteKey in the display's 5-6-5 pixels

// Rectangles of characters.bmp; right and bottom exclusive.
struct Area {
    int32_t left, top, right, bottom;
};

// The animated strips of characters.bmp, numbered from 1 as the track's cell states are.
struct StripDef {
    int32_t x, y, frameWidth, frameHeight, frames;
};
inline constexpr int32_t kStripDelay = 10;
inline constexpr std::array<StripDef, 8> kStrips = {{
    {93, 1, 48, 48, 1},   // 1: emblem (unused by the game)
    {26, 38, 8, 8, 3},    // 2: track laid left or right
    {0, 66, 32, 32, 4},   // 3: inside the quit panel (unused)
    {0, 38, 8, 8, 3},     // 4: track laid up or down
    {0, 47, 8, 8, 3},     // 5: burning track
    {0, 30, 8, 8, 4},     // 6: exploding track
    {0, 111, 25, 40, 8},  // 7: inside the quit panel (unused)
    {26, 47, 8, 8, 3},    // 8: charred track (unused)
}};

// The panels the game screen shows centred over the field.
inline constexpr Area kPausedPanel{0, 176, 274, 287};
inline constexpr Area kGameOverPanel{0, 404, 309, 535};
inline constexpr Area kQuitPanel{0, 56, 274, 171};
inline constexpr Area kPasswordPanel{0, 288, 274, 404};
inline constexpr Area kTutorialPanel{0, 0, 492, 204};  // all of tutorial.bmp

}  // namespace quillane::manifest
