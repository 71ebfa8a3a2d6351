// The Controls screen under Options: each bindable action with two keys and a pad control, changed by
// choosing a cell and pressing the new key or button; "Reset to defaults"; "Back" to the options.
#pragma once

#include <cstdint>

namespace quillane {

struct AudioState;
struct FrontendState;
struct InputState;
struct PresentationState;
struct SettingsState;
struct ShellState;

// The rows after the actions' seven.
constexpr uint8_t kControlsResetRow = 7;
constexpr uint8_t kControlsBackRow = 8;
// The cell columns: the first key, the second key, the pad control.
constexpr uint8_t kControlsPadColumn = 2;

void OpenControls(FrontendState& menus);
// A change of a binding goes into the input's bindings and into the settings that game.ini keeps.
void UpdateControls(FrontendState& menus, InputState& in, SettingsState& settings, AudioState& audio);
void DrawControls(PresentationState& g, const FrontendState& menus, const InputState& in,
                  const ShellState& shell);

}  // namespace quillane
