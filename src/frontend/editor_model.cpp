// The level editor's model: painting the map, placing the enemies, the level's choices, undo and redo.
#include "frontend/editor_model.h"

#include <algorithm>

#include "manifest/kinds.h"
#include "manifest/sprites.h"

namespace quillane {

namespace {

using manifest::kMapBottom;
using manifest::kMapLeft;
using manifest::kMapRight;
using manifest::kMapTop;

constexpr int32_t kFieldWidth = 688, kFieldHeight = 512;

// Brings any number into 1..count. The remainder of a negative number is negative in C++, hence
// the second one: with a count of 21, 0 gives 21 and 22 gives 1. The count must not be zero.
int32_t Wrap(int32_t value, int32_t count) {
    return ((value - 1) % count + count) % count + 1;
}

// The corner on the cell grid that puts a sprite of this size centred nearest (px, py), inside the field.
int32_t SnapCorner(int32_t p, int32_t size, int32_t extent) {
    const int32_t corner = p - size / 2;
    // Rounds to the nearest multiple of 8, halves away from zero: a sprite of 32 at p = 100 has
    // its corner at 84, which becomes 88.
    const int32_t snapped = (corner + (corner >= 0 ? 4 : -4)) / 8 * 8;
    // The upper limit is itself rounded down to the grid, so a clamped corner stays on it: for
    // size 32 across 688 it is 656.
    return std::clamp(snapped, 0, (extent - size) / 8 * 8);
}

}  // namespace

void SetMapCell(FieldMap& map, int32_t x, int32_t y, bool open) {
    // Cells outside the map's bounds are ignored, so callers may pass any coordinates.
    if (x < kMapLeft || x > kMapRight || y < kMapTop || y > kMapBottom) return;
    const manifest::MapBit at = manifest::FieldMapBitOf(x, y);
    uint8_t& byte = map[static_cast<size_t>(at.byte)];
    // A set bit is open ground and a cleared one is claimed.
    byte = static_cast<uint8_t>(open ? byte | 1 << at.bit : byte & ~(1 << at.bit));
}

int32_t EnemySize(int32_t kind) {
    const manifest::EnemyKind* k = manifest::kKindTables.Enemy(kind);
    return k ? k->size : 0;
}

// An enemy behind an empty slot would not be counted, so PlaceEnemy appends at this index and
// RemoveEnemy leaves no gap.
int32_t EnemyCount(const LevelDef& level) {
    int32_t n = 0;
    while (n < kMonsterSlots && level.MonsterStarts[static_cast<size_t>(n)].Kind != 0) ++n;
    return n;
}

int32_t ShippedPicture(int32_t level) {
    return Wrap(level, manifest::kPictureCount);
}

EditedPack NewEditedPack(const std::string& name) {
    EditedPack pack;
    pack.name = name;
    FieldMap open{};
    for (int32_t x = kMapLeft; x <= kMapRight; ++x)
        for (int32_t y = kMapTop; y <= kMapBottom; ++y) SetMapCell(open, x, y, true);
    pack.maps.push_back(open);
    LevelDef level;
    level.FieldNo = 1;
    level.BackgroundTile = 1;
    // Levels, pictures and proofs share one index, so each level added or removed must change all
    // three lists.
    pack.levels.push_back(level);
    pack.pictures.push_back(1);
    pack.proofs.emplace_back();
    return pack;
}

LevelEditor::LevelEditor(EditedPack pack) : pack_(std::move(pack)) {}

// The pack must hold at least one level, since Def and Picture index it unchecked. The chosen
// tool, brush and kind are kept.
void LevelEditor::Open(EditedPack pack) {
    pack_ = std::move(pack);
    level_ = 0;
    undo_.clear();
    redo_.clear();
    in_stroke_ = false;
    dirty_ = false;
}

// Records nothing yet: the first real change does, so a stroke that alters nothing leaves no step.
void LevelEditor::BeginStroke() {
    in_stroke_ = true;
    stroke_recorded_ = false;
}

void LevelEditor::EndStroke() {
    in_stroke_ = false;
}

// Must run before the pack is touched, because it copies the pack as the state to return to.
// Callers therefore first make sure that something will change.
void LevelEditor::Change(bool map_too) {
    if (!in_stroke_ || !stroke_recorded_) {
        undo_.push_back({pack_, level_});
        // Each step holds a whole pack, so the history is capped and the oldest step goes first.
        if (undo_.size() > static_cast<size_t>(kMaxUndoSteps)) undo_.erase(undo_.begin());
        stroke_recorded_ = true;
    }
    // The redo steps followed from a state that this change now leaves behind.
    redo_.clear();
    dirty_ = true;
    const int32_t map_no = Def().FieldNo;
    for (size_t i = 0; i < pack_.levels.size(); ++i)
        if (static_cast<int32_t>(i) == level_ || (map_too && pack_.levels[i].FieldNo == map_no))
            pack_.proofs[i] = ProofFigures{};
}

void LevelEditor::Brush(int32_t x, int32_t y, bool claimed) {
    // Brush 3 reaches 2 cells each way, a square of 5 by 5.
    const int32_t reach = brush - 1;
    FillRect(x - reach, y - reach, x + reach, y + reach, claimed);
}

void LevelEditor::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool claimed) {
    // Sorts the corners and cuts the rectangle to the map. One wholly outside ends up with left >
    // right or top > bottom, so the loops find nothing and no step is added.
    const int32_t left = std::max(std::min(x0, x1), kMapLeft), right = std::min(std::max(x0, x1), kMapRight);
    const int32_t top = std::max(std::min(y0, y1), kMapTop), bottom = std::min(std::max(y0, y1), kMapBottom);
    bool differs = false;
    // A cell differs when it is open and should be claimed, or the reverse. One is enough, and
    // without this test, holding the brush over finished ground would add history steps and drop
    // proofs.
    for (int32_t x = left; x <= right && !differs; ++x)
        for (int32_t y = top; y <= bottom && !differs; ++y) differs = MapCellOpen(Map(), x, y) == claimed;
    if (!differs) return;
    Change(true);
    for (int32_t x = left; x <= right; ++x)
        for (int32_t y = top; y <= bottom; ++y) SetMapCell(EditMap(), x, y, !claimed);
}

