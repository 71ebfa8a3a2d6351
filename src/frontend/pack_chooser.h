// The level packs in play: the main menu's choice of one, and putting a pack's levels in the tables.
#pragma once

#include <cstddef>
#include <string>

#include "persistence/pack.h"

namespace quillane {

struct AudioState;
struct FrontendState;
struct InputState;
struct PlayfieldState;
struct DisplaySurfaces;
struct PresentationState;
struct SettingsState;

// Reads the pack's levels into the tables the game plays from, with its pictures and name; false,
// the tables as they were and pack.fault set, when its files no longer pass the checks.
bool UsePack(PackInfo& pack, PlayfieldState& levels, const DisplaySurfaces& p);

// Plays menus.Packs[index] from now on: its levels in the tables and its hall of fame shown. With
// remember, game.ini keeps the choice for the next start. False when the pack cannot be played.
bool ChoosePack(FrontendState& menus, SettingsState& settings, PlayfieldState& levels,
                const DisplaySurfaces& p, size_t index, bool remember);

// The main menu's item: "Levels: " and the pack's name.
std::string PackItemText(const FrontendState& menus);

void OpenPackChooser(FrontendState& menus);
// Up and Down choose a line, Enter or Fire plays a playable pack and goes back to the main menu, Esc
// goes back keeping the pack.
void UpdatePackChooser(FrontendState& menus, SettingsState& settings, PlayfieldState& levels,
                       const DisplaySurfaces& p, const InputState& in, AudioState& audio);
// A window of the list around the selection: each pack's name, then its author, level count and
// description, or, greyed, why it cannot be played.
void DrawPackChooser(PresentationState& g, const FrontendState& menus, const InputState& in);

}  // namespace quillane
