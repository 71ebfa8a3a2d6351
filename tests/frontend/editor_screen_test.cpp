// "Make Levels" in a started game, frame by frame: the mouse and the keys on the editor, saving and
// opening a pack, the rules shown as the level changes, "Try" and "Prove".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "frontend/editor_pack.h"
#include "frontend/editor_screen.h"
#include "frontend/menu.h"
#include "rules/rules_fixture.h"
#include "shell/pack_shelf.h"

namespace quillane {
namespace {

using platform::PointerState;

// Scan codes as DirectInput numbers them. F1 to F10 follow one another, so kF1 + 3 is F4.
constexpr uint8_t kCtrl = 0x1D, kKeyZ = 0x2C, kKeyS = 0x1F, kKeyT = 0x14, kKeyV = 0x2F, kF1 = 0x3B;

// A packs folder in memory.
class MemoryShelf : public PackShelf {
  public:
    // The map keeps its keys sorted, so the names come out in alphabetical order whatever the
    // order of writing.
    std::vector<std::string> List() override {
        std::vector<std::string> names;
        for (const auto& [name, files] : packs) names.push_back(name);
        return names;
    }
    bool Read(const std::string& name, PackFiles& out) override {
        const auto it = packs.find(name);
        if (it == packs.end()) return false;
        out = it->second;
        return true;
    }
    // A second write under the same name replaces the files, so a test sees the latest save.
    bool Write(const std::string& name, const PackFiles& files) override {
        packs[name] = files;
        return true;
    }
    std::string PathOf(const std::string& name) const override { return "packs/" + name; }
    bool Export(const std::string& name, std::string& where) override {
        where = name + ".zip";
        return true;
    }
    std::map<std::string, PackFiles> packs;
};

// Plays one seed a step; every game won in 600 frames with a life lost.
class StepProof : public LevelProof {
  public:
    // Copies the map and the level, so a test can compare what was handed over even after the
    // editor goes on changing its own.
    void Start(const FieldMap& map, const LevelDef& level, int32_t, int32_t seeds) override {
        started_map = map;
        started_level = level;
        seeds_ = seeds;
        done_ = 0;
    }
    // The argument is ignored: a call is worth one seed however much work it allows. Ten seeds
    // take ten calls, and further calls leave the count at ten.
    void Step(int32_t) override { done_ = std::min(done_ + 1, seeds_); }
    int32_t SeedsDone() const override { return done_; }
    int32_t Seeds() const override { return seeds_; }
    // The figures cover the seeds played so far. After ten seeds they are 10, 10, 600, 10, which a
    // saved pack.ini then shows as its Proof line.
    ProofFigures Figures() const override { return {done_, done_, 600, done_}; }
    FieldMap started_map{};
    LevelDef started_level{};

  private:
    int32_t seeds_ = 0, done_ = 0;
};

class EditorScreenTest : public testing::RulesTest {
  protected:
    // Walks from the main menu to a freshly made pack, so a test's body starts on the level page.
    // The frames without keys let Return go, so that the second Return is a new press.
    EditorScreenTest() {
        g.Shelf = &shelf;
        g.MakeLevelProof = [this] {
            auto p = std::make_unique<StepProof>();
            // The game owns the proof; this bare pointer only looks at it. It is null until a
            // proof is asked for and is good only while the game keeps that object.
            proof = p.get();
            return p;
        };
        g.IntroShowing = false;
        g.MenuItem = MainMenuItemCount(g) - 1;  // "Make Levels", just before "Exit"
        Frame();
        Frame({DIK_RETURN});
        Frame();
        Frame({DIK_RETURN});  // "New Pack", the chooser's first row while the folder holds none
        Frame();
    }
    LevelEditor& Editor() { return g.Editing.Editor; }
    // The mouse over field cell (x, y), the buttons held.
    void Point(int32_t x, int32_t y, uint8_t buttons = 0) {
        // Cells are 8 pixels wide and counted from 1, and the 3 puts the mouse inside the cell,
        // off its edge. Cell (10, 20) gives 56 + 72 + 3 = 131 and 44 + 152 + 3 = 199. The position
        // and buttons stay as set until the next call, and the game sees them only when a frame
        // runs.
        t.input.pointer = {true, 56 + 8 * (x - 1) + 3, 44 + 8 * (y - 1) + 3, buttons};
    }
    // A drag from cell (x0, y) to (x1, y), one cell a frame, then let go.
    void Drag(int32_t x0, int32_t x1, int32_t y, uint8_t button) {
        // Runs from left to right only: with x0 beyond x1 no frame would have the button down.
        // Equal ends make a single click.
        for (int32_t x = x0; x <= x1; ++x) {
            Point(x, y, button);
            Frame();
        }
        // The frame with the button up ends the stroke. Without it the next drag could run on in
        // the same undo step.
        Point(x1, y);
        Frame();
    }