PlaceResult LevelEditor::PlaceEnemy(int32_t enemy_kind, int32_t px, int32_t py, int32_t* out_slot) {
    const int32_t size = EnemySize(enemy_kind);
    // Both refusals come before Change, so a failed placement leaves the history and the redo
    // steps alone.
    if (size == 0) return PlaceResult::BadKind;
    const int32_t n = EnemyCount(Def());
    if (n >= kMonsterSlots) return PlaceResult::Full;
    Change(false);
    EditDef().MonsterStarts[static_cast<size_t>(n)] = {SnapCorner(px, size, kFieldWidth),
                                                       SnapCorner(py, size, kFieldHeight), enemy_kind};
    if (out_slot) *out_slot = n;
    return PlaceResult::Placed;
}

int32_t LevelEditor::EnemyAt(int32_t px, int32_t py) const {
    // Goes from the last slot down, so where sprites overlap, the one placed later is found.
    for (int32_t i = EnemyCount(Def()) - 1; i >= 0; --i) {
        const MonsterStart& m = Def().MonsterStarts[static_cast<size_t>(i)];
        const int32_t size = EnemySize(m.Kind);
        if (px >= m.X && px < m.X + size && py >= m.Y && py < m.Y + size) return i;
    }
    return -1;
}

void LevelEditor::MoveEnemy(int32_t slot, int32_t px, int32_t py) {
    if (slot < 0 || slot >= EnemyCount(Def())) return;
    const MonsterStart& m = Def().MonsterStarts[static_cast<size_t>(slot)];
    const int32_t size = EnemySize(m.Kind);
    const int32_t x = SnapCorner(px, size, kFieldWidth), y = SnapCorner(py, size, kFieldHeight);
    // Compares the snapped corners, so small movements of the pointer within a cell cost neither a
    // step nor the level's proof.
    if (x == m.X && y == m.Y) return;
    Change(false);
    MonsterStart& moved = EditDef().MonsterStarts[static_cast<size_t>(slot)];
    moved.X = x;
    moved.Y = y;
}

