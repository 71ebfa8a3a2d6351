// Drawing the "Make Levels" screens: the pack chooser, and the level with its picture, ground, enemies,
// the broken rules and the tools.
#include <algorithm>

#include "frontend/editor_layout.h"
#include "frontend/editor_pack.h"
#include "frontend/editor_screen.h"
#include "frontend/editor_state.h"
#include "frontend/menu.h"
#include "input/input_state.h"
#include "manifest/sprites.h"
#include "presentation/font.h"
#include "presentation/presentation_state.h"

namespace quillane {

namespace {

using platform::Rect;

// The colours are 16-bit with five bits of red, six of green and five of blue: 0xF800 sets only
// the red bits, 0xFFE0 the red and the green.
constexpr uint16_t kBackColour = 0x10A2;    // a dark slate
constexpr uint16_t kLitColour = 0x4A69;     // behind the tool in use
constexpr uint16_t kFrameColour = 0x8410;   // the map area's edge
constexpr uint16_t kCursorColour = 0xFFE0;  // yellow
constexpr uint16_t kFaultColour = 0xF800;   // red
constexpr uint16_t kBandColour = 0x0000;
constexpr int32_t kTextFont = 3;

// The back surface must exist; DrawEditor checks it once for all the helpers here.
void Fill(PresentationState& p, const Rect& r, uint16_t colour) {
    p.FDDSBack->Fill(&r, colour);
}

// A one-pixel outline of r.
void Outline(PresentationState& p, const Rect& r, uint16_t colour) {
    // A rectangle's right and bottom lie one past its last pixel, so those two edges start at
    // bottom - 1 and right - 1.
    Fill(p, {r.left, r.top, r.right, r.top + 1}, colour);
    Fill(p, {r.left, r.bottom - 1, r.right, r.bottom}, colour);
    Fill(p, {r.left, r.top, r.left + 1, r.bottom}, colour);
    Fill(p, {r.right - 1, r.top, r.right, r.bottom}, colour);
}

// The screen rectangle of cells x0..x1, y0..y1.
Rect CellsRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // Cells count from 1 and are 8 pixels wide, so cell 3 covers pixels 16 to 24 of the field. The
    // two corners may come in any order, which lets a rectangle be dragged up or to the left.
    return {kEditorFieldLeft + 8 * (std::min(x0, x1) - 1), kEditorFieldTop + 8 * (std::min(y0, y1) - 1),
            kEditorFieldLeft + 8 * std::max(x0, x1), kEditorFieldTop + 8 * std::max(y0, y1)};
}

void DrawEnemy(PresentationState& p, int32_t kind, int32_t x, int32_t y) {
    const SpriteBitmap& sheet = SheetOf(p.SpriteBitmaps, manifest::MonsterSheet(kind));
    // Only the sheet's first frame is drawn, so enemies stand still; a kind whose sheet has no
    // surface is left out.
    if (sheet.surface)
        p.FDDSBack->BltFast(x, y, *sheet.surface, {0, 0, sheet.FrameWidth, sheet.FrameHeight}, true);
}

// Claimed cells show the level's picture, open cells its ground, row by row in runs.
void DrawField(PresentationState& p, const LevelEditor& ed) {
    // The ground goes down over the whole field, 86 by 64 cells or 688 by 512 pixels, and the
    // claimed runs then cover it.
    if (p.FDDSField)
        p.FDDSBack->BltFast(kEditorFieldLeft, kEditorFieldTop, *p.FDDSField, {0, 0, 688, 512}, false);
    if (!p.FDDSPicture) return;
    for (int32_t y = 1; y <= 64; ++y) {
        int32_t x = 1;
        while (x <= 86) {
            if (MapCellOpen(ed.Map(), x, y)) {
                ++x;
                continue;
            }
            // The inner loop stops one past the run. Cells 1 to 5 claimed give from = 1 and x = 6,
            // hence source columns 0 to 40 in a single copy instead of five. Source and target
            // share the same offsets, so the picture's parts line up across runs.
            const int32_t from = x;
            while (x <= 86 && !MapCellOpen(ed.Map(), x, y)) ++x;
            const Rect source{8 * (from - 1), 8 * (y - 1), 8 * (x - 1), 8 * y};
            p.FDDSBack->BltFast(kEditorFieldLeft + source.left, kEditorFieldTop + source.top, *p.FDDSPicture,
                                source, false);
        }
    }
    Outline(p, CellsRect(3, 3, 84, 62), kFrameColour);
    for (int32_t i = 0; i < EnemyCount(ed.Def()); ++i) {
        // Enemy positions are pixels from the field's corner, not cells, so they do not go through
        // CellsRect.
        const MonsterStart& m = ed.Def().MonsterStarts[static_cast<size_t>(i)];
        DrawEnemy(p, m.Kind, kEditorFieldLeft + m.X, kEditorFieldTop + m.Y);
    }
}

// The tool's mark: the brush's square, the rectangle being drawn, the enemy being carried.
void DrawToolMark(PresentationState& p, const EditorState& e, const InputState& in) {
    const LevelEditor& ed = e.Editor;
    int32_t cx = e.CursorX, cy = e.CursorY;
    // The cursor's own cell counts while it is shown. Otherwise the mouse decides, and FieldCellAt
    // puts its cell into cx and cy; with the mouse outside the field no mark is drawn.
    const bool mouse = !e.CursorShown && in.Pointer.inside && FieldCellAt(in.Pointer.x, in.Pointer.y, cx, cy);
    if (!mouse && !e.CursorShown) return;
    if (e.RectActive) {
        Outline(p, CellsRect(e.RectX, e.RectY, cx, cy), kCursorColour);
    } else if (ed.tool == EditTool::Brush) {
        // The brush reaches brush - 1 cells each way: size 1 marks one cell, size 3 a square of 5
        // by 5.
        const int32_t r = ed.brush - 1;
        Outline(p, CellsRect(cx - r, cy - r, cx + r, cy + r), kCursorColour);
    } else {
        Outline(p, CellsRect(cx, cy, cx, cy), kCursorColour);
    }
    // Carried is an index into the enemy starts, negative when none is carried. The outline comes
    // on top of the tool's own mark.
    if (e.Carried >= 0) {
        const MonsterStart& m = ed.Def().MonsterStarts[static_cast<size_t>(e.Carried)];
        Outline(p,
                {kEditorFieldLeft + m.X, kEditorFieldTop + m.Y, kEditorFieldLeft + m.X + EnemySize(m.Kind),
                 kEditorFieldTop + m.Y + EnemySize(m.Kind)},
                kCursorColour);
    }
}

// The note, then each broken rule, in lines over the bottom of the field (the train starts at its top);
// the rules' cells marked.
void DrawNotes(PresentationState& p, const EditorState& e) {
    // The marks are inset by two pixels, a 4 by 4 square in each 8-pixel cell. They come before
    // the band, so the text stays readable where the two overlap.
    for (const LevelRuleFault& f : e.Faults)
        for (const auto& [x, y] : f.cells) {
            const Rect cell = CellsRect(x, y, x, y);
            Fill(p, {cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2}, kFaultColour);
        }
    std::vector<std::string> lines;
    const int32_t width = 688 - 16;
    if (!e.Note.empty())
        for (std::string& l : WrapText(p, e.Note, kTextFont, width)) lines.push_back(std::move(l));
    for (const LevelRuleFault& f : e.Faults)
        for (std::string& l : WrapText(p, f.text, kTextFont, width)) lines.push_back(std::move(l));
    const int32_t h = FontGlyphHeight(p, kTextFont) + 4;
    // Lines beyond the field's height are dropped from the end, so the note, which was added
    // first, is the last to go.
    const int32_t shown = std::min(static_cast<int32_t>(lines.size()), 512 / h);
    if (shown == 0) return;
    // The block grows upwards from the field's bottom edge. With h = 20 and two lines, the band
    // starts 468 pixels down and the text at 472 and 492.
    const int32_t top = kEditorFieldTop + 512 - shown * h - 4;
    Fill(p, {kEditorFieldLeft, top, kEditorFieldLeft + 688, kEditorFieldTop + 512}, kBandColour);
    for (int32_t i = 0; i < shown; ++i)
        WriteText(p, kEditorFieldLeft + 8, top + 4 + i * h, lines[static_cast<size_t>(i)], kTextFont, 255);
}

// The proof's progress, seed by seed, along the bottom of the field.
void DrawProofBar(PresentationState& p, const EditorState& e) {
    // A seed count of zero has to stop here, as the bar's length is divided by it below.
    if (!e.Proving || !e.Proof || e.Proof->Seeds() <= 0) return;
    const Rect bar{kEditorFieldLeft + 8, kEditorFieldTop + 8, kEditorFieldLeft + 688 - 8,
                   kEditorFieldTop + 28};
    Fill(p, bar, kBandColour);
    // The inside of the bar is 668 pixels wide, so 3 seeds of 10 fill 3 * 668 / 10 = 200 of them.
    // Multiplying before dividing keeps the fraction from being lost.
    const int32_t done = e.Proof->SeedsDone() * (bar.right - bar.left - 4) / e.Proof->Seeds();
    Fill(p, {bar.left + 2, bar.top + 2, bar.left + 2 + done, bar.bottom - 2}, kLitColour);
    Outline(p, bar, kCursorColour);
    const std::string text =
        "Proving " + std::to_string(e.Proof->SeedsDone()) + "/" + std::to_string(e.Proof->Seeds());
    WriteText(p, bar.left + 8, bar.top + 1, text, kTextFont, 255);
}

void DrawButtons(PresentationState& p, const EditorState& e) {
    for (const EditorButton& b : EditorButtons(p, e)) {
        // The highlight goes down first, or it would cover the label or enemy.
        if (b.lit) Fill(p, b.area, kLitColour);
        if (b.label.empty()) {
            // A button without a label stands for an enemy, its kind counted from Kind1: that
            // action gives 1, the one two places later 3. This needs the kind actions to stay
            // consecutive in EditorAction, and every other button to have a label.
            const int32_t kind =
                static_cast<int32_t>(b.action) - static_cast<int32_t>(EditorAction::Kind1) + 1;
            const int32_t size = EnemySize(kind);
            DrawEnemy(p, kind, (b.area.left + b.area.right - size) / 2,
                      (b.area.top + b.area.bottom - size) / 2);
        } else {
            WriteText(p, b.area.left + 4, b.area.top + 4, b.label, kEditorButtonFont, 255);
        }
    }
    // The count and the unsaved mark are set from the right, ending four pixels before the edge of
    // the 800-pixel screen whatever their width.
    const std::string enemies = std::to_string(EnemyCount(e.Editor.Def())) + "/10";
    WriteText(p, 800 - 4 - TextWidth(p, enemies, kTextFont), 60, enemies, kTextFont, 255);
    if (e.Editor.Dirty()) WriteText(p, 800 - 4 - TextWidth(p, "*", kTextFont), 90, "*", kTextFont, 255);
}

// A small cross where the mouse is: a full screen shows no pointer of its own.
void DrawPointer(PresentationState& p, const InputState& in) {
    if (!in.Pointer.inside) return;
    const int32_t x = in.Pointer.x, y = in.Pointer.y;
    // Each arm runs from 6 before the pointer to 6 after it, 13 pixels with the pointed pixel in
    // the middle.
    Fill(p, {x - 6, y, x + 7, y + 1}, 0xFFFF);
    Fill(p, {x, y - 6, x + 1, y + 7}, 0xFFFF);
}

void DrawChooser(PresentationState& p, const EditorState& e, const PackShelf* shelf) {
    const char* const title = "Make Levels";
    WriteText(p, CentreX(p, title, 0), 40, title, 0, 255);
    // Two rows follow the packs: with three packs, rows 0 to 2 are theirs, row 3 makes a new one
    // and row 4 goes back. PackChoice counts in the same order.
    const int32_t rows = static_cast<int32_t>(e.PackNames.size()) + 2;
    for (int32_t i = 0; i < rows; ++i) {
        const size_t packs = e.PackNames.size();
        const std::string text = static_cast<size_t>(i) < packs    ? e.PackNames[static_cast<size_t>(i)]
                                 : static_cast<size_t>(i) == packs ? kChooserNewPack
                                                                   : kChooserBack;
        const int32_t font = i == e.PackChoice ? 0 : 1;
        WriteText(p, CentreX(p, text, font), kChooserTop + kChooserStep * i, text, font, 255);
    }
    const std::string where = shelf ? "Packs are kept in " + shelf->PathOf("") : "";
    // A note takes the place of the folder line. Without a shelf or a note there is no text to
    // show.
    const std::vector<std::string> lines = WrapText(p, e.Note.empty() ? where : e.Note, kTextFont, 780);
    const int32_t h = FontGlyphHeight(p, kTextFont) + 4;
    for (size_t i = 0; i < lines.size(); ++i)
        WriteText(p, 10, 600 - 8 - h * static_cast<int32_t>(lines.size() - i), lines[i], kTextFont, 255);
}

}  // namespace

void DrawEditor(PresentationState& p, const EditorState& e, const InputState& in, const PackShelf* shelf) {
    if (!p.FDDSBack) return;
    if (e.Page == EditorPage::Packs) {
        DrawChooser(p, e, shelf);  // over the menu's picture
    } else {
        // The level page covers the whole screen with a plain colour before anything else is
        // drawn. The order after that matters: marks over the field, notes over the marks, the
        // proof bar over the notes.
        p.FDDSBack->LayBackdrop({{{0, 0, 800, 600}, nullptr, 0, 0, false, kBackColour}});
        DrawField(p, e.Editor);
        DrawToolMark(p, e, in);
        DrawNotes(p, e);
        DrawProofBar(p, e);
        DrawButtons(p, e);
    }
    // Drawn last on both pages, so that nothing hides the pointer.
    DrawPointer(p, in);
}

}  // namespace quillane
