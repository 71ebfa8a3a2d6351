// State of the menu screens: intro, main menu, password, options, hall of fame and help.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

struct FrontendState {
    uint8_t MenuScreen = 0;     // 0 main menu, 1 password entry, 2 hall of fame, 3 options, 4 help
    std::string TypedPassword;  // password entry, at most 8 characters
    int32_t NewEntryRank = 0;   // hall of fame: entry (1..9) whose name is being typed, 0 for none
    bool NameEntryActive = false;
};

}  // namespace quillane
