// Bound keys written over the forged pictures: the cap is cut from the picture itself (its edges and a
// plain column of its face), so it looks as the forge drew it, only wider.
#include "frontend/bound_keys.h"

#include <algorithm>
#include <string_view>

#include "input/key_names.h"
#include "presentation/font.h"
#include "presentation/presentation_state.h"

namespace quillane {
namespace {

constexpr int32_t kCapFont = 2;
// Columns kept from each side of a cap: its rim, shading and the anti-aliased edge.
constexpr int32_t kCapEdge = 5;

// The first key of the action named, when it is not the default one; 0 otherwise.
uint8_t RemappedKey(const ActionBindings& bindings, std::string_view action_name) {
    for (Action action : kBindableActions)
        if (ActionIniName(action) == action_name) return RemappedKey(bindings, action);
    return 0;
}

void CopyColumn(PresentationState& g, const platform::Surface& picture, int32_t from, int32_t top,
                int32_t bottom, int32_t to_x, int32_t to_y, bool keyed) {
    g.FDDSBack->BltFast(to_x, to_y, picture, {from, top, from + 1, bottom}, keyed);
}

}  // namespace

uint8_t RemappedKey(const ActionBindings& bindings, Action action) {
    const size_t a = static_cast<size_t>(action);
    const uint8_t key = bindings[a].keys[0];
    return key != DefaultBindings()[a].keys[0] ? key : 0;
}

void DrawBoundKeyCaps(PresentationState& g, const ActionBindings& bindings, const platform::Surface& picture,
                      const std::array<manifest::KeyCapPlace, 7>& caps, int32_t x, int32_t y, bool keyed) {
    if (!g.FDDSBack) return;
    for (const manifest::KeyCapPlace& cap : caps) {
        const uint8_t key = RemappedKey(bindings, cap.action);
        if (key == 0) continue;
        const std::string label = KeyLabel(key);
        // The cap as drawn, with its shadow two pixels below and a pixel of anti-aliasing round it.
        const int32_t left = cap.cx - cap.w / 2 - 1, right = cap.cx + (cap.w + 1) / 2 + 1;
        const int32_t top = cap.cy - cap.h / 2 - 1, bottom = cap.cy + (cap.h + 1) / 2 + 3;
        const int32_t text_width = TextWidth(g, label, kCapFont);
        const int32_t room = right - cap.grow_to + 1;
        const int32_t needed = std::max(text_width + 2 * kCapEdge, right - left);
        const int32_t new_left = right - std::min(needed, room);
        // Past the room on the left, a cap with a word beside it pushes the word right.
        const int32_t width = cap.word ? needed : std::min(needed, room);
        if (cap.word && new_left + width > right) {
            const int32_t word_top = cap.cy - cap.h / 2, word_bottom = cap.cy + cap.h / 2 + 2;
            for (int32_t column = right; column < cap.clear_to; ++column)
                CopyColumn(g, picture, cap.clear_to, word_top, word_bottom, x + column, y + word_top, keyed);
            const int32_t word_y = cap.cy - FontGlyphHeight(g, kCapFont) / 2;
            WriteText(g, x + new_left + width + (cap.word_x - right), y + word_y, cap.word, kCapFont, 255);
        }
        for (int32_t i = 0; i < width; ++i) {
            int32_t from = left + kCapEdge;
            if (i < kCapEdge) from = left + i;
            if (i >= width - kCapEdge) from = right - (width - i);
            CopyColumn(g, picture, from, top, bottom, x + new_left + i, y + top, keyed);
        }
        const int32_t text_y = cap.cy - FontGlyphHeight(g, kCapFont) / 2 - 1;
        WriteText(g, x + new_left + (width - text_width) / 2, y + text_y, label, kCapFont, 255);
    }
}

void RewritePanelLine(PresentationState& g, const platform::Surface& picture, const platform::Rect& area,
                      int32_t sample_x, int32_t x, int32_t y, const std::string& text) {
    if (!g.FDDSBack) return;
    for (int32_t column = area.left; column < area.right; ++column)
        CopyColumn(g, picture, sample_x, area.top, area.bottom, x + column - area.left, y, false);
    const int32_t text_y = y + (area.Height() - FontGlyphHeight(g, kCapFont)) / 2;
    WriteText(g, x + (area.Width() - TextWidth(g, text, kCapFont)) / 2, text_y, text, kCapFont, 255);
}

std::string WithBoundKeys(const ActionBindings& bindings, const std::string& text) {
    const uint8_t fire = RemappedKey(bindings, "Fire");
    if (fire == 0) return text;
    std::string out = text;
    const std::string bound = KeyLabel(fire);
    constexpr std::string_view kSpace = "Space";
    for (size_t at = out.find(kSpace); at != std::string::npos; at = out.find(kSpace, at + bound.size()))
        out.replace(at, kSpace.size(), bound);
    return out;
}

}  // namespace quillane
