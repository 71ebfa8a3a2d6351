// The "Make Levels" screens: the pack chooser and the level editor, their input, and "Try", which plays
// the level being edited and comes back to it.
#pragma once

#include <cstdint>
#include <string>

namespace quillane {

// The pack chooser's rows after the packs, and where its rows lie.
inline constexpr const char* kChooserNewPack = "New Pack";
inline constexpr const char* kChooserBack = "Back";
constexpr int32_t kChooserTop = 110, kChooserStep = 40;
// The games a proof plays.
constexpr int32_t kProofSeeds = 10;

struct AudioState;
struct EditorState;
struct FrontendState;
struct InputState;
struct PresentationState;
struct RulesContext;
struct SettingsState;
class PackShelf;

// The main menu's "Make Levels": the pack chooser over the packs folder's packs.
void OpenEditor(EditorState& e, PackShelf* shelf);
// One frame of the chooser or the editor, while the menu screen is the editor's.
void UpdateEditor(FrontendState& menus, SettingsState& settings, RulesContext& g);
void DrawEditor(PresentationState& p, const EditorState& e, const InputState& in, const PackShelf* shelf);

// The pack in the editor's hands is opened: the first level, its tools as they were.
bool OpenEditedPack(EditorState& e, PackShelf* shelf, const std::string& name);
// The pack written to its folder; the note says where, or why it could not be.
bool SaveEditedPack(EditorState& e, PackShelf* shelf);

// While a tried level plays, before the frame's update: Esc, or a key once the level is won or lost,
// ends the try and the editor comes back as it was.
void EditorTryInput(FrontendState& menus, RulesContext& g);
// Plays the level being edited as a game of its own.
void StartTry(FrontendState& menus, const SettingsState& settings, RulesContext& g);

}  // namespace quillane
