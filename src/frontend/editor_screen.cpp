// The "Make Levels" screens: choosing or creating a pack, editing its levels, saving it, trying a level.
#include "frontend/editor_screen.h"

#include "audio/sound.h"
#include "frontend/editor_input.h"
#include "frontend/editor_pack.h"
#include "frontend/frontend_state.h"
#include "frontend/menu.h"
#include "input/editor_keys.h"
#include "input/input.h"
#include "persistence/settings_state.h"
#include "playfield/grid.h"
#include "presentation/effects.h"
#include "presentation/pictures.h"
#include "rules/game_flow.h"
#include "rules/rules_context.h"

namespace quillane {

namespace {

// "Pack 1", "Pack 2", ...: the first name no pack of the folder has.
std::string NewPackName(const std::vector<std::string>& taken) {
    // The list is finite, so some number is always free: with "Pack 1" and "Pack 3" taken, the
    // result is "Pack 2".
    for (int32_t n = 1;; ++n) {
        std::string name = "Pack " + std::to_string(n);
        bool used = false;
        for (const std::string& t : taken) used = used || SamePackName(t, name);
        if (!used) return name;
    }
}

// The two extra rows are "New Pack" and "Back", so the count is never below 2 and can divide in
// the chooser's wrapping.
int32_t ChooserRows(const EditorState& e) {
    return static_cast<int32_t>(e.PackNames.size()) + 2;
}

// The chooser row at screen height y, or -1.
int32_t ChooserRowAt(const EditorState& e, int32_t y) {
    const int32_t row = (y - kChooserTop) / kChooserStep;
    // The division rounds toward zero, so a y of 100 would also give row 0; the test against the
    // top rules that out. A y of 195 gives 85 / 40, row 2.
    return y >= kChooserTop && row < ChooserRows(e) ? row : -1;
}

// The packs are looked up again before the menu's items are counted, since a newly made pack can
// lengthen the menu. Items count from 1, so the count less 1 is the last but one.
void LeaveEditor(FrontendState& menus) {
    menus.MenuScreen = kMainMenu;
    if (menus.FindPacksAgain) menus.FindPacksAgain();
    // A first pack brings the pack choice in above: "Make Levels" stays chosen.
    menus.MenuItem = static_cast<uint8_t>(MainMenuItemCount(menus) - 1);
}

void ChooseRow(FrontendState& menus, int32_t row) {
    EditorState& e = menus.Editing;
    const int32_t packs = static_cast<int32_t>(e.PackNames.size());
    if (row < packs) {
        // When the pack cannot be opened the page stays on the chooser and the note tells why.
        OpenEditedPack(e, menus.Shelf, e.PackNames[static_cast<size_t>(row)]);
    } else if (row == packs) {
        const std::string name = NewPackName(e.PackNames);
        e.Editor.Open(NewEditedPack(name));
        e.PackFolder = name;
        e.Page = EditorPage::Level;
        // A new pack is written at once, so its folder is there from the start. SaveEditedPack
        // takes the pack and the folder name from the state, so both are set first. Without a
        // shelf the pack is held only in memory.
        if (menus.Shelf) SaveEditedPack(e, menus.Shelf);
    } else {
        LeaveEditor(menus);
    }
}

void UpdateChooser(FrontendState& menus, RulesContext& g) {
    EditorState& e = menus.Editing;
    const int32_t rows = ChooserRows(e);
    // Adding rows before taking 1 away keeps the sum from going negative: with 5 rows, Up on row 0
    // gives 4, the "Back" row.
    if (ActionPressed(g, Action::Up)) e.PackChoice = (e.PackChoice + rows - 1) % rows;
    if (ActionPressed(g, Action::Down)) e.PackChoice = (e.PackChoice + 1) % rows;
    if (ActionPressed(g, Action::Up) || ActionPressed(g, Action::Down)) PlaySound(g, kSoundMenuMove, -1);
    if (g.Pointer.inside && g.Pointer.x != g.PrevPointer.x) {
        const int32_t row = ChooserRowAt(e, g.Pointer.y);
        if (row >= 0) e.PackChoice = row;
    }
    const bool clicked = PointerPressed(g, platform::PointerState::kLeft) && g.Pointer.inside &&
                         ChooserRowAt(e, g.Pointer.y) >= 0;
    // The clicked row becomes the choice first, because the step below acts on PackChoice for
    // mouse and keys alike.
    if (clicked) e.PackChoice = ChooserRowAt(e, g.Pointer.y);
    if (clicked || ActionPressed(g, Action::Confirm) || ActionPressed(g, Action::Fire)) {
        PlaySound(g, kSoundMenuEnter, -1);
        ChooseRow(menus, e.PackChoice);
    } else if (EditorActionPressed(g, EditorAction::Leave)) {
        PlaySound(g, kSoundMenuEnter, -1);
        LeaveEditor(menus);
    }
}

// The fairness rules run again whenever the level differs from the one they last saw.
void CheckRules(EditorState& e) {
    const LevelEditor& ed = e.Editor;
    // Checked covers the first run, when CheckedMap and CheckedDef hold only their defaults and
    // could equal an empty level.
    if (e.Checked && e.CheckedMap == ed.Map() && e.CheckedDef == ed.Def()) return;
    e.CheckedMap = ed.Map();
    e.CheckedDef = ed.Def();
    e.Checked = true;
    e.Faults = CheckLevelRules(e.CheckedMap, e.CheckedDef);
}

// Frames of proof games played in each frame of the editor.
constexpr int32_t kProofSlice = 240;

// Counts 60 frames to a second and drops the rest: 7530 frames are 125 seconds, shown as "2:05".
std::string Minutes(int32_t frames) {
    const int32_t seconds = frames / 60;
    const std::string s = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (s.size() < 2 ? "0" : "") + s;
}

// Takes copies of the level, its map and its picture, against which StepProof checks the pack in
// later frames. The proof object is made on first use and kept for the next ones.
void StartProof(FrontendState& menus) {
    EditorState& e = menus.Editing;
    if (!menus.MakeLevelProof) {
        SetEditorNote(e, "This game cannot prove levels");
        return;
    }
    if (!e.Proof) e.Proof = menus.MakeLevelProof();
    e.ProvingLevel = e.Editor.Level();
    e.ProvingMap = e.Editor.Map();
    e.ProvingDef = e.Editor.Def();
    e.ProvingPicture = e.Editor.Picture();
    // The proof's game holds the one map, as map 1.
    LevelDef level = e.ProvingDef;
    // Only the copy is renumbered. ProvingDef keeps the pack's own map number, by which StepProof
    // finds the map again.
    level.FieldNo = 1;
    e.Proof->Start(e.ProvingMap, level, e.ProvingPicture, kProofSeeds);
    e.Proving = true;
    SetEditorNote(e, "Proving the level on " + std::to_string(kProofSeeds) + " games");
}

// A slice of the proof's games; the figures go to the level once every seed is played, unless the
// level changed meanwhile.
void StepProof(EditorState& e) {
    if (!e.Proving) return;
    const LevelEditor& ed = e.Editor;
    const EditedPack& pack = ed.Pack();
    // The two range tests come first, so a level or map that has been removed ends the proof
    // instead of being indexed. The comparison goes by the proven level's place in the pack, not
    // by the level on screen, so the player may edit another level meanwhile.
    const bool same = static_cast<size_t>(e.ProvingLevel) < pack.levels.size() &&
                      static_cast<size_t>(e.ProvingDef.FieldNo) <= pack.maps.size() &&
                      pack.levels[static_cast<size_t>(e.ProvingLevel)] == e.ProvingDef &&
                      pack.maps[static_cast<size_t>(e.ProvingDef.FieldNo - 1)] == e.ProvingMap &&
                      pack.pictures[static_cast<size_t>(e.ProvingLevel)] == e.ProvingPicture;
    if (!same) {
        e.Proving = false;
        SetEditorNote(e, "The level changed: its proof stopped");
        return;
    }
    e.Proof->Step(kProofSlice);
    if (e.Proof->SeedsDone() < e.Proof->Seeds()) return;
    e.Proving = false;
    const ProofFigures f = e.Proof->Figures();
    // The figures go to the level the proof began with, which need not be the one now being
    // edited.
    e.Editor.SetProofOf(e.ProvingLevel, f);
    SetEditorNote(e, "Proven: won " + std::to_string(f.won) + "/" + std::to_string(f.seeds) +
                         ", median time " + Minutes(f.median_frames) + ", lives lost " +
                         std::to_string(f.lives_lost));
}

void Export(EditorState& e, PackShelf* shelf) {
    std::string where;
    // The shelf exports by folder name, so the edits must be on disk first. A failed save leaves
    // its own note and ends here, and so does a null shelf, which is why the call below needs no
    // test.
    if (!SaveEditedPack(e, shelf)) return;
    if (shelf->Export(e.PackFolder, where)) {
        SetEditorNote(e, "Exported to " + where);
    } else {
        SetEditorNote(e, "Cannot export: " + where);
    }
}

}  // namespace

void OpenEditor(EditorState& e, PackShelf* shelf) {
    e.Page = EditorPage::Packs;
    e.PackNames = shelf ? shelf->List() : std::vector<std::string>{};
    // The list may be shorter than at the last visit: a choice of 5 with only 2 packs left becomes
    // row 3, "Back". The names must be set before this, as the row count comes from them.
    e.PackChoice = std::min(e.PackChoice, ChooserRows(e) - 1);
}

// Reads and checks into locals, so a failure changes only the note and the pack already in the
// editor stays.
bool OpenEditedPack(EditorState& e, PackShelf* shelf, const std::string& name) {
    PackFiles files;
    EditedPack pack;
    std::string error;
    if (!shelf || !shelf->Read(name, files)) {
        SetEditorNote(e, name + ": its level files cannot be read");
        return false;
    }
    if (!EditedPackOfFiles(files, name, pack, error)) {
        SetEditorNote(e, name + ": " + error);
        return false;
    }
    e.Editor.Open(std::move(pack));
    e.PackFolder = name;
    e.Page = EditorPage::Level;
    e.Note.clear();
    return true;
}

bool SaveEditedPack(EditorState& e, PackShelf* shelf) {
    if (!shelf) {
        SetEditorNote(e, "There is no packs folder to save to");
        return false;
    }
    if (!shelf->Write(e.PackFolder, PackFilesOf(e.Editor.Pack()))) {
        SetEditorNote(e, "Cannot write " + shelf->PathOf(e.PackFolder));
        return false;
    }
    // Reached only after a successful write; a failed one leaves the pack's changes counted as
    // unsaved.
    e.Editor.MarkSaved();
    SetEditorNote(e, "Saved in " + shelf->PathOf(e.PackFolder));
    return true;
}

// Runs one frame in a fixed order: input, field surfaces, rules, proof, then the command. A change
// made by this frame's input therefore stops a running proof before it plays another slice, and a
// proof started here plays its first slice in the next frame. On the chooser page none of this
// runs.
void UpdateEditor(FrontendState& menus, SettingsState& settings, RulesContext& g) {
    EditorState& e = menus.Editing;
    if (e.Page == EditorPage::Packs) {
        UpdateChooser(menus, g);
        return;
    }
    const EditorCommand command = UpdateLevelPage(e, g, g);
    // The field surfaces hold the level's picture and ground for the drawing.
    if (e.ShownPicture != e.Editor.Picture()) {
        // The surfaces are rebuilt only on a change. EditorTryInput sets both shown values to 0 to
        // force it after a game has used them.
        e.ShownPicture = e.Editor.Picture();
        ShowPicture(g, e.ShownPicture);
    }
    if (e.ShownTile != e.Editor.Def().BackgroundTile) {
        e.ShownTile = e.Editor.Def().BackgroundTile;
        BuildFieldBackground(g, e.ShownTile);
    }
    CheckRules(e);
    StepProof(e);
    switch (command) {
        case EditorCommand::None:
            break;
        case EditorCommand::Prove:
            StartProof(menus);
            break;
        case EditorCommand::Export:
            Export(e, menus.Shelf);
            break;
        case EditorCommand::Try:
            StartTry(menus, settings, g);
            break;
        case EditorCommand::Save:
            SaveEditedPack(e, menus.Shelf);
            break;
        case EditorCommand::Leave:
            PlaySound(g, kSoundMenuEnter, -1);
            // The proof must end here, or StepProof would go on with it against whichever pack is
            // opened next.
            e.Proving = false;
            OpenEditor(e, menus.Shelf);
            break;
    }
}

// Swaps the game's pack tables for ones that hold the edited level as level 1, then starts a game
// there. EditorTryInput undoes the swap, so whatever is replaced here must be put back there.
void StartTry(FrontendState& menus, const SettingsState& settings, RulesContext& g) {
    EditorState& e = menus.Editing;
    const EditedPack& pack = e.Editor.Pack();
    PlayfieldState& tables = g;
    // The copy has to be taken before the first table is cleared.
    e.SavedTables = std::make_shared<PlayfieldState>(tables);
    tables.FieldMaps = {};
    // All the pack's maps go in, so the level keeps its map number, unlike in a proof. The table
    // must have room for them, as the copy goes by the pack's length.
    std::copy(pack.maps.begin(), pack.maps.end(), tables.FieldMaps.begin());
    tables.FieldMapCount = static_cast<int32_t>(pack.maps.size());
    tables.LevelDefs = {};
    tables.LevelDefs[0] = e.Editor.Def();
    tables.LevelDefined = {};
    tables.LevelDefined[0] = true;
    tables.LevelCount = 1;
    tables.LevelPictures = {};
    tables.LevelPictures[0] = e.Editor.Picture();
    e.SavedTutorial = g.TutorialPending;
    e.SavedTheme = g.MusicTheme;
    g.TutorialPending = false;
    e.Trying = true;
    // The game starts last, once the tables it reads hold the tried level.
    StartWarpedGame(g, 1, settings.RelaxedPace);
    // The key that chose "Try" may still be down and must not act in the game.
    WithholdKeysDown(g);
}

void EditorTryInput(FrontendState& menus, RulesContext& g) {
    EditorState& e = menus.Editing;
    if (!e.Trying) return;
    // A key counts only after the won level's PhaseTimer or the lost game's KeyDelay has run out,
    // so one pressed in the heat of play does not skip the ending.
    const bool over = (g.LevelComplete && g.PhaseTimer <= 0) || (g.GameOver && g.KeyDelay <= 0);
    // The try goes on unless one of three things happens: the game has left its mode by another
    // way, Leave is pressed, or a key follows the ending. The tables are put back in all three
    // cases.
    if (g.GameMode == kModeGame && !EditorActionPressed(g, EditorAction::Leave) &&
        !(over && AnyKeyToContinue(g)))
        return;
    PlayfieldState& tables = g;
    // Only the six tables StartTry replaced return from the copy; the rest of the playfield stays
    // as the game left it.
    tables.FieldMaps = e.SavedTables->FieldMaps;
    tables.FieldMapCount = e.SavedTables->FieldMapCount;
    tables.LevelDefs = e.SavedTables->LevelDefs;
    tables.LevelDefined = e.SavedTables->LevelDefined;
    tables.LevelCount = e.SavedTables->LevelCount;
    tables.LevelPictures = e.SavedTables->LevelPictures;
    e.SavedTables.reset();
    g.TutorialPending = e.SavedTutorial;
    g.MusicTheme = e.SavedTheme;
    e.Trying = false;
    // The game's field surfaces held the tried level; the editor draws its own again.
    e.ShownPicture = 0;
    e.ShownTile = 0;
    ClearEffects(g);
    PlayMusic(g, 0, true);
    // The mode and the screen together bring the editor back. Its Page was never changed, so it
    // shows the level page again.
    g.GameMode = kModeMenu;
    menus.MenuScreen = kEditorScreen;
    // The key that ended the try does nothing in the editor.
    WithholdKeysDown(g);
}

}  // namespace quillane
