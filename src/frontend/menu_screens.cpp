// Password entry, the volume options and the hall of fame with its name entry.
#include "frontend/menu_screens.h"

#include <string>

#include "audio/sound.h"
#include "core/shell_state.h"
#include "frontend/controls_screen.h"
#include "frontend/frontend_state.h"
#include "frontend/letter_picker.h"
#include "frontend/menu.h"
#include "frontend/text_entry.h"
#include "input/input.h"
#include "input/input_state.h"
#include "input/key_names.h"
#include "persistence/pack.h"
#include "persistence/settings.h"
#include "persistence/settings_state.h"
#include "presentation/font.h"
#include "presentation/presentation_state.h"
#include "rules/password.h"
#include "rules/rules_state.h"

namespace quillane {

// --- Password entry ---

void OpenPasswordScreen(FrontendState& menus, RulesState& rules) {
    // Clearing this flag is enough to hide an earlier failure: the note and the timer are read
    // only while it is set, and a new failure writes both again.
    menus.PasswordWrong = false;
    rules.TypedPassword.clear();
    menus.MenuScreen = kPasswordEntry;  // typed characters now reach the password
}

namespace {

// A shipped pack's passwords do not depend on its name, while any other pack's are salted with it,
// so renaming such a pack changes which passwords it takes.
std::string PasswordPackName(const PackInfo& pack) {
    return pack.shipped ? "" : pack.name;
}

}  // namespace

// Decodes the typed password for the chosen pack first and only then for the others, to find out
// what to tell the player. The note is empty on success and also when no pack accepts the
// password; otherwise it holds two lines parted by a line break.
bool PasswordValid(const FrontendState& menus, const RulesState& rules, std::string& note) {
    note.clear();
    PasswordState state;
    // Without a chosen pack in the list the password is decoded unsalted, and no level count
    // limits it.
    if (menus.PackIndex >= menus.Packs.size()) return DecodePassword(rules.TypedPassword, state);
    const PackInfo& pack = menus.Packs[menus.PackIndex];
    if (DecodePassword(rules.TypedPassword, state, PasswordSalt(PasswordPackName(pack)))) {
        // The last level is included: in a pack of 30 levels a password for level 30 passes, and
        // one for level 31 gets the note that the pack has only 30.
        if (state.level <= pack.level_count) return true;
        note = pack.name + " has\nonly " + std::to_string(pack.level_count) + " levels";
        return false;
    }
    // A password of another pack passes that pack's checks: the player is told which one it is for.
    for (const PackInfo& other : menus.Packs) {
        // The chosen pack has already been tried, so it is skipped by its address, which works
        // because pack refers to an element of this same list.
        if (&other == &pack ||
            !DecodePassword(rules.TypedPassword, state, PasswordSalt(PasswordPackName(other))))
            continue;
        // The first pack in list order that accepts the password is named. It still returns false,
        // as the password does not open the chosen pack.
        note = "This password is for\nthe levels " + other.name;
        return false;
    }
    return false;
}

bool UpdatePasswordScreen(FrontendState& menus, SettingsState& settings, RulesState& rules, InputState& in,
                          AudioState& audio, const PresentationState& g) {
    // The failure must have stood for 20 updates before any key dismisses it, so keys still being
    // typed do not close the message unread. Back leaves at any time.
    if (menus.PasswordWrong) menus.WrongTimer = menus.WrongTimer + 1;
    if (ActionPressed(in, Action::Back) ||
        (AnyKeyToContinue(in) && menus.PasswordWrong && menus.WrongTimer >= 20)) {
        menus.MenuScreen = kMainMenu;
        return false;
    }
    // The picker is asked first and handles its own presses in that call; when it ends the entry,
    // Confirm is not looked at. Either way the same check follows.
    if (UpdateLetterPicker(menus, settings, rules, in, audio, g, kPasswordLetters) ||
        ActionPressed(in, Action::Confirm)) {
        if (PasswordValid(menus, rules, menus.PasswordNote)) {
            // The screen goes back to the main menu before true is returned, and the caller then
            // starts the game.
            menus.MenuScreen = kMainMenu;
            return true;
        }
        menus.PasswordWrong = true;
        menus.WrongTimer = 0;
        BeginKeyWait(in);
    }
    return false;
}

void DrawPasswordScreen(PresentationState& g, const FrontendState& menus, const RulesState& rules,
                        const InputState& in) {
    std::string shown = rules.TypedPassword;
    while (shown.size() < 8) shown += '?';
    WriteText(g, CentreX(g, "Level Password", 0) + 5, 250, "Level Password", 0, 255);
    WriteText(g, CentreX(g, shown, 0), 300, shown, 0, 255);
    if (menus.PasswordWrong) {
        WriteText(g, CentreX(g, "Incorrect!", 1), 350, "Incorrect!", 1, 255);
        // The note's two lines, parted where it says.
        const size_t part = menus.PasswordNote.find('\n');
        int32_t y = 388;
        // A note without a line break is shown whole with an empty second line. That case is
        // tested because npos + 1 wraps round to 0 and would repeat the whole note.
        for (const std::string& line :
             {menus.PasswordNote.substr(0, part),
              part == std::string::npos ? "" : menus.PasswordNote.substr(part + 1)}) {
            WriteText(g, CentreX(g, line, 2), y, line, 2, 255);
            y += 16;
        }
        WriteText(g, CentreX(g, "Press any key", 1), 440, "Press any key", 1, 255);
    } else {
        // The picker's three lines, from 370 to 434, lie where the failure's lines stand, so only
        // one of the two is drawn.
        DrawLetterPicker(g, menus, in, 370, kPasswordLetters);
    }
}

// --- Options ---

void OpenOptions(FrontendState& menus) {
    menus.MenuScreen = kOptionsScreen;
    menus.OptionsItem = kOptionsMusic;
}

namespace {

// Left chooses Normal and Right Relaxed, Enter and Fire the other one; a change is heard.
void SetPace(SettingsValues& settings, AudioState& audio, bool relaxed) {
    // Choosing the pace already set does nothing and stays silent, so Right on Relaxed makes no
    // sound.
    if (relaxed == settings.RelaxedPace) return;
    settings.RelaxedPace = relaxed;
    PlaySound(audio, kSoundMenuMove, -1);
}

}  // namespace

void UpdateOptions(FrontendState& menus, SettingsState& settings, const InputState& in, AudioState& audio) {
    MoveSelection(in, audio, menus.OptionsItem, 0, kOptionsBack);
    if (ActionPressed(in, Action::Back)) {
        menus.MenuScreen = kMainMenu;
        PlaySound(audio, kSoundMenuEnter, -1);
    }
    const int32_t step = ActionPressed(in, Action::Left) ? -1 : 0;
    // Left and Right are taken one after the other, so both pressed in one frame move a volume
    // from 5 to 4 and back to 5.
    for (int32_t change : {step, ActionPressed(in, Action::Right) ? 1 : 0}) {
        if (change == 0) continue;
        if (menus.OptionsItem == kOptionsMusic) {
            const int32_t v = settings.MusicVolume + change;
            // A step outside 0 to 9 is dropped: Right at 9 gives 10, which is neither stored nor
            // applied.
            if (v >= 0 && v <= 9) {
                settings.MusicVolume = v;
                ApplyVolumes(audio);
            }
        } else if (menus.OptionsItem == kOptionsSound) {
            const int32_t v = settings.SoundVolume + change;
            if (v >= 0 && v <= 9) {
                settings.SoundVolume = v;
                // A shot is played after the new value is stored, so that the change can be heard.
                PlaySound(audio, kSoundBullet, -1);
            }
        } else if (menus.OptionsItem == kOptionsPace) {
            // Left gives -1 and so Normal, Right gives 1 and so Relaxed.
            SetPace(settings, audio, change > 0);
        } else if (menus.OptionsItem == kOptionsFocusPause && settings.FocusPause != (change > 0 ? 1 : 0)) {
            settings.FocusPause = change > 0 ? 1 : 0;
            PlaySound(audio, kSoundMenuMove, -1);
        }
    }
    if (ActionPressed(in, Action::Confirm) || ActionPressed(in, Action::Fire)) {
        switch (menus.OptionsItem) {
            case kOptionsControls:
                PlaySound(audio, kSoundMenuEnter, -1);
                OpenControls(menus);
                break;
            case kOptionsPace:
                SetPace(settings, audio, !settings.RelaxedPace);
                break;
            case kOptionsFocusPause:
                // This flips the setting only while it holds 0 or 1, the two values stored by Left
                // and Right above.
                settings.FocusPause = 1 - settings.FocusPause;
                PlaySound(audio, kSoundMenuMove, -1);
                break;
            case kOptionsBack:
                menus.MenuScreen = kMainMenu;
                PlaySound(audio, kSoundMenuEnter, -1);
                break;
            // On the two volume lines Confirm and Fire do nothing, since only Left and Right
            // change them.
            default:
                break;
        }
    }
    AnimateStar(menus);
}

namespace {

// The volume bar and its steps, cut from the characters bitmap.
void DrawBar(PresentationState& g, int32_t y, int32_t value, bool selected) {
    if (!g.FDDSCharacters || !g.FDDSBack) return;
    // The plain and the selected bar are both 178 by 18 and their steps 16 by 18, so selecting a
    // line changes its look without moving anything.
    const platform::Rect bar = selected ? platform::Rect{155, 21, 333, 39} : platform::Rect{155, 0, 333, 18};
    const platform::Rect piece =
        selected ? platform::Rect{300, 43, 316, 61} : platform::Rect{283, 43, 299, 61};
    g.FDDSBack->BltFast(360, y, *g.FDDSCharacters, bar, true);
    // Steps sit side by side from x 378: the ninth starts at 506 and ends at 522, inside the bar's
    // right edge at 538. A value of 0 draws the empty bar.
    for (int32_t k = 1; k <= value; ++k)
        g.FDDSBack->BltFast(378 + 16 * (k - 1), y, *g.FDDSCharacters, piece, true);
}

}  // namespace

// The hint under the options names the keys that change a value.
std::string OptionsHint(const FrontendState& menus, const InputState& in) {
    if (menus.OptionsItem == kOptionsControls) return "Press " + ChooseLabel(in) + " to change the keys";
    const uint8_t left = in.Bindings[static_cast<size_t>(Action::Left)].keys[0];
    const uint8_t right = in.Bindings[static_cast<size_t>(Action::Right)].keys[0];
    const ActionBindings defaults = DefaultBindings();
    // Only the first key of each action is compared. The arrow wording is used when both are the
    // defaults; if either differs, both keys are named.
    if (left == defaults[static_cast<size_t>(Action::Left)].keys[0] &&
        right == defaults[static_cast<size_t>(Action::Right)].keys[0])
        return "Use arrow keys to change value";
    return "Use " + KeyLabel(left) + " and " + KeyLabel(right) + " to change value";
}

void DrawOptions(PresentationState& g, const FrontendState& menus, const SettingsState& settings,
                 const InputState& in) {
    WriteText(g, CentreX(g, "Options", 0), 200, "Options", 1, 255);
    // Font 0 marks the selected line and font 1 the others, as in the main menu.
    const auto font = [&menus](OptionsLine line) { return menus.OptionsItem == line ? 0 : 1; };
    // Six lines between the title and the panel's bottom edge.
    WriteText(g, 260, 262, "Music", font(kOptionsMusic), 255);
    WriteText(g, 260, 312, "Sound", font(kOptionsSound), 255);
    DrawBar(g, 269, settings.MusicVolume, menus.OptionsItem == kOptionsMusic);
    DrawBar(g, 319, settings.SoundVolume, menus.OptionsItem == kOptionsSound);
    WriteText(g, 260, 356, "Controls", font(kOptionsControls), 255);
    const std::string away = std::string("Auto pause: ") + (settings.FocusPause ? "On" : "Off");
    WriteText(g, 260, 390, away, font(kOptionsFocusPause), 255);
    const std::string pace = std::string("Pace: ") + (settings.RelaxedPace ? "Relaxed" : "Normal");
    WriteText(g, 260, 424, pace, font(kOptionsPace), 255);
    constexpr int32_t kBackY = 458;
    if (menus.OptionsItem == kOptionsBack) {
        const int32_t x = CentreX(g, "Back", 1);
        WriteText(g, x, kBackY, "Back", 0, 255);
        DrawStar(g, menus, x - menus.StarWidth - 5, kBackY, true);
        DrawStar(g, menus, x + TextWidth(g, "Back", 1) + 5, kBackY, false);
    } else {
        // The hint is drawn only while another line is selected, because Back has no value to
        // change.
        WriteText(g, CentreX(g, "Back", 0), kBackY, "Back", 1, 255);
        const std::string hint = OptionsHint(menus, in);
        WriteText(g, CentreX(g, hint, 1) - 10, 550, hint, 1, 255);
    }
}

// --- Hall of fame ---

void OpenHallOfFame(FrontendState& menus, InputState& in) {
    // The table opens empty and DrawHallOfFame shows a row for every two counts, so the nine rows
    // appear one by one.
    menus.HofRows = 0;
    menus.ReturnDelay = 40;
    menus.NameEntryActive = false;
    menus.MenuScreen = kHallOfFame;
    BeginKeyWait(in);
}

// Puts the score into the current table at once, with its name still blank, and opens the name
// entry only if it earned a place. Otherwise the table is simply shown, row by row.
void EnterHallOfFame(FrontendState& menus, SettingsState& settings, InputState& in, int32_t score,
                     bool relaxed) {
    HighScoreTable& table = CurrentHighScores(settings);
    const size_t at = InsertHighScore(table, HighScoreEntry{"", score, relaxed});
    if (at < table.size()) {
        // Ranks count from 1 and the table from 0, so place 2 in the table is rank 3.
        menus.NewEntryRank = static_cast<int32_t>(at) + 1;
        menus.NameEntryActive = true;
        // 18 counts show all nine rows at once, so the row being named is visible from the first
        // frame.
        menus.HofRows = 18;
    } else {
        menus.HofRows = 0;
    }
    menus.MenuScreen = kHallOfFame;
    menus.ReturnDelay = 40;
    BeginKeyWait(in);
}

void UpdateHallOfFame(FrontendState& menus, SettingsState& settings, RulesState& rules, InputState& in,
                      AudioState& audio, const PresentationState& g) {
    if (menus.NameEntryActive) {
        // While a name is being typed Back does not leave the screen; the entry has to be ended
        // first.
        if (UpdateLetterPicker(menus, settings, rules, in, audio, g, kNameLetters) ||
            ActionPressed(in, Action::Confirm)) {
            menus.NameEntryActive = false;
            std::string& name = CurrentHighScores(settings)[menus.NewEntryRank - 1].Name;
            // An entry ended with nothing typed still gets a name, so no row is left blank.
            if (name.empty()) name = "Noname";
            BeginKeyWait(in);
        }
    } else if (ActionPressed(in, Action::Back) || (menus.ReturnDelay <= 0 && AnyKeyToContinue(in))) {
        menus.MenuScreen = kMainMenu;
        PlaySound(audio, kSoundMenuEnter, -1);
    }
    // The count stops at 19, which still halves to nine rows.
    if (menus.HofRows <= 18) menus.HofRows = menus.HofRows + 1;
    // The delay stands still during the name entry and starts running once it ends, so the
    // finished table stays up for a while before any key can close it.
    if (menus.ReturnDelay > 0 && !menus.NameEntryActive) menus.ReturnDelay = menus.ReturnDelay - 1;
}

void DrawHallOfFame(PresentationState& g, const FrontendState& menus, const SettingsState& settings,
                    const InputState& in, const ShellState& shell) {
    // Another pack's table is headed by the pack's name.
    const std::string title = settings.CurrentPack.empty() ? "Hall Of Fame" : settings.CurrentPack;
    WriteText(g, CentreX(g, title, 0), 180, title, 1, 255);
    const HighScoreTable& table = CurrentHighScores(settings);
    bool marked = false;
    // Half the count is the number of rows shown: a count of 7 shows three. The limit of 9 keeps
    // the index within the rows meant for the screen.
    for (int32_t r = 1; r <= menus.HofRows / 2 && r <= 9; ++r) {
        const int32_t y = 212 + 30 * (r - 1);
        const std::string rank = std::to_string(r) + ".";
        WriteText(g, kHofRankRight - TextWidth(g, rank, 1), y, rank, 1, 255);
        // A copy, so that the blinking cursor added below never gets into the stored name.
        std::string name = table[r - 1].Name;
        if (menus.NameEntryActive && r == menus.NewEntryRank && shell.FrameCounter % 16 <= 7 &&
            name.size() < 31)
            name += "|";
        WriteText(g, 260, y, name, 0, 255);
        const std::string score = std::to_string(table[r - 1].Score);
        // The width is taken off the right edge at 530, so scores of different lengths line up at
        // their last digit.
        WriteText(g, 530 - TextWidth(g, score, 0), y, score, 0, 255);
        // Standing on the score's line.
        if (table[r - 1].Relaxed) {
            // The mark's font is lowered by the difference in glyph heights: with heights of 24
            // and 12 it starts 12 below y, and both end level.
            WriteText(g, kHofMarkLeft, y + FontGlyphHeight(g, 0) - FontGlyphHeight(g, 2), kHofRelaxedMark, 2,
                      255);
            marked = true;
        }
    }
    // The legend appears only once a row with the mark has been shown, so it never explains a mark
    // that is not on the screen.
    if (marked) WriteText(g, CentreX(g, kHofLegend, 2), kHofLegendY, kHofLegend, 2, 255);
    if (menus.NameEntryActive) {
        // Typing stops at the width a name may have; the prompt says so instead of ignoring keys silently.
        const bool room = menus.NewEntryRank >= 1 && menus.NewEntryRank <= 9 &&
                          NameHasRoom(g, table[menus.NewEntryRank - 1].Name);
        const char* prompt = room ? kHofNamePrompt : kHofNameFullPrompt;
        if (PickerShown(in)) {
            // The picker names the pad's buttons in place of the keyboard's Enter.
            DrawLetterPicker(g, menus, in, 485, kNameLetters);
        } else {
            WriteText(g, CentreX(g, prompt, 1) - 10, 550, prompt, 1, 255);
        }
    } else if (menus.ReturnDelay <= 0) {
        // Shown under the same condition that lets any key leave in UpdateHallOfFame, so the
        // prompt does not promise it too early.
        const char* prompt = "Press any key to return";
        WriteText(g, CentreX(g, prompt, 1) - 10, 550, prompt, 1, 255);
    }
}

}  // namespace quillane