    MemoryShelf shelf;
    StepProof* proof = nullptr;
};

TEST_F(EditorScreenTest, NewPackIsWrittenAndADragPaintsOneStep) {
    ASSERT_EQ(g.MenuScreen, kEditorScreen);
    ASSERT_EQ(g.Editing.Page, EditorPage::Level);
    ASSERT_EQ(shelf.packs.count("Pack 1"), 1u);
    // Nothing has been saved yet, so these files come from New Pack itself.
    EXPECT_EQ(shelf.packs["Pack 1"].game, PackFilesOf(Editor().Pack()).game);

    Drag(10, 30, 20, PointerState::kLeft);
    for (int32_t x = 10; x <= 30; ++x) EXPECT_FALSE(MapCellOpen(Editor().Map(), x, 20)) << x;
    EXPECT_TRUE(MapCellOpen(Editor().Map(), 31, 20));
    Drag(15, 15, 20, PointerState::kRight);  // the right button opens again
    EXPECT_TRUE(MapCellOpen(Editor().Map(), 15, 20));

    // Undo takes the newest step first: the right button's click on cell 15, not the strip.
    Frame({kCtrl, kKeyZ});
    EXPECT_FALSE(MapCellOpen(Editor().Map(), 15, 20));
    // Lets the keys go, so that the next Ctrl+Z counts as another press.
    Frame();
    Frame({kCtrl, kKeyZ});
    EXPECT_EQ(MapClaimedCells(Editor().Map()), 0) << "the whole drag was one step";
}

TEST_F(EditorScreenTest, EnemiesArePlacedDraggedAndRemovedWithTheMouse) {
    Frame({kF1 + 3});  // F4: the spinner
    Point(40, 30, PointerState::kLeft);
    Frame();
    Point(40, 30);
    Frame();
    ASSERT_EQ(EnemyCount(Editor().Def()), 1);
    EXPECT_EQ(Editor().Def().MonsterStarts[0].Kind, 4);
    const int32_t x = Editor().Def().MonsterStarts[0].X;
    Drag(40, 50, 30, PointerState::kLeft);  // picked up where it stands, put down 10 cells on
    // Still one enemy: the press on an occupied cell took hold of it instead of placing a second.
    ASSERT_EQ(EnemyCount(Editor().Def()), 1);
    // Ten cells of 8 pixels are 80, so the enemy keeps its place under the mouse while it is
    // dragged.
    EXPECT_EQ(Editor().Def().MonsterStarts[0].X, x + 80);
    Point(50, 30, PointerState::kRight);
    Frame();
    EXPECT_EQ(EnemyCount(Editor().Def()), 0);
}

TEST_F(EditorScreenTest, TheRulesFollowTheLevelAndMarkTheirCells) {
    // The result points into the game's own list of faults, so it is fetched anew after frames
    // that may have rebuilt the list.
    const auto start_fault = [this] {
        for (const LevelRuleFault& f : g.Editing.Faults)
            if (f.rule == LevelRule::kOnTrainStart) return &f;
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<const LevelRuleFault*>(nullptr);
    };
    EXPECT_EQ(start_fault(), nullptr);
    Frame({kF1});
    Point(43, 2, PointerState::kLeft);  // a firebug on the train's start
    Frame();
    Point(43, 2);
    Frame();
    const LevelRuleFault* fault = start_fault();
    ASSERT_NE(fault, nullptr);
    EXPECT_NE(fault->text.find("train's start"), std::string::npos) << fault->text;
    EXPECT_FALSE(fault->cells.empty());
    Frame({kCtrl, kKeyZ});
    EXPECT_EQ(start_fault(), nullptr);
}

TEST_F(EditorScreenTest, TryPlaysTheLevelAndEscComesBackToItAsItWas) {
    // Copies taken before the try, which puts the edited level and map into the game's own tables.
    const std::array<LevelDef, kLevelCount> shipped = g.LevelDefs;
    const std::array<FieldMap, kFieldMapCount> maps = g.FieldMaps;
    Drag(10, 40, 30, PointerState::kLeft);
    Frame({kF1 + 1});  // the warden, on the claimed strip
    Point(20, 30, PointerState::kLeft);
    Frame();
    Point(20, 30);
    Frame();
    const EditedPack edited = Editor().Pack();

    Frame({kKeyT});
    ASSERT_EQ(g.GameMode, kModeGame);
    EXPECT_EQ(g.CurrentLevel, 1);
    EXPECT_EQ(g.LevelDefs[0], Editor().Def());
    EXPECT_EQ(g.FieldMaps[0], Editor().Map());
    // The strip was dragged from x 10 to 40, so cell 20 is claimed and 41, just past its end, is
    // open: the running field was built from the edited map.
    EXPECT_EQ(g.Grid[20][30], CellClaimed);
    EXPECT_EQ(g.Grid[41][30], CellOpen);
    Frames(30);
    Frame({DIK_ESCAPE});
    EXPECT_EQ(g.GameMode, kModeMenu);
    EXPECT_EQ(g.MenuScreen, kEditorScreen);
    EXPECT_FALSE(g.QuitAsked);
    EXPECT_FALSE(g.Editing.LeaveAsked) << "the Esc that ended the try is not the editor's";
    EXPECT_EQ(Editor().Pack(), edited);
    EXPECT_EQ(Editor().tool, EditTool::Enemy);
    EXPECT_EQ(Editor().kind, 2);
    EXPECT_EQ(g.LevelDefs, shipped) << "the game's own levels are back";
    EXPECT_EQ(g.FieldMaps, maps);
    // Placing the warden was the last step before the try, so one undo removes it.
    Frame({kCtrl, kKeyZ});
    EXPECT_EQ(EnemyCount(Editor().Def()), 0) << "the history outlives the try";
}

TEST_F(EditorScreenTest, ATriedLevelWonOrLostComesBackToTheEditorNotTheHallOfFame) {
    for (const bool won : {true, false}) {
        Frame({kKeyT});
        ASSERT_EQ(g.GameMode, kModeGame);
        // Past the level's opening, so that the end forced below is dealt with by normal play.
        g.LevelIntro = false;
        g.Score = 999999;  // a score the hall of fame would take
        if (won) {
            g.ClaimedCount = g.TargetCount;
        } else {
            g.Lives = 0;
            g.GameOver = true;
        }
        // Long enough for the level's end to play out. The mode must not change by itself in that
        // time.
        Frames(150);
        ASSERT_EQ(g.GameMode, kModeGame) << "the level's end waits for a key";
        Frame({DIK_SPACE});
        EXPECT_EQ(g.GameMode, kModeMenu) << won;
        EXPECT_EQ(g.MenuScreen, kEditorScreen) << won;
        EXPECT_FALSE(g.NameEntryActive) << won;
        // Lets Space go before the next round presses T.
        Frame();
    }
}

TEST_F(EditorScreenTest, SaveKeepsTheProofAndTheFolderOpensAsSaved) {
    Drag(5, 60, 40, PointerState::kLeft);
    Frame({kKeyV});
    ASSERT_NE(proof, nullptr);
    EXPECT_EQ(proof->started_map, Editor().Map());
    EXPECT_TRUE(g.Editing.Proving);
    Frames(12);
    EXPECT_FALSE(g.Editing.Proving);
    EXPECT_EQ(Editor().Pack().proofs[0], (ProofFigures{10, 10, 600, 10}));

    Frame({kCtrl, kKeyS});
    const PackFiles saved = shelf.packs["Pack 1"];
    EXPECT_NE(saved.ini.find("Proof=10 10 600 10"), std::string::npos) << saved.ini;
    EXPECT_EQ(saved.game, PackFilesOf(Editor().Pack()).game);
    EXPECT_EQ(saved.fields, PackFilesOf(Editor().Pack()).fields);

    Frame({DIK_ESCAPE});  // saved: leaves at once
    ASSERT_EQ(g.Editing.Page, EditorPage::Packs);
    // Another pack is put into the editor first, so the comparison below can succeed only if the
    // saved one is really read from the shelf.
    g.Editing.Editor.Open(NewEditedPack("Other"));
    // The folder now holds one pack, and row 0 is that pack.
    g.Editing.PackChoice = 0;
    Frame();
    Frame({DIK_RETURN});
    ASSERT_EQ(g.Editing.Page, EditorPage::Level);
    const PackFiles reopened = PackFilesOf(Editor().Pack());
    EXPECT_EQ(reopened.fields, saved.fields);
    EXPECT_EQ(reopened.game, saved.game);
    EXPECT_EQ(reopened.ini, saved.ini);
}

TEST_F(EditorScreenTest, AChangeDuringTheProofStopsIt) {
    Frame({kKeyV});
    Frame();
    Drag(30, 30, 30, PointerState::kLeft);
    // Ten seeds would be done by now if the proof were still running, so the empty figures show
    // that it stopped and did not merely lag behind.
    Frames(12);
    EXPECT_FALSE(g.Editing.Proving);
    EXPECT_EQ(Editor().Pack().proofs[0], ProofFigures{});
    EXPECT_NE(g.Editing.Note.find("stopped"), std::string::npos) << g.Editing.Note;
}

TEST_F(EditorScreenTest, UnsavedChangesAskBeforeLeaving) {
    Drag(30, 30, 30, PointerState::kLeft);
    Frame({DIK_ESCAPE});
    // The first Escape only asks. The second, after a frame with the key up, leaves without
    // saving.
    EXPECT_EQ(g.Editing.Page, EditorPage::Level);
    Frame();
    Frame({DIK_ESCAPE});
    EXPECT_EQ(g.Editing.Page, EditorPage::Packs);
    EXPECT_EQ(shelf.packs["Pack 1"].fields, PackFilesOf(NewEditedPack("Pack 1")).fields) << "nothing saved";
}

}  // namespace
}  // namespace quillane

