// The records of a whole run, assembled: the rules' context (the actors' and the ground's below it),
// the settings and the menus, with the frame loop's own options on top. Nothing is global, so a test can
// build a fresh game and two games never share state. Below the shell each function takes the records
// it uses, or the rules' or actors' context where it still needs every layer below.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "actors/track_layer.h"
#include "frontend/frontend_state.h"
#include "frontend/menu.h"
#include "persistence/settings_state.h"
#include "rules/rules_context.h"
#include "shell/game_screen.h"
#include "shell/pack_shelf.h"
#include "shell/run_options.h"

namespace quillane {

struct Game : RulesContext, SettingsState, FrontendState {
    Game(platform::Platform& platform, RunOptions options = {})
        : RulesContext(platform), options(std::move(options)) {
        Screen = &platform.display;
        Audio = &platform.audio;
        Levels = this;
        Input = &platform.input;
        RunMode = &GameMode;
        // What the layers below call into the menus.
        RestoreMenuPictures = [](PresentationState& p) {
            return RestoreMenuAndHelpBitmaps(static_cast<Game&>(p));
        };
        ReturnToMenus = [](RulesState& rules, bool game_ended) {
            auto& g = static_cast<Game&>(rules);
            MenusAfterGame(g, g, g, g, game_ended);
        };
    }

    RunOptions options;
    TrackLayerShown TrackShown;  // the game screen's, for drawing only what changed on the track layer
    std::vector<platform::Layer> BackdropLayers;  // the game screen's, kept to spare an allocation a frame
    FolderPackShelf PacksFolder;                  // the editor's packs, once the launcher names the folder
};

}  // namespace quillane
