// The menu screens over a game that they start and end, with the settings they show and change.
#pragma once

#include "frontend/frontend_state.h"
#include "persistence/settings_state.h"
#include "rules/rules_context.h"

namespace quillane {

struct FrontendContext : RulesContext, SettingsState, FrontendState {
    // Installs what the layers below call into the menus: restoring their pictures, and the return
    // to them when a game is left.
    explicit FrontendContext(platform::Platform& platform);
};

}  // namespace quillane
