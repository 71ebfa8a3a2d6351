// The Controls screen under Options: each bindable action with two keys and a pad control, changed by
// choosing a cell and pressing the new key or button; "Reset to defaults"; "Back" to the options.
#pragma once

#include <cstdint>

namespace quillane {

struct FrontendContext;

// The rows after the actions' seven.
constexpr uint8_t kControlsResetRow = 7;
constexpr uint8_t kControlsBackRow = 8;
// The cell columns: the first key, the second key, the pad control.
constexpr uint8_t kControlsPadColumn = 2;

void OpenControls(FrontendContext& g);
void UpdateControls(FrontendContext& g);
void DrawControls(FrontendContext& g);

}  // namespace quillane
