// The two text entries of the menus: the password typed on its screen and a new hall-of-fame name,
// fed one typed character at a time between frames.
#include "frontend/text_entry.h"

#include <string>

#include "audio/sound.h"
#include "frontend/frontend_context.h"
#include "presentation/font.h"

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

void PasswordKeyPress(FrontendContext& g, char key) {
    std::string& text = g.TypedPassword;
    if (key == 13) {
        PlaySound(g, kSoundMenuEnter, -1);
    } else if (key == 8) {
        while (!text.empty() && !IsAlnum(text.back())) text.pop_back();
        if (!text.empty()) {
            text.pop_back();
            PlaySound(g, kSoundTypeLetter, -1);
        }
    } else if (text.size() < 8 && IsAlnum(key)) {
        text.push_back(Upper(key));
        PlaySound(g, kSoundTypeLetter, -1);
    }
}

void NameKeyPress(FrontendContext& g, char key) {
    if (g.NewEntryRank < 1 || g.NewEntryRank > 9) return;
    std::string& name = g.HighScores[g.NewEntryRank - 1].Name;
    if (key == 13) {
        PlaySound(g, kSoundMenuEnter, -1);
    } else if (key == 8) {
        while (!name.empty() && !IsDrawable(name.back())) name.pop_back();
        if (!name.empty()) {
            PlaySound(g, kSoundTypeLetter, -1);
            name.pop_back();
        }
    } else if (static_cast<unsigned char>(key) < 32 || key == 127) {
        // Control characters would break the line structure of game.ini; a name never holds them.
    } else if (NameHasRoom(g, name)) {
        name.push_back(Upper(key));
        PlaySound(g, kSoundTypeLetter, -1);
    }
}

}  // namespace

bool NameHasRoom(const PresentationState& g, const std::string& name) {
    return TextWidth(g, name, 0) < 160 && name.size() < 30;
}

void FormKeyPress(FrontendContext& g, char key) {
    if (g.MenuScreen == kPasswordEntry) {
        PasswordKeyPress(g, key);
    } else if (g.MenuScreen == kHallOfFame && g.NameEntryActive) {
        NameKeyPress(g, key);
    }
}

}  // namespace quillane
