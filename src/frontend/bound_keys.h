// The keys in use on screens whose pictures show the default ones: a cap of the help picture or the
// tutorial panel, a line of the pause panel, the message line, rewritten with the key bound now.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "input/actions.h"
#include "manifest/key_caps.h"
#include "platform/surface.h"

namespace quillane {

struct PresentationState;

// The action's first key when it is not its default one; 0 with the default.
uint8_t RemappedKey(const ActionBindings& bindings, Action action);

// Over each cap whose action's first key is not its default, a cap of the picture's own art widened to
// the bound key's name, which is written on it. The picture stands with its top-left corner at (x, y).
void DrawBoundKeyCaps(PresentationState& g, const ActionBindings& bindings, const platform::Surface& picture,
                      const std::array<manifest::KeyCapPlace, 7>& caps, int32_t x, int32_t y, bool keyed);

// A panel's line of text, rows top .. bottom of `area` in the picture at (x, y), laid over with the
// panel's own column at sample_x and written anew, centred.
void RewritePanelLine(PresentationState& g, const platform::Surface& picture, const platform::Rect& area,
                      int32_t sample_x, int32_t x, int32_t y, const std::string& text);

// "Press Space to continue" with the key Fire is bound to now: every "Space" (Fire's default key) of the
// text becomes Fire's key; with the default the text stays as it is.
std::string WithBoundKeys(const ActionBindings& bindings, const std::string& text);

}  // namespace quillane