namespace quillane {
namespace {

// The packs folder beside game.ini, as the shell gives it.
class EditorOnDiskTest : public testing::RulesTest {
  protected:
    // Removing a symbolic link deletes the link and not the folder it leads to, so the build's
    // packs stay as they are.
    EditorOnDiskTest() {
        // The game's folder links in the build's packs; the player's own are a folder of this test's.
        std::filesystem::remove(dir.path() / "packs");
        folder.SetRoot(dir.path() / "packs");
        g.Shelf = &folder;
        g.IntroShowing = false;
    }
    FolderPackShelf folder;
};

TEST_F(EditorOnDiskTest, ANewPackIsWrittenThereAndOfferedByTheMenuOnLeaving) {
    std::filesystem::create_directories(dir.path() / "packs");
    // The link leads to a real folder, so a listing that followed links would offer it as a pack.
    std::filesystem::create_directory_symlink(dir.path(), dir.path() / "packs" / "A link");
    const auto pack1 = [](const PackInfo& p) { return p.name == "Pack 1"; };
    // Checked beforehand, so that finding the pack in the menu's list at the end proves the list
    // was read again.
    ASSERT_TRUE(std::none_of(g.Packs.begin(), g.Packs.end(), pack1));
    g.MenuItem = MainMenuItemCount(g) - 1;
    Frame();
    Frame({DIK_RETURN});
    EXPECT_TRUE(g.Editing.PackNames.empty()) << "a link is no pack folder";
    Frame();
    Frame({DIK_RETURN});  // New Pack
    ASSERT_EQ(g.Editing.Page, EditorPage::Level);
    for (const char* file : {"fields.dat", "game.dat", "pack.ini"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "packs" / "Pack 1" / file)) << file;
    Frame();
    Frame({DIK_ESCAPE});  // to the chooser, nothing unsaved
    Frame();
    Frame({DIK_ESCAPE});  // to the menu
    ASSERT_EQ(g.MenuScreen, kMainMenu);
    EXPECT_TRUE(std::any_of(g.Packs.begin(), g.Packs.end(), pack1));
    // The pack choice adds a row above Make Levels, so the chosen index has to move down by one to
    // stay on the same item.
    EXPECT_EQ(g.MenuItem, MainMenuItemCount(g) - 1) << "Make Levels, below the pack choice now shown";
    EXPECT_EQ(MainMenuItemCount(g), kMainMenuItemCount + 1);
}

}  // namespace
}  // namespace quillane
