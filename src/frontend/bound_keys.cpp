// Bound keys written over the forged pictures: the cap is cut from the picture itself (its edges and a
// plain column of its face), so it looks as the forge drew it, only wider.
#include "frontend/bound_keys.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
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

std::vector<std::pair<int32_t, int32_t>> PictureWords(const platform::Surface& picture,
                                                      const platform::Rect& area, int32_t sample_x) {
    constexpr int32_t kWordGap = 3, kInk = 12;  // a pixel's r + g + b from the plain one, in 5-6-5 steps
    const auto differs = [](uint16_t a, uint16_t b) {
        const auto channel = [](uint16_t v, int shift, int mask) { return (v >> shift) & mask; };
        return std::abs(channel(a, 11, 31) - channel(b, 11, 31)) +
                   std::abs(channel(a, 5, 63) - channel(b, 5, 63)) +
                   std::abs(channel(a, 0, 31) - channel(b, 0, 31)) >
               kInk;
    };
    std::vector<std::pair<int32_t, int32_t>> words;
    int32_t plain_run = kWordGap;
    for (int32_t x = area.left; x < area.right; ++x) {
        bool ink = false;
        for (int32_t y = area.top; y < area.bottom && !ink; ++y)
            ink = differs(picture.Pixel(x, y), picture.Pixel(sample_x, y));
        if (!ink) {
            ++plain_run;
            continue;
        }
        if (plain_run >= kWordGap) words.emplace_back(x, x + 1);
        words.back().second = x + 1;
        plain_run = 0;
    }
    return words;
}

void RewriteLineWords(PresentationState& g, const platform::Surface& picture, const platform::Rect& area,
                      int32_t sample_x, size_t first, size_t last, const std::string& text, bool centred) {
    const std::vector<std::pair<int32_t, int32_t>> words = PictureWords(picture, area, sample_x);
    if (!g.FDDSBack || last >= words.size() || first > last) return;
    const int32_t space = first > 0
                              ? words[first].first - words[first - 1].second
                              : (last + 1 < words.size() ? words[last + 1].first - words[last].second : 0);
    // Kept before the new words, and after them, as the picture's columns.
    const int32_t before = first > 0 ? words[first - 1].second - words.front().first + space : 0;
    const int32_t after = last + 1 < words.size() ? words.back().second - words[last + 1].first + space : 0;
    // The new words stand the picture's space apart, not the font's.
    std::vector<std::string> new_words;
    std::istringstream split(text);
    for (std::string w; split >> w;) new_words.push_back(w);
    int32_t text_width = 0;
    for (const std::string& w : new_words) text_width += (text_width ? space : 0) + TextWidth(g, w, kCapFont);
    const int32_t width = before + text_width + after;
    const int32_t old_left = words.front().first, old_right = words.back().second;
    const int32_t left = centred ? (old_left + old_right - width) / 2 : old_left;
    for (int32_t column = area.left; column < area.right; ++column)
        CopyColumn(g, picture, sample_x, area.top, area.bottom, column, area.top, false);
    for (int32_t i = 0; i + space < before; ++i)
        CopyColumn(g, picture, old_left + i, area.top, area.bottom, left + i, area.top, false);
    const int32_t text_y = area.top + (area.Height() - FontGlyphHeight(g, kCapFont)) / 2;
    int32_t at = left + before;
    for (const std::string& w : new_words) {
        WriteText(g, at, text_y, w, kCapFont, 255);
        at += TextWidth(g, w, kCapFont) + space;
    }
    for (int32_t i = 0; i + space < after; ++i)
        CopyColumn(g, picture, words[last + 1].first + i, area.top, area.bottom,
                   left + before + text_width + space + i, area.top, false);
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
