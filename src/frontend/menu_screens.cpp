// Password entry, the volume options and the hall of fame with its name entry.
#include "frontend/menu_screens.h"

#include <string>

#include "audio/sound.h"
#include "frontend/controls_screen.h"
#include "frontend/frontend_context.h"
#include "frontend/letter_picker.h"
#include "frontend/menu.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "input/key_names.h"
#include "persistence/settings.h"
#include "presentation/font.h"
#include "rules/game_flow.h"
#include "rules/password.h"

namespace quillane {

// --- Password entry ---

void OpenPasswordScreen(FrontendContext& g) {
    g.PasswordWrong = false;
    g.TypedPassword.clear();
    g.MenuScreen = kPasswordEntry;  // typed characters now reach the password
}

bool PasswordValid(const RulesState& g) {
    PasswordState state;
    return DecodePassword(g.TypedPassword, state);
}

void UpdatePasswordScreen(FrontendContext& g) {
    if (g.PasswordWrong) g.WrongTimer = g.WrongTimer + 1;
    if (ActionPressed(g, Action::Back) || (AnyKeyToContinue(g) && g.PasswordWrong && g.WrongTimer >= 20)) {
        g.MenuScreen = kMainMenu;
        return;
    }
    if (UpdateLetterPicker(g, kPasswordLetters) || ActionPressed(g, Action::Confirm)) {
        if (PasswordValid(g)) {
            g.PasswordEntered = true;
            g.MenuScreen = kMainMenu;
            NewGame(g, g.RelaxedPace);
            g.PasswordEntered = false;
        } else {
            g.PasswordWrong = true;
            g.WrongTimer = 0;
            BeginKeyWait(g);
        }
    }
}

void DrawPasswordScreen(FrontendContext& g) {
    std::string shown = g.TypedPassword;
    while (shown.size() < 8) shown += '?';
    WriteText(g, CentreX(g, "Level Password", 0) + 5, 250, "Level Password", 0, 255);
    WriteText(g, CentreX(g, shown, 0), 300, shown, 0, 255);
    if (g.PasswordWrong) {
        WriteText(g, CentreX(g, "Incorrect!", 1), 350, "Incorrect!", 1, 255);
        WriteText(g, CentreX(g, "Press any key", 1), 440, "Press any key", 1, 255);
    } else {
        DrawLetterPicker(g, 370, kPasswordLetters);
    }
}

// --- Options ---

void OpenOptions(FrontendState& g) {
    g.MenuScreen = kOptionsScreen;
    g.OptionsItem = kOptionsMusic;
}

namespace {

// Left chooses Normal and Right Relaxed, Enter and Fire the other one; a change is heard.
void SetPace(SettingsValues& settings, AudioState& audio, bool relaxed) {
    if (relaxed == settings.RelaxedPace) return;
    settings.RelaxedPace = relaxed;
    PlaySound(audio, kSoundMenuMove, -1);
}

}  // namespace

void UpdateOptions(FrontendContext& g) {
    MoveSelection(g, g.OptionsItem, 0, kOptionsBack);
    if (ActionPressed(g, Action::Back)) {
        g.MenuScreen = kMainMenu;
        PlaySound(g, kSoundMenuEnter, -1);
    }
    const int32_t step = ActionPressed(g, Action::Left) ? -1 : 0;
    for (int32_t change : {step, ActionPressed(g, Action::Right) ? 1 : 0}) {
        if (change == 0) continue;
        if (g.OptionsItem == kOptionsMusic) {
            const int32_t v = g.MusicVolume + change;
            if (v >= 0 && v <= 9) {
                g.MusicVolume = v;
                ApplyVolumes(g);
            }
        } else if (g.OptionsItem == kOptionsSound) {
            const int32_t v = g.SoundVolume + change;
            if (v >= 0 && v <= 9) {
                g.SoundVolume = v;
                PlaySound(g, kSoundBullet, -1);
            }
        } else if (g.OptionsItem == kOptionsPace) {
            SetPace(g, g, change > 0);
        } else if (g.OptionsItem == kOptionsFocusPause && g.FocusPause != (change > 0 ? 1 : 0)) {
            g.FocusPause = change > 0 ? 1 : 0;
            PlaySound(g, kSoundMenuMove, -1);
        }
    }
    if (ActionPressed(g, Action::Confirm) || ActionPressed(g, Action::Fire)) {
        switch (g.OptionsItem) {
            case kOptionsControls:
                PlaySound(g, kSoundMenuEnter, -1);
                OpenControls(g);
                break;
            case kOptionsPace:
                SetPace(g, g, !g.RelaxedPace);
                break;
            case kOptionsFocusPause:
                g.FocusPause = 1 - g.FocusPause;
                PlaySound(g, kSoundMenuMove, -1);
                break;
            case kOptionsBack:
                g.MenuScreen = kMainMenu;
                PlaySound(g, kSoundMenuEnter, -1);
                break;
            default:
                break;
        }
    }
    AnimateStar(g);
}

namespace {

// The volume bar and its steps, cut from the characters bitmap.
void DrawBar(PresentationState& g, int32_t y, int32_t value, bool selected) {
    if (!g.FDDSCharacters || !g.FDDSBack) return;
    const platform::Rect bar = selected ? platform::Rect{155, 21, 333, 39} : platform::Rect{155, 0, 333, 18};
    const platform::Rect piece =
        selected ? platform::Rect{300, 43, 316, 61} : platform::Rect{283, 43, 299, 61};
    g.FDDSBack->BltFast(360, y, *g.FDDSCharacters, bar, true);
    for (int32_t k = 1; k <= value; ++k)
        g.FDDSBack->BltFast(378 + 16 * (k - 1), y, *g.FDDSCharacters, piece, true);
}

}  // namespace

// The hint under the options names the keys that change a value.
std::string OptionsHint(const FrontendContext& g) {
    if (g.OptionsItem == kOptionsControls) return "Press " + ChooseLabel(g) + " to change the keys";
    const uint8_t left = g.Bindings[static_cast<size_t>(Action::Left)].keys[0];
    const uint8_t right = g.Bindings[static_cast<size_t>(Action::Right)].keys[0];
    const ActionBindings defaults = DefaultBindings();
    if (left == defaults[static_cast<size_t>(Action::Left)].keys[0] &&
        right == defaults[static_cast<size_t>(Action::Right)].keys[0])
        return "Use arrow keys to change value";
    return "Use " + KeyLabel(left) + " and " + KeyLabel(right) + " to change value";
}

void DrawOptions(FrontendContext& g) {
    WriteText(g, CentreX(g, "Options", 0), 200, "Options", 1, 255);
    const auto font = [&g](OptionsLine line) { return g.OptionsItem == line ? 0 : 1; };
    // Six lines between the title and the panel's bottom edge.
    WriteText(g, 260, 262, "Music", font(kOptionsMusic), 255);
    WriteText(g, 260, 312, "Sound", font(kOptionsSound), 255);
    DrawBar(g, 269, g.MusicVolume, g.OptionsItem == kOptionsMusic);
    DrawBar(g, 319, g.SoundVolume, g.OptionsItem == kOptionsSound);
    WriteText(g, 260, 356, "Controls", font(kOptionsControls), 255);
    const std::string away = std::string("Auto pause: ") + (g.FocusPause ? "On" : "Off");
    WriteText(g, 260, 390, away, font(kOptionsFocusPause), 255);
    const std::string pace = std::string("Pace: ") + (g.RelaxedPace ? "Relaxed" : "Normal");
    WriteText(g, 260, 424, pace, font(kOptionsPace), 255);
    constexpr int32_t kBackY = 458;
    if (g.OptionsItem == kOptionsBack) {
        const int32_t x = CentreX(g, "Back", 1);
        WriteText(g, x, kBackY, "Back", 0, 255);
        DrawStar(g, x - g.StarWidth - 5, kBackY, true);
        DrawStar(g, x + TextWidth(g, "Back", 1) + 5, kBackY, false);
    } else {
        WriteText(g, CentreX(g, "Back", 0), kBackY, "Back", 1, 255);
        const std::string hint = OptionsHint(g);
        WriteText(g, CentreX(g, hint, 1) - 10, 550, hint, 1, 255);
    }
}

// --- Hall of fame ---

void OpenHallOfFame(FrontendContext& g) {
    g.HofRows = 0;
    g.ReturnDelay = 40;
    g.NameEntryActive = false;
    g.MenuScreen = kHallOfFame;
    BeginKeyWait(g);
}

void EnterHallOfFame(FrontendContext& g, int32_t score, bool relaxed) {
    const size_t at = InsertHighScore(g.HighScores, HighScoreEntry{"", score, relaxed});
    if (at < g.HighScores.size()) {
        g.NewEntryRank = static_cast<int32_t>(at) + 1;
        g.NameEntryActive = true;
        g.HofRows = 18;
    } else {
        g.HofRows = 0;
    }
    g.MenuScreen = kHallOfFame;
    g.ReturnDelay = 40;
    BeginKeyWait(g);
}

void UpdateHallOfFame(FrontendContext& g) {
    if (g.NameEntryActive) {
        if (UpdateLetterPicker(g, kNameLetters) || ActionPressed(g, Action::Confirm)) {
            g.NameEntryActive = false;
            std::string& name = g.HighScores[g.NewEntryRank - 1].Name;
            if (name.empty()) name = "Noname";
            BeginKeyWait(g);
        }
    } else if (ActionPressed(g, Action::Back) || (g.ReturnDelay <= 0 && AnyKeyToContinue(g))) {
        g.MenuScreen = kMainMenu;
        PlaySound(g, kSoundMenuEnter, -1);
    }
    if (g.HofRows <= 18) g.HofRows = g.HofRows + 1;
    if (g.ReturnDelay > 0 && !g.NameEntryActive) g.ReturnDelay = g.ReturnDelay - 1;
}

void DrawHallOfFame(FrontendContext& g) {
    WriteText(g, CentreX(g, "Hall Of Fame", 0), 180, "Hall Of Fame", 1, 255);
    bool marked = false;
    for (int32_t r = 1; r <= g.HofRows / 2 && r <= 9; ++r) {
        const int32_t y = 212 + 30 * (r - 1);
        const std::string rank = std::to_string(r) + ".";
        WriteText(g, kHofRankRight - TextWidth(g, rank, 1), y, rank, 1, 255);
        std::string name = g.HighScores[r - 1].Name;
        if (g.NameEntryActive && r == g.NewEntryRank && g.FrameCounter % 16 <= 7 && name.size() < 31)
            name += "|";
        WriteText(g, 260, y, name, 0, 255);
        const std::string score = std::to_string(g.HighScores[r - 1].Score);
        WriteText(g, 530 - TextWidth(g, score, 0), y, score, 0, 255);
        // Standing on the score's line.
        if (g.HighScores[r - 1].Relaxed) {
            WriteText(g, kHofMarkLeft, y + FontGlyphHeight(g, 0) - FontGlyphHeight(g, 2), kHofRelaxedMark, 2,
                      255);
            marked = true;
        }
    }
    if (marked) WriteText(g, CentreX(g, kHofLegend, 2), kHofLegendY, kHofLegend, 2, 255);
    if (g.NameEntryActive) {
        // Typing stops at the width a name may have; the prompt says so instead of ignoring keys silently.
        const bool room = g.NewEntryRank >= 1 && g.NewEntryRank <= 9 &&
                          NameHasRoom(g, g.HighScores[g.NewEntryRank - 1].Name);
        const char* prompt = room ? kHofNamePrompt : kHofNameFullPrompt;
        if (PickerShown(g)) {
            // The picker names the pad's buttons in place of the keyboard's Enter.
            DrawLetterPicker(g, 485, kNameLetters);
        } else {
            WriteText(g, CentreX(g, prompt, 1) - 10, 550, prompt, 1, 255);
        }
    } else if (g.ReturnDelay <= 0) {
        const char* prompt = "Press any key to return";
        WriteText(g, CentreX(g, prompt, 1) - 10, 550, prompt, 1, 255);
    }
}

}  // namespace quillane