void LevelEditor::RemoveEnemy(int32_t slot) {
    const int32_t n = EnemyCount(Def());
    if (slot < 0 || slot >= n) return;
    Change(false);
    auto& starts = EditDef().MonsterStarts;
    // With 4 enemies and slot 1 removed, slots 2 and 3 move to 1 and 2. Slot 3 is then emptied, or
    // its enemy would be counted twice.
    std::copy(starts.begin() + slot + 1, starts.begin() + n, starts.begin() + slot);
    starts[static_cast<size_t>(n - 1)] = MonsterStart{};
}

void LevelEditor::SetPicture(int32_t picture) {
    const int32_t wrapped = Wrap(picture, manifest::kPictureCount);
    if (wrapped == Picture()) return;
    Change(false);
    pack_.pictures[static_cast<size_t>(level_)] = wrapped;
}

void LevelEditor::SetTile(int32_t tile) {
    const int32_t wrapped = Wrap(tile, manifest::kGroundTileCount);
    if (wrapped == Def().BackgroundTile) return;
    Change(false);
    EditDef().BackgroundTile = wrapped;
}

void LevelEditor::SetMapNo(int32_t map_no) {
    const int32_t wrapped = Wrap(map_no, static_cast<int32_t>(pack_.maps.size()));
    if (wrapped == Def().FieldNo) return;
    Change(false);
    EditDef().FieldNo = wrapped;
}

bool LevelEditor::CopyMap() {
    if (pack_.maps.size() >= static_cast<size_t>(kFieldMapCount)) return false;
    Change(false);
    pack_.maps.push_back(Map());
    // Map numbers count from 1, so the new map's number is the count after the push: a fourth map
    // is number 4. Other levels keep the map they had.
    EditDef().FieldNo = static_cast<int32_t>(pack_.maps.size());
    return true;
}

void LevelEditor::SelectLevel(int32_t level) {
    // Ends a stroke in progress, so that changes to the next level don't join the history step of
    // the last one.
    in_stroke_ = false;
    level_ = std::clamp(level, 0, static_cast<int32_t>(pack_.levels.size()) - 1);
}

bool LevelEditor::AddLevel() {
    if (pack_.levels.size() >= static_cast<size_t>(kLevelCount)) return false;
    // Records the old level number along with the pack, so undo also returns to the level that was
    // being edited.
    Change(false);
    LevelDef level;
    level.FieldNo = Def().FieldNo;
    level.BackgroundTile = Def().BackgroundTile;
    pack_.levels.push_back(level);
    const int32_t n = static_cast<int32_t>(pack_.levels.size());
    pack_.pictures.push_back(ShippedPicture(n));
    pack_.proofs.emplace_back();
    level_ = n - 1;
    return true;
}

bool LevelEditor::RemoveLevel() {
    if (pack_.levels.size() <= 1) return false;
    Change(false);
    const auto at = static_cast<ptrdiff_t>(level_);
    pack_.levels.erase(pack_.levels.begin() + at);
    pack_.pictures.erase(pack_.pictures.begin() + at);
    pack_.proofs.erase(pack_.proofs.begin() + at);
    // When the last level goes, the one before it becomes current; otherwise the next level moves
    // into this index.
    level_ = std::min(level_, static_cast<int32_t>(pack_.levels.size()) - 1);
    return true;
}

void LevelEditor::SetProofOf(int32_t level, const ProofFigures& proof) {
    if (level < 0 || static_cast<size_t>(level) >= pack_.proofs.size()) return;
    // Doesn't go through Change, which would drop the very proof being stored and clear the redo
    // steps.
    pack_.proofs[static_cast<size_t>(level)] = proof;
    dirty_ = true;
}

// Serves both directions: the present state goes onto one list as the last step leaves the other.
// The two together thus never outgrow the cap that Change sets.
bool LevelEditor::Step(std::vector<HistoryStep>& from, std::vector<HistoryStep>& to) {
    if (from.empty()) return false;
    // Otherwise the next change of an open stroke would count as already recorded and could not be
    // undone by itself.
    in_stroke_ = false;
    to.push_back({pack_, level_});
    pack_ = std::move(from.back().pack);
    level_ = from.back().level;
    from.pop_back();
    // Set even when the step leads back to the saved state, as no comparison with it is made.
    dirty_ = true;
    return true;
}

bool LevelEditor::Undo() {
    return Step(undo_, redo_);
}

bool LevelEditor::Redo() {
    return Step(redo_, undo_);
}

}  // namespace quillane
