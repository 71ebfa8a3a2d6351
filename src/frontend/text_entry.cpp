// The two text entries of the menus: the password typed on its screen and a new hall-of-fame name,
// fed one typed character at a time between frames.
#include "frontend/text_entry.h"

#include <string>

#include "audio/sound.h"
#include "frontend/frontend_state.h"
#include "persistence/settings.h"
#include "persistence/settings_state.h"
#include "presentation/font.h"
#include "rules/rules_state.h"

namespace quillane {

namespace {

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Characters the bitmap font can draw in a name.
bool IsDrawable(char c) {
    if (IsAlnum(c) || c == ' ') return true;
    for (char p : std::string("!\"$'+,-./:<=>?@|"))
        if (c == p) return true;
    return false;
}

void PasswordKeyPress(RulesState& rules, AudioState& audio, char key) {
    std::string& text = rules.TypedPassword;
    if (key == 13) {
        PlaySound(audio, kSoundMenuEnter, -1);
    } else if (key == 8) {
        while (!text.empty() && !IsAlnum(text.back())) text.pop_back();
        if (!text.empty()) {
            text.pop_back();
            PlaySound(audio, kSoundTypeLetter, -1);
        }
    } else if (text.size() < 8 && IsAlnum(key)) {
        text.push_back(Upper(key));
        PlaySound(audio, kSoundTypeLetter, -1);
    }
}

void NameKeyPress(const FrontendState& menus, SettingsState& settings, AudioState& audio,
                  const PresentationState& p, char key) {
    if (menus.NewEntryRank < 1 || menus.NewEntryRank > 9) return;
    std::string& name = CurrentHighScores(settings)[menus.NewEntryRank - 1].Name;
    if (key == 13) {
        PlaySound(audio, kSoundMenuEnter, -1);
    } else if (key == 8) {
        while (!name.empty() && !IsDrawable(name.back())) name.pop_back();
        if (!name.empty()) {
            PlaySound(audio, kSoundTypeLetter, -1);
            name.pop_back();
        }
    } else if (static_cast<unsigned char>(key) < 32 || key == 127) {
        // Control characters would break the line structure of game.ini; a name never holds them.
    } else if (NameHasRoom(p, name)) {
        name.push_back(Upper(key));
        PlaySound(audio, kSoundTypeLetter, -1);
    }
}

}  // namespace

bool NameHasRoom(const PresentationState& g, const std::string& name) {
    return TextWidth(g, name, 0) < 160 && name.size() < 30;
}

void FormKeyPress(const FrontendState& menus, SettingsState& settings, RulesState& rules, AudioState& audio,
                  const PresentationState& p, char key) {
    if (menus.MenuScreen == kPasswordEntry) {
        PasswordKeyPress(rules, audio, key);
    } else if (menus.MenuScreen == kHallOfFame && menus.NameEntryActive) {
        NameKeyPress(menus, settings, audio, p, key);
    }
}

}  // namespace quillane
