// The key caps the help picture and the tutorial panel show for the actions: the forge draws them with
// the default keys, and the game writes the bound key over one whose action was given another.
#pragma once

#include <array>
#include <cstdint>

namespace quillane::manifest {

struct KeyCapPlace {
    const char* action;  // the action's name in game.ini ("Fire")
    int32_t cx, cy;      // the cap's centre in its picture
    int32_t w, h;
    // A longer key name widens the cap leftwards, its right edge staying, as far as this x; beyond that
    // it grows rightwards when the cap has a word beside it, which then moves right, as far as clear_to.
    int32_t grow_to;
    const char* word;  // the word right of the cap, at word_x; nullptr for none
    int32_t word_x, clear_to;
};

// The help picture's controls row: the four arrows, then Fire, Pause and Back.
inline constexpr int32_t kHelpControlsY = 508, kHelpArrowsX = 92, kArrowStep = 25, kArrowCap = 23;
inline constexpr std::array<KeyCapPlace, 7> kHelpKeyCaps = {{
    {"Up", kHelpArrowsX, kHelpControlsY - 12, kArrowCap, 22, kHelpArrowsX - 11, nullptr, 0, 0},
    {"Left", kHelpArrowsX - kArrowStep, kHelpControlsY + 12, kArrowCap, 22, kHelpArrowsX - kArrowStep - 11,
     nullptr, 0, 0},
    {"Down", kHelpArrowsX, kHelpControlsY + 12, kArrowCap, 22, kHelpArrowsX - 11, nullptr, 0, 0},
    {"Right", kHelpArrowsX + kArrowStep, kHelpControlsY + 12, kArrowCap, 22, kHelpArrowsX + kArrowStep - 11,
     nullptr, 0, 0},
    {"Fire", 300, kHelpControlsY, 74, 22, 220, nullptr, 0, 0},
    {"Pause", 440, kHelpControlsY, 24, 22, 390, nullptr, 0, 0},
    {"Back", 560, kHelpControlsY, 36, 22, 510, nullptr, 0, 0},
}};

// The tutorial panel (in its own picture's pixels): the arrows and Fire on the left, Pause and Back on
// the right of the divider at x 300.
inline constexpr int32_t kTutorialArrowsX = 54, kTutorialArrowsY = 80, kTutorialRightX = 318;
inline constexpr std::array<KeyCapPlace, 7> kTutorialKeyCaps = {{
    {"Up", kTutorialArrowsX, kTutorialArrowsY, kArrowCap, 22, kTutorialArrowsX - 11, nullptr, 0, 0},
    {"Left", kTutorialArrowsX - kArrowStep, kTutorialArrowsY + kArrowStep, kArrowCap, 22,
     kTutorialArrowsX - kArrowStep - 11, nullptr, 0, 0},
    {"Down", kTutorialArrowsX, kTutorialArrowsY + kArrowStep, kArrowCap, 22, kTutorialArrowsX - 11, nullptr,
     0, 0},
    {"Right", kTutorialArrowsX + kArrowStep, kTutorialArrowsY + kArrowStep, kArrowCap, 22,
     kTutorialArrowsX + kArrowStep - 11, nullptr, 0, 0},
    {"Fire", kTutorialArrowsX, 152, 74, 22, kTutorialArrowsX - 37, nullptr, 0, 0},
    {"Pause", kTutorialRightX + 12, 80, 23, 22, 304, "Pause", kTutorialRightX + 32, 470},
    {"Back", kTutorialRightX + 17, 112, 34, 22, 304, "Quit", kTutorialRightX + 42, 470},
}};

// The help picture's last line, "Press Esc to return to the menu.", by its baseline.
inline constexpr int32_t kHelpBackLineBaseline = 574;

// The panels' lines that name a key, by their baseline below the panel's top: the pause panel's
// "Press P to play on" and the password panel's "Note it, then press Space".
inline constexpr int32_t kPausedHintBaseline = 90, kPasswordHintBaseline = 49;

}  // namespace quillane::manifest
