// The pad's letter picker: it types through the entries' own key-press handler, so the characters take
// the same rules and sounds as typed ones.
#include "frontend/letter_picker.h"

#include <string>
#include <string_view>

#include "audio/sound.h"
#include "frontend/frontend_state.h"
#include "frontend/menu.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "input/input_state.h"
#include "input/key_names.h"
#include "platform/devices.h"
#include "presentation/font.h"

namespace quillane {
namespace {

std::string PadOf(const InputState& in, Action action) {
    return std::string(PadLabel(in.Bindings[static_cast<size_t>(action)].pad));
}

}  // namespace

bool PickerShown(const InputState& in) {
    return !in.KeyboardUsed && in.Input->HasJoystick();
}

bool UpdateLetterPicker(FrontendState& menus, SettingsState& settings, RulesState& rules,
                        const InputState& in, AudioState& audio, const PresentationState& p,
                        const char* letters) {
    if (!PickerShown(in)) return false;
    const auto count = static_cast<int32_t>(std::string_view(letters).size());
    int32_t at = menus.PickerLetter % count;
    if (ActionPressed(in, Action::Up)) at = (at + count - 1) % count;
    if (ActionPressed(in, Action::Down)) at = (at + 1) % count;
    if (at != menus.PickerLetter) PlaySound(audio, kSoundMenuMove, -1);
    menus.PickerLetter = static_cast<uint8_t>(at);
    const auto type = [&](char key) { FormKeyPress(menus, settings, rules, audio, p, key); };
    if (ActionPressed(in, Action::Right) || ActionPressed(in, Action::Fire)) type(letters[at]);
    if (ActionPressed(in, Action::Left)) type(8);
    if (!ActionPressed(in, Action::Pause)) return false;
    type(13);
    return true;
}

void DrawLetterPicker(PresentationState& g, const FrontendState& menus, const InputState& in, int32_t y,
                      const char* letters) {
    if (!PickerShown(in)) return;
    const auto count = static_cast<int32_t>(std::string_view(letters).size());
    char shown = letters[menus.PickerLetter % count];
    const std::string letter = shown == ' ' ? "Space" : std::string(1, shown);
    const int32_t x = CentreX(g, letter, 0);
    WriteText(g, x, y, letter, 0, 255);
    DrawStar(g, menus, x - menus.StarWidth - 5, y, true);
    DrawStar(g, menus, x + TextWidth(g, letter, 0) + 5, y, false);
    const std::string hints[2] = {
        PadOf(in, Action::Up) + "/" + PadOf(in, Action::Down) + ": letter   " + PadOf(in, Action::Fire) +
            ": type",
        PadOf(in, Action::Left) + ": back   " + PadOf(in, Action::Pause) + ": done"};
    for (int32_t i = 0; i < 2; ++i) WriteText(g, CentreX(g, hints[i], 2), y + 40 + 24 * i, hints[i], 2, 255);
}

}  // namespace quillane
