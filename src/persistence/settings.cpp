// game.ini access: the defaults until the store is written.
#include "persistence/settings.h"

namespace quillane {

void LoadSettings(SettingsState& s) {
    s.SettingsLoaded = true;
}

bool SaveSettings(const SettingsState&, std::string&) {
    return true;
}

}  // namespace quillane
