// Where the game looks for its artwork and how it cuts it: file names, frame grids, frame sizes, and the
// rectangles of characters.bmp. The artwork is drawn to fit these numbers.
#pragma once

#include <array>

namespace forge::layout {

struct SpriteSheet {
    const char* file;  // relative to the game folder
    int columns, rows;
    int frameWidth, frameHeight;
};

// Frame sizes follow from how the game places each picture:
// - the train is drawn centred on its cell (X = 8c - W div 2 - 4), a little larger than two cells;
// - the glow's X is Hero.X + (W - Hero.W) div 2 - 9, which centres it best when W = Hero.W + 9;
// - a rebound spark's corner is 13 pixels up and left of the contact point, so 26 x 26 centres it there;
// - train bullets start centred on the train and bullet bursts at the bullet's corner, so the bullets
//   and their burst share one size;
// - a track burst's corner lies half its size up and left of the cell's lower right corner, so its art
//   is drawn 4 pixels up and left of the frame's centre, over the cell's centre.
inline constexpr int kHeroSize = 22;
inline constexpr int kMonsterSize = 24;  // kinds 1 to 6
inline constexpr int kRunnerSize = 16;   // kind 7
inline constexpr int kBonusSize = 28;
inline constexpr int kBulletSize = 16;
inline constexpr int kSparkSize = 26;
inline constexpr int kSmokeSize = 10;
inline constexpr int kRevealSize = 12;
inline constexpr int kTrackBurstSize = 32;
inline constexpr int kGlowSize = kHeroSize + 9;
inline constexpr int kLargeGlyphHeight = 36;  // fonts 0 and 1: fits the menu's 40-pixel rows
inline constexpr int kStarWidth = 34;
inline constexpr int kStarHeight = kLargeGlyphHeight;  // stands level with the item it points at

enum Sheet {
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
    kMonster1,
    kMonster2,
    kMonster3,
    kMonster4,
    kMonster5,
    kMonster6,
    kMonster7,
    kBulletMonster,
    kBulletHero,
    kSimple,
    kSmoke,
    kReveal,
    kBurstBullet,
    kBurstTrack,
    kHeroBright,
    kStar,
    kTutorial,
    kSheetCount
};

inline constexpr std::array<SpriteSheet, kSheetCount> kSheets = {{
    {"Data/Bonuses/scores.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/life.bmp", 12, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/fasthero.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/FastMonsters.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/Slow.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/Bullet.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/Question.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/Death.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/Freezing.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Bonuses/Bomb.bmp", 11, 1, kBonusSize, kBonusSize},
    {"Data/Hero/Hero.bmp", 4, 4, kHeroSize, kHeroSize},
    {"Data/Hero/Death.bmp", 11, 1, kHeroSize, kHeroSize},
    {"Data/Monsters/monster1.bmp", 11, 1, kMonsterSize, kMonsterSize},
    {"Data/Monsters/monster2.bmp", 11, 1, kMonsterSize, kMonsterSize},
    {"Data/Monsters/monster3.bmp", 10, 1, kMonsterSize, kMonsterSize},
    {"Data/Monsters/monster4.bmp", 11, 1, kMonsterSize, kMonsterSize},
    {"Data/Monsters/monster5.bmp", 11, 1, kMonsterSize, kMonsterSize},
    {"Data/Monsters/monster6.bmp", 10, 1, kMonsterSize, kMonsterSize},
    {"Data/Monsters/monster7.bmp", 11, 4, kRunnerSize, kRunnerSize},
    {"Data/Guns/bulletmon.bmp", 8, 1, kBulletSize, kBulletSize},
    {"Data/Guns/bullethero.bmp", 11, 4, kBulletSize, kBulletSize},
    {"Data/Effects/simple.bmp", 7, 1, kSparkSize, kSparkSize},
    {"Data/Effects/smoke.bmp", 5, 1, kSmokeSize, kSmokeSize},
    {"Data/Effects/reveal.bmp", 9, 1, kRevealSize, kRevealSize},
    {"Data/Effects/burstbullet.bmp", 16, 1, kBulletSize, kBulletSize},
    {"Data/Effects/bursttrack.bmp", 16, 1, kTrackBurstSize, kTrackBurstSize},
    {"Data/Effects/herobright.bmp", 16, 1, kGlowSize, kGlowSize},
    {"Data/Menu/star.bmp", 8, 2, kStarWidth, kStarHeight},
    {"Data/Game/tutorial.bmp", 1, 1, 492, 204},
}};

// Rows of the train's and the runner's pictures, by direction.
enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

struct Rect {
    int left, top, right, bottom;  // right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct Strip {
    int x, y, frameWidth, frameHeight, frames;
};

// characters.bmp (white is transparent).
inline constexpr std::array<Strip, 8> kStrips = {{
    {93, 1, 48, 48, 1},   // 1: emblem (unused by the game)
    {26, 38, 8, 8, 3},    // 2: track laid left or right
    {0, 66, 32, 32, 4},   // 3: inside the quit panel (unused)
    {0, 38, 8, 8, 3},     // 4: track laid up or down
    {0, 47, 8, 8, 3},     // 5: burning track
    {0, 30, 8, 8, 4},     // 6: exploding track
    {0, 111, 25, 40, 8},  // 7: inside the quit panel (unused)
    {26, 47, 8, 8, 3},    // 8: charred track (unused)
}};
inline constexpr Rect kPausedPanel{0, 176, 274, 287};
inline constexpr Rect kGameOverPanel{0, 404, 309, 535};
inline constexpr Rect kQuitPanel{0, 56, 274, 171};
inline constexpr Rect kPasswordPanel{0, 288, 274, 404};
inline constexpr Rect kBar{155, 0, 333, 18};
inline constexpr Rect kBarSelected{155, 21, 333, 39};
inline constexpr Rect kStep{283, 43, 299, 61};
inline constexpr Rect kStepSelected{300, 43, 316, 61};
inline constexpr int kCharactersWidth = 336;
inline constexpr int kCharactersHeight = 540;

// The game screen.
inline constexpr Rect kField{56, 44, 744, 556};
inline constexpr int kScoreX = 178, kLevelX = 474, kLivesX = 679, kPanelTextY = 16;
inline constexpr int kProgressX = 641, kProgressWidth = 46, kProgressY = 569;
inline constexpr int kMessageX = 106, kMessageY = 570;
inline constexpr int kPasswordTextY = 305;
inline constexpr int kTileSize = 80, kTileCount = 12;

// The program's icon: the window's (Data/icon.bmp) and the desktop's sizes (icons/hicolor/NxN/apps).
inline constexpr int kWindowIconSize = 64;
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

// Where the help screen stands its sprites (screen pixels: field position + (56, 44)).
inline constexpr int kHelpMonsterY = 230 + 44;
inline constexpr int HelpMonsterX(int kind) {
    return 80 * kind + 20 + 56;
}
struct HelpBonus {
    int kind, x, y;
};
// Every bonus kind, five to a row: the good ones above, the mixed and the bad below.
inline constexpr std::array<HelpBonus, 10> kHelpBonuses = {{
    {0, -18 + 56, 309 + 44},
    {1, 130 + 56, 309 + 44},
    {2, 278 + 56, 309 + 44},
    {5, 426 + 56, 309 + 44},
    {8, 574 + 56, 309 + 44},
    {4, -18 + 56, 351 + 44},
    {6, 130 + 56, 351 + 44},
    {3, 278 + 56, 351 + 44},
    {7, 426 + 56, 351 + 44},
    {9, 574 + 56, 351 + 44},
}};

}  // namespace forge::layout
