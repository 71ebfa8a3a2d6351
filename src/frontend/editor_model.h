// The level editor's model: the pack being edited (its field maps, levels and pictures), the tools, and
// undo and redo. It knows nothing of drawing or of keys; the editor screen turns the player's input into
// these operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/pack.h"
#include "playfield/level_defs.h"
#include "playfield/level_rules.h"

namespace quillane {

constexpr int32_t kMaxUndoSteps = 100;

// The levels of a pack as the editor holds them: fields.dat's maps (1..20), game.dat's levels (1..50),
// each level's picture (1..21) and proof, and pack.ini's text as read, whose other lines a save keeps.
struct EditedPack {
    std::string name, author, description, ini_text;
    std::vector<FieldMap> maps;
    std::vector<LevelDef> levels;
    std::vector<int32_t> pictures;     // one per level
    std::vector<ProofFigures> proofs;  // one per level; seeds 0 when the level is not proven
    bool operator==(const EditedPack&) const = default;
};

// A new pack: one level on an all-open map with the first tile and picture.
EditedPack NewEditedPack(const std::string& name);
// The picture the shipped order gives level n (1..): 1, 2, ... 21, 1, ...
int32_t ShippedPicture(int32_t level);

enum class EditTool : uint8_t { Brush, Rectangle, Enemy };

// Why an enemy could not be placed.
enum class PlaceResult : uint8_t { Placed, Full, BadKind };

// Sets a map cell open or claimed (x 3..84, y 3..62); MapCellOpen of the level rules reads it.
void SetMapCell(FieldMap& map, int32_t x, int32_t y, bool open);
// The side of an enemy kind's sprite in field pixels; 0 for no kind.
int32_t EnemySize(int32_t kind);
// How many enemies the level places: the slots before the first empty one.
int32_t EnemyCount(const LevelDef& level);

class LevelEditor {
  public:
    explicit LevelEditor(EditedPack pack = NewEditedPack("New Pack"));

    const EditedPack& Pack() const { return pack_; }
    // Replaces the pack, with no history: a pack loaded or created.
    void Open(EditedPack pack);
    int32_t Level() const { return level_; }  // 0-based
    const LevelDef& Def() const { return pack_.levels[static_cast<size_t>(level_)]; }
    const FieldMap& Map() const { return pack_.maps[static_cast<size_t>(Def().FieldNo - 1)]; }
    int32_t Picture() const { return pack_.pictures[static_cast<size_t>(level_)]; }

    EditTool tool = EditTool::Brush;
    int32_t brush = 1;  // 1, 2 or 3: squares of 1, 3 or 5 cells
    int32_t kind = 1;   // the enemy kind the enemy tool places

    // Every change below is one step of the history, except within a stroke: the brush strokes or the
    // enemy moves between BeginStroke and EndStroke are one step however many cells they touch. A call
    // that changes nothing adds no step.
    void BeginStroke();
    void EndStroke();
    // The brush's square centred on cell (x, y) becomes claimed ground, or open ground with !claimed.
    void Brush(int32_t x, int32_t y, bool claimed);
    // Every map cell of the rectangle with corners (x0, y0) and (x1, y1), in any order.
    void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool claimed);

    // An enemy of the kind centred near field pixel (px, py), its corner on the cell grid and its
    // sprite inside the field; the slot it took in out_slot.
    PlaceResult PlaceEnemy(int32_t kind, int32_t px, int32_t py, int32_t* out_slot = nullptr);
    // The topmost enemy whose sprite covers field pixel (px, py), or -1.
    int32_t EnemyAt(int32_t px, int32_t py) const;
    // Moves enemy `slot` to be centred near (px, py) as PlaceEnemy places it.
    void MoveEnemy(int32_t slot, int32_t px, int32_t py);
    // The later enemies close up, so the list keeps no gap.
    void RemoveEnemy(int32_t slot);

    void SetPicture(int32_t picture);  // 1..21, wrapping
    void SetTile(int32_t tile);        // 1..12, wrapping
    // The level opens on another of the pack's maps, 1..count, wrapping.
    void SetMapNo(int32_t map_no);
    // The level's map copied into a new map of its own; false when the pack has 20 maps.
    bool CopyMap();
    // Changes which level is edited (0-based, within the pack); not a step of the history.
    void SelectLevel(int32_t level);
    // A new level after the last, on the current level's map; false at 50 levels.
    bool AddLevel();
    // The current level removed; false when it is the only one.
    bool RemoveLevel();
    void SetProof(const ProofFigures& proof) { SetProofOf(level_, proof); }
    // A proof's figures belong to the level (0-based); not a step of the history.
    void SetProofOf(int32_t level, const ProofFigures& proof);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Changes since the pack was opened or last marked saved.
    bool Dirty() const { return dirty_; }
    void MarkSaved() { dirty_ = false; }

  private:
    struct HistoryStep {
        EditedPack pack;
        int32_t level;
    };
    // Undo and redo: the state goes back to from's last step, today's state joins to.
    bool Step(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to);
    // Called before every change: the state before it joins the history (once per stroke), the redo
    // steps go, and the proofs of the levels it changes are dropped (a proof belongs to the level as it
    // was proven); with map_too, every level on the current map counts as changed.
    void Change(bool map_too);
    FieldMap& EditMap() { return pack_.maps[static_cast<size_t>(Def().FieldNo - 1)]; }
    LevelDef& EditDef() { return pack_.levels[static_cast<size_t>(level_)]; }

    EditedPack pack_;
    int32_t level_ = 0;
    bool in_stroke_ = false;
    bool stroke_recorded_ = false;
    bool dirty_ = false;
    std::vector<HistoryStep> undo_, redo_;
};

}  // namespace quillane
