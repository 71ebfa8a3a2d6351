// The state of the "Make Levels" screens: the pack chooser, and the level being edited with what the
// mouse and the keyboard's cursor are doing to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/editor_model.h"
#include "frontend/level_proof.h"
#include "playfield/level_defs.h"
#include "playfield/level_rules.h"

namespace quillane {

struct PlayfieldState;

class PackShelf;

enum class EditorPage : uint8_t { Packs, Level };

struct EditorState {
    EditorPage Page = EditorPage::Packs;
    // The pack chooser: the packs folder's packs, then "New Pack" and "Back".
    std::vector<std::string> PackNames;
    int32_t PackChoice = 0;

    LevelEditor Editor;
    std::string PackFolder;  // the pack's folder name in the packs folder

    // The keyboard's cursor cell, and whether it shows (the keyboard moved it last, not the mouse).
    int32_t CursorX = 43, CursorY = 32;
    bool CursorShown = false;
    int32_t RepeatFrames = 0;  // frames an arrow has been held, for the cursor's repeat
    // A rectangle being drawn: its first corner and whether it claims or opens.
    bool RectActive = false;
    int32_t RectX = 0, RectY = 0;
    bool RectClaims = true;
    // A mouse stroke of the brush (claiming or opening), or the enemy being dragged (-1 for none).
    bool Stroking = false;
    bool StrokeClaims = true;
    int32_t Dragged = -1;
    // An enemy the keyboard picked up, put down at the cursor by the next Space (-1 for none).
    int32_t Carried = -1;
    // Esc with unsaved changes asks once; a second Esc leaves without saving.
    bool LeaveAsked = false;

    // What the last command did, shown for a while.
    std::string Note;
    int32_t NoteFrames = 0;
    // The fairness rules' verdict on the level as it stands, and the level it was made for.
    std::vector<LevelRuleFault> Faults;
    bool Checked = false;
    FieldMap CheckedMap{};
    LevelDef CheckedDef{};

    // "Prove": the autoplayer plays the level for 10 seeds a slice each frame; the level as it was when
    // the proof began (a change to it ends the proof) and where it stands in the pack.
    std::unique_ptr<LevelProof> Proof;
    bool Proving = false;
    int32_t ProvingLevel = 0;
    FieldMap ProvingMap{};
    LevelDef ProvingDef{};
    int32_t ProvingPicture = 0;

    // The picture and tile the game's field surfaces hold for drawing the level; 0 for none yet.
    int32_t ShownPicture = 0, ShownTile = 0;

    // "Try": the level plays as a game of its own and Esc comes back; the pack tables it replaced.
    bool Trying = false;
    std::shared_ptr<PlayfieldState> SavedTables;  // only while a try plays
    bool SavedTutorial = false;
    uint8_t SavedTheme = 0;
};

}  // namespace quillane
