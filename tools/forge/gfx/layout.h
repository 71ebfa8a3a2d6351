// Where the game looks for its artwork and how it cuts it: file names, frame grids, frame sizes, and the
// rectangles of characters.bmp. The artwork is drawn to fit these numbers.
#pragma once

#include <array>
#include <string>

#include "manifest/screen.h"
#include "manifest/sprites.h"

namespace forge::layout {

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

// The sheets in the game's order, with the file and frame grid the game expects, and the frame size
// the art is drawn at (the game takes the size from the bitmap, so the forge alone decides it).
using Sheet = quillane::manifest::Sheet;
using enum quillane::manifest::Sheet;

struct SpriteSheet {
    std::string file;  // relative to the game folder
    int columns, rows;
    int frameWidth, frameHeight;
};

struct FrameSize {
    int width, height;
};
inline constexpr std::array<FrameSize, kSheetCount> kFrameSizes = {{
    {kBonusSize, kBonusSize},  // the ten bonuses
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kBonusSize, kBonusSize},
    {kHeroSize, kHeroSize},  // train and its death
    {kHeroSize, kHeroSize},
    {kMonsterSize, kMonsterSize},  // kinds 1 to 6, then the runner
    {kMonsterSize, kMonsterSize},
    {kMonsterSize, kMonsterSize},
    {kMonsterSize, kMonsterSize},
    {kMonsterSize, kMonsterSize},
    {kMonsterSize, kMonsterSize},
    {kRunnerSize, kRunnerSize},
    {kBulletSize, kBulletSize},  // monster and train bullets
    {kBulletSize, kBulletSize},
    {kSparkSize, kSparkSize},  // the effects
    {kSmokeSize, kSmokeSize},
    {kRevealSize, kRevealSize},
    {kBulletSize, kBulletSize},
    {kTrackBurstSize, kTrackBurstSize},
    {kGlowSize, kGlowSize},
    {kStarWidth, kStarHeight},
    {quillane::manifest::kTutorialPanel.right, quillane::manifest::kTutorialPanel.bottom},
}};

inline const std::array<SpriteSheet, kSheetCount> kSheets = [] {
    std::array<SpriteSheet, kSheetCount> sheets;
    for (int i = 0; i < kSheetCount; ++i) {
        const quillane::manifest::SheetDef& def = quillane::manifest::kSheets[i];
        sheets[i] = {quillane::manifest::OnDisk(def.file), def.columns, def.rows, kFrameSizes[i].width,
                     kFrameSizes[i].height};
    }
    return sheets;
}();

// Rows of the train's and the runner's pictures, by direction.
enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

struct Rect {
    int left, top, right, bottom;  // right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

constexpr Rect FromArea(quillane::manifest::Area a) {
    return {a.left, a.top, a.right, a.bottom};
}

// characters.bmp (white is transparent).
using Strip = quillane::manifest::StripDef;
inline constexpr const auto& kStrips = quillane::manifest::kStrips;
inline constexpr Rect kPausedPanel = FromArea(quillane::manifest::kPausedPanel);
inline constexpr Rect kGameOverPanel = FromArea(quillane::manifest::kGameOverPanel);
inline constexpr Rect kQuitPanel = FromArea(quillane::manifest::kQuitPanel);
inline constexpr Rect kPasswordPanel = FromArea(quillane::manifest::kPasswordPanel);
inline constexpr Rect kBar{155, 0, 333, 18};
inline constexpr Rect kBarSelected{155, 21, 333, 39};
inline constexpr Rect kStep{283, 43, 299, 61};
inline constexpr Rect kStepSelected{300, 43, 316, 61};
inline constexpr int kCharactersWidth = 336;
inline constexpr int kCharactersHeight = 540;

// The game screen.
inline constexpr int kFieldX = quillane::manifest::kFieldOriginX, kFieldY = quillane::manifest::kFieldOriginY;
inline constexpr Rect kField{kFieldX, kFieldY, kFieldX + quillane::manifest::kFieldWidth,
                             kFieldY + quillane::manifest::kFieldHeight};
using quillane::manifest::kLevelX, quillane::manifest::kLivesX, quillane::manifest::kPanelTextY,
    quillane::manifest::kScoreX;
using quillane::manifest::kMessageWellLeft, quillane::manifest::kMessageWellRight,
    quillane::manifest::kMessageX, quillane::manifest::kMessageY, quillane::manifest::kWellMargin;
using quillane::manifest::kProgressWidth, quillane::manifest::kProgressX, quillane::manifest::kProgressY;
inline constexpr int kPasswordTextY = 305;
inline constexpr int kTileSize = quillane::manifest::kGroundTileSize;
inline constexpr int kTileCount = quillane::manifest::kGroundTileCount;

// The program's icon: the window's (Data/icon.bmp) and the desktop's sizes (icons/hicolor/NxN/apps).
inline constexpr int kWindowIconSize = quillane::manifest::kIconSize;
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

// Where the help screen stands its sprites (screen pixels).
inline constexpr int kHelpMonsterY = quillane::manifest::kHelpMonsterY + kFieldY;
inline constexpr int HelpMonsterX(int kind) {
    return quillane::manifest::HelpMonsterX(kind) + kFieldX;
}
struct HelpBonus {
    int kind, x, y;
};
inline constexpr std::array<HelpBonus, quillane::manifest::kHelpBonuses.size()> kHelpBonuses = [] {
    std::array<HelpBonus, quillane::manifest::kHelpBonuses.size()> bonuses{};
    for (size_t i = 0; i < bonuses.size(); ++i) {
        const quillane::manifest::HelpBonus& b = quillane::manifest::kHelpBonuses[i];
        bonuses[i] = {b.kind, b.x + kFieldX, b.y + kFieldY};
    }
    return bonuses;
}();

}  // namespace forge::layout
