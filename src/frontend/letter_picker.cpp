// The pad's letter picker: it types through the entries' own key-press handler, so the characters take
// the same rules and sounds as typed ones.
#include "frontend/letter_picker.h"

#include <string>
#include <string_view>

#include "audio/sound.h"
#include "frontend/frontend_context.h"
#include "frontend/menu.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "input/key_names.h"
#include "presentation/font.h"

namespace quillane {
namespace {

std::string PadOf(const FrontendContext& g, Action action) {
    return std::string(PadLabel(g.Bindings[static_cast<size_t>(action)].pad));
}

}  // namespace

bool PickerShown(const FrontendContext& g) {
    return !g.KeyboardUsed && g.platform.input.HasJoystick();
}

bool UpdateLetterPicker(FrontendContext& g, const char* letters) {
    if (!PickerShown(g)) return false;
    const auto count = static_cast<int32_t>(std::string_view(letters).size());
    // The password and name lists share PickerLetter but hold 36 and 41 characters, so an index
    // left by the name entry is folded into range: 40, the '-', becomes 4, the 'E', among the
    // password letters.
    int32_t at = g.PickerLetter % count;
    // Adding count first keeps the remainder from going negative: Up from 0 in the password list
    // gives 35, the '9'.
    if (ActionPressed(g, Action::Up)) at = (at + count - 1) % count;
    if (ActionPressed(g, Action::Down)) at = (at + 1) % count;
    if (at != g.PickerLetter) PlaySound(g, kSoundMenuMove, -1);
    g.PickerLetter = static_cast<uint8_t>(at);
    // Typing comes after the move, so a letter changed in this update is the one typed. Right and
    // Fire together type it once.
    if (ActionPressed(g, Action::Right) || ActionPressed(g, Action::Fire)) FormKeyPress(g, letters[at]);
    if (ActionPressed(g, Action::Left)) FormKeyPress(g, 8);
    if (!ActionPressed(g, Action::Pause)) return false;
    // The key handler gets 13, the Enter character, before the caller is told that the entry has
    // ended.
    FormKeyPress(g, 13);
    return true;
}

void DrawLetterPicker(FrontendContext& g, int32_t y, const char* letters) {
    if (!PickerShown(g)) return;
    const auto count = static_cast<int32_t>(std::string_view(letters).size());
    // Folded here too, since a draw can come before an update has brought the index within this
    // list.
    char shown = letters[g.PickerLetter % count];
    // A blank between the stars would show nothing, so the space is spelt out.
    const std::string letter = shown == ' ' ? "Space" : std::string(1, shown);
    const int32_t x = CentreX(g, letter, 0);
    WriteText(g, x, y, letter, 0, 255);
    DrawStar(g, x - g.StarWidth - 5, y, true);
    DrawStar(g, x + TextWidth(g, letter, 0) + 5, y, false);
    const std::string hints[2] = {PadOf(g, Action::Up) + "/" + PadOf(g, Action::Down) + ": letter   " +
                                      PadOf(g, Action::Fire) + ": type",
                                  PadOf(g, Action::Left) + ": back   " + PadOf(g, Action::Pause) + ": done"};
    for (int32_t i = 0; i < 2; ++i) WriteText(g, CentreX(g, hints[i], 2), y + 40 + 24 * i, hints[i], 2, 255);
}

}  // namespace quillane
