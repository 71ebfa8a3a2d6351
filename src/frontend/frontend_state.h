// State of the menu screens: intro, main menu, password, options, hall of fame and help.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/pack.h"
#include "platform/surface.h"

namespace quillane {

namespace autoplay {
class AutoPlayer;
}

// The screens of the menu mode. The values are the ones state dumps show.
enum MenuScreenId : uint8_t {
    kMainMenu = 0,
    kPasswordEntry = 1,
    kHallOfFame = 2,
    kOptionsScreen = 3,
    kHelpScreen = 4,
    kControlsScreen = 5,
    kPackChooser = 6,
};

// The options' lines in their order.
enum OptionsLine : uint8_t {
    kOptionsMusic,
    kOptionsSound,
    kOptionsControls,
    kOptionsFocusPause,
    kOptionsPace,
    kOptionsBack,
};

struct FrontendState {
    FrontendState();
    ~FrontendState();  // where the demo's autoplayer is whole
    FrontendState(const FrontendState&) = delete;
    FrontendState& operator=(const FrontendState&) = delete;

    MenuScreenId MenuScreen = kMainMenu;
    bool IntroShowing = false;
    uint8_t MenuItem = 1;  // 1 .. 6
    std::unique_ptr<platform::Surface> MenuBitmap;

    // The star pointer, from sprite bitmap entry 28.
    int32_t StarWidth = 0, StarHeight = 0, StarFrames = 1, StarDelay = 0;
    int32_t StarFrame = 0, StarCounter = 0;

    // The level packs found at start-up, the shipped one first, and the one being played.
    std::vector<PackInfo> Packs;
    size_t PackIndex = 0;
    size_t PackChooserItem = 0;  // the chooser's selection

    // Password entry.
    bool PasswordWrong = false;
    std::string PasswordNote;  // why a password that passes some pack's checks is refused here
    // The pad's letter picker of the password and name entries: the character chosen.
    uint8_t PickerLetter = 0;
    int32_t WrongTimer = 0;

    // Options.
    uint8_t OptionsItem = kOptionsMusic;  // an OptionsLine

    // Controls.
    uint8_t ControlsRow = 0;       // the actions 0 .. 6, then "Reset to defaults" and "Back"
    uint8_t ControlsColumn = 0;    // first key, second key, pad control
    bool ControlsWaiting = false;  // the chosen cell waits for its new key or control
    std::string ControlsNote;      // what the last change did, or what the screen waits for

    // Hall of fame.
    int32_t HofRows = 0;       // twice the rows shown
    int32_t ReturnDelay = 0;   // frames before a key may leave
    int32_t NewEntryRank = 0;  // entry (1..9) whose name is being typed
    bool NameEntryActive = false;

    // Help.
    std::unique_ptr<platform::Surface> HelpBitmap;
    bool HelpWiping = false;
    int32_t HelpWipeStep = 0;

    // The attract mode (frontend/demo.h).
    int32_t MenuIdleFrames = 0;  // frames the main menu has run with no key down
    int32_t DemoFrames = 0;
    int32_t DemoCount = 0;  // demos shown, choosing the next one's level
    bool DemoSavedTutorial = false;
    uint8_t DemoSavedTheme = 0;
    std::unique_ptr<autoplay::AutoPlayer> DemoPlayer;
};

}  // namespace quillane
