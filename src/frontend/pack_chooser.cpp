// The pack chooser behind the main menu's "Levels" item, and the switch of the level tables to a pack.
#include "frontend/pack_chooser.h"

#include <algorithm>
#include <vector>

#include "audio/sound.h"
#include "frontend/frontend_state.h"
#include "frontend/menu.h"
#include "input/input.h"
#include "input/key_names.h"
#include "manifest/levels.h"
#include "persistence/settings_state.h"
#include "playfield/levels.h"
#include "presentation/font.h"

namespace quillane {

namespace {

// Four packs at a time fit the menu's panel: each a name and two small lines under it.
constexpr int32_t kFirstRowY = 220;
constexpr int32_t kRowHeight = 68;
constexpr size_t kRowsShown = 4;
constexpr int32_t kNameHeight = 30;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kTextWidth = 360;  // the panel's inner width: the widest a line may run, centred
constexpr int32_t kGreyAlpha = 110;
constexpr int32_t kSmallFont = 2;

// The text cut to the width in font, "..." marking a cut.
std::string Fitted(const PresentationState& g, const std::string& text, int32_t font) {
    if (TextWidth(g, text, font) <= kTextWidth) return text;
    std::string cut = text;
    while (!cut.empty() && TextWidth(g, cut + "...", font) > kTextWidth) cut.pop_back();
    return cut + "...";
}

// The text broken at blanks into lines of the width, at most max_lines, the last cut when it must be.
std::vector<std::string> Wrapped(const PresentationState& g, const std::string& text, size_t max_lines) {
    std::vector<std::string> lines;
    std::string rest = text;
    while (!rest.empty() && lines.size() + 1 < max_lines && TextWidth(g, rest, kSmallFont) > kTextWidth) {
        size_t cut = rest.size();
        while (cut > 0 &&
               (rest[cut - 1] != ' ' || TextWidth(g, rest.substr(0, cut - 1), kSmallFont) > kTextWidth))
            --cut;
        if (cut == 0) break;  // one word wider than a line: cut below
        lines.push_back(rest.substr(0, cut - 1));
        rest.erase(0, cut);
    }
    if (!rest.empty()) lines.push_back(Fitted(g, rest, kSmallFont));
    return lines;
}

// The two small lines under a pack's name: who made it and how many levels, then its description; or,
// greyed, why it cannot be played.
std::vector<std::string> DetailLines(const PresentationState& g, const PackInfo& pack) {
    if (!pack.fault.empty()) return Wrapped(g, pack.fault, 2);
    std::string first = std::to_string(pack.level_count) + (pack.level_count == 1 ? " level" : " levels");
    if (!pack.author.empty()) first = "by " + pack.author + ", " + first;
    return {Fitted(g, first, kSmallFont), Fitted(g, pack.description, kSmallFont)};
}

}  // namespace

bool UsePack(PackInfo& pack, PlayfieldState& levels, const DisplaySurfaces& p) {
    const std::string name = pack.shipped ? "" : pack.name;
    std::string fault = UsePackLevels(pack.shipped ? "" : pack.folder, name, pack.pictures, levels, p);
    if (!fault.empty()) {
        pack.fault = std::move(fault);
        return false;
    }
    return true;
}

bool ChoosePack(FrontendState& menus, SettingsState& settings, PlayfieldState& levels,
                const DisplaySurfaces& p, size_t index, bool remember) {
    if (index >= menus.Packs.size()) return false;
    PackInfo& pack = menus.Packs[index];
    if (!pack.fault.empty() || !UsePack(pack, levels, p)) return false;
    menus.PackIndex = index;
    settings.CurrentPack = pack.shipped ? "" : pack.name;
    if (remember) settings.Pack = settings.CurrentPack;
    return true;
}

std::string PackItemText(const FrontendState& menus) {
    const std::string name =
        menus.PackIndex < menus.Packs.size() ? menus.Packs[menus.PackIndex].name : manifest::kShippedPackName;
    return "Levels: " + name;
}

void OpenPackChooser(FrontendState& menus) {
    menus.PackChooserItem = menus.PackIndex;
    menus.MenuScreen = kPackChooser;
}

void UpdatePackChooser(FrontendState& menus, SettingsState& settings, PlayfieldState& levels,
                       const DisplaySurfaces& p, const InputState& in, AudioState& audio) {
    const size_t count = menus.Packs.size();
    if (count == 0 || ActionPressed(in, Action::Back)) {
        menus.MenuScreen = kMainMenu;
        PlaySound(audio, kSoundMenuEnter, -1);
        return;
    }
    if (ActionPressed(in, Action::Up)) menus.PackChooserItem = (menus.PackChooserItem + count - 1) % count;
    if (ActionPressed(in, Action::Down)) menus.PackChooserItem = (menus.PackChooserItem + 1) % count;
    if (ActionPressed(in, Action::Up) || ActionPressed(in, Action::Down))
        PlaySound(audio, kSoundMenuMove, -1);
    if (ActionPressed(in, Action::Confirm) || ActionPressed(in, Action::Fire)) {
        // A pack that cannot be played stays listed with its reason; choosing it does nothing more.
        if (ChoosePack(menus, settings, levels, p, menus.PackChooserItem, true)) {
            menus.MenuScreen = kMainMenu;
            PlaySound(audio, kSoundMenuEnter, -1);
        } else {
            PlaySound(audio, kSoundMenuMove, -1);
        }
    }
    AnimateStar(menus);
}

void DrawPackChooser(PresentationState& g, const FrontendState& menus, const InputState& in) {
    WriteText(g, CentreX(g, "Levels", 0), 180, "Levels", 1, 255);
    const size_t count = menus.Packs.size();
    // The window keeps the selection in view, from the top of the list while it can.
    const size_t first = menus.PackChooserItem >= kRowsShown ? menus.PackChooserItem - kRowsShown + 1 : 0;
    for (size_t i = first; i < count && i < first + kRowsShown; ++i) {
        const PackInfo& pack = menus.Packs[i];
        const int32_t y = kFirstRowY + kRowHeight * static_cast<int32_t>(i - first);
        const bool selected = i == menus.PackChooserItem;
        const int32_t alpha = pack.fault.empty() ? 255 : kGreyAlpha;
        const std::string name = Fitted(g, pack.name, selected ? 0 : 1);
        const int32_t x = CentreX(g, name, selected ? 0 : 1);
        WriteText(g, x, y, name, selected ? 0 : 1, alpha);
        if (selected) {
            DrawStar(g, menus, x - menus.StarWidth - 5, y, true);
            DrawStar(g, menus, x + TextWidth(g, name, 0) + 5, y, false);
        }
        int32_t line_y = y + kNameHeight;
        for (const std::string& line : DetailLines(g, pack)) {
            WriteText(g, CentreX(g, line, kSmallFont), line_y, line, kSmallFont, alpha);
            line_y += kLineHeight;
        }
    }
    const std::string hint = ChooseLabel(in) + " plays the levels, " + BackLabel(in) + " goes back";
    WriteText(g, CentreX(g, hint, 1) - 10, 550, hint, 1, 255);
}

}  // namespace quillane
