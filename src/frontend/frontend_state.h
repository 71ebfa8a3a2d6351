// State of the menu screens: intro, main menu, password, options, hall of fame and help.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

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
};

// The main menu's items as last drawn, so that an item drawn the same way and not laid over since is
// left standing while the star beside it moves. Drawing state only: nothing of the game reads it.
struct MainMenuShown {
    struct Item {
        int32_t font = -1, x = 0;
        const platform::Surface* glyphs = nullptr;
        uint64_t glyphs_version = 0;
        bool operator==(const Item&) const = default;
    };
    bool valid = false;
    std::array<Item, 6> items{};
    std::array<platform::Rect, 6> areas{};  // what each item wrote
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
    MainMenuShown MainMenuDrawn;

    // The star pointer, from sprite bitmap entry 28.
    int32_t StarWidth = 0, StarHeight = 0, StarFrames = 1, StarDelay = 0;
    int32_t StarFrame = 0, StarCounter = 0;

    // Password entry.
    bool PasswordWrong = false;
    int32_t WrongTimer = 0;

    // Options.
    uint8_t OptionsItem = 0;  // 0 Music, 1 Sound, 2 Back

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
