// A chosen pack is what the game plays: its levels, its pictures, its end after its last level, its
// passwords; and choosing the shipped levels again brings all of theirs back.
#include <fstream>

#include "../rules/rules_fixture.h"
#include "frontend/menu_screens.h"
#include "frontend/pack_chooser.h"
#include "rules/password.h"
#include "shell/pack_discovery.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

// Writes a two-level pack into the test's folder, finds it through FindPacks and keeps its index,
// so that tests can hand it to ChoosePack and then check g. ChoosePack swaps the level tables held
// in g, and NewGame, StartNextLevel and the simulated frames then work from them. Index 0 is the
// shipped set, so choosing it is the way back. GoogleTest builds a new fixture for each test, so
// no choice carries over.
class PackPlayTest : public RulesTest {
  protected:
    PackPlayTest() {
        // Two levels of the shipped files as a pack of their own, with pictures of its own.
        const fs::path pack = dir.path() / "packs" / "narrows";
        fs::create_directories(pack);
        fs::copy_file("fields.dat", pack / "fields.dat");
        // The unnamed stream closes its file at the end of the statement, so FindPacks below reads
        // complete files. Picture 9 goes with level 1 and picture 4 with level 2.
        std::ofstream(pack / "pack.ini", std::ios::binary) << "[Pack]\r\nName=Narrows\r\nPictures=9 4\r\n";
        std::ofstream(pack / "game.dat", std::ios::binary)
            << "# One\r\n1 1\r\n1 544 312\r\n\r\n# Two\r\n12 2\r\n1 640 464\r\n";
        g.Packs = FindPacks({dir.path() / "packs"}, g);
        narrows = PackNamed(g.Packs, "Narrows");
        // Taken before any ChoosePack replaces the tables, as the value that must return with the
        // shipped levels.
        shipped_level_2 = g.LevelDefs[1].FieldNo;
    }
    // PasswordValid takes the typed text from g and puts the reason for a refusal in note, which
    // is empty for text such as 00000000.
    bool Refused(const std::string& password, std::string& note) {
        g.TypedPassword = password;
        return !PasswordValid(g, g, note);
    }
    size_t narrows = 0;
    int32_t shipped_level_2 = 0;
};

TEST_F(PackPlayTest, ThePackIsPlayedWithItsPicturesAndEndsAfterItsLastLevel) {
    ASSERT_LT(narrows, g.Packs.size());
    ASSERT_EQ(g.Packs[narrows].fault, "");
    ASSERT_TRUE(ChoosePack(g, g, g, g, narrows, true));
    EXPECT_EQ(PackItemText(g), "Levels: Narrows");
    EXPECT_EQ(g.Pack, "Narrows") << "kept in game.ini";
    EXPECT_EQ(g.CurrentPack, "Narrows") << "its hall of fame shown";
    NewGame(g);
    EXPECT_EQ(g.PictureNumber, 9);
    EXPECT_EQ(g.LevelDefs[1].FieldNo, 12);
    // LevelDefs counts from 0, so this is level 3, which the pack lacks.
    EXPECT_EQ(g.LevelDefs[2].FieldNo, 0) << "nothing of the shipped levels stays behind";
    g.TutorialPending = false;
    // Reaching the target wins the level in the frames that follow, without playing it.
    g.ClaimedCount = g.TargetCount;
    Frames(2);
    EXPECT_TRUE(g.LevelComplete);
    EXPECT_FALSE(g.GameComplete) << "level 1 of 2";
    StartNextLevel(g);
    EXPECT_EQ(g.PictureNumber, 4);
    g.ClaimedCount = g.TargetCount;
    Frames(2);
    EXPECT_TRUE(g.GameComplete) << "the pack's last level won ends the game";

    LeaveGame(g, g, g);
    ASSERT_TRUE(ChoosePack(g, g, g, g, 0, true));
    EXPECT_EQ(g.Pack, "");
    EXPECT_EQ(g.LevelCount, 50);
    EXPECT_EQ(g.LevelDefs[1].FieldNo, shipped_level_2);
    NewGame(g);
    EXPECT_EQ(g.PictureNumber, 1) << "the shipped order again";
}

TEST_F(PackPlayTest, TheChooserPlaysOnlyAPlayablePackAndEscKeepsTheOneChosen) {
    PackInfo broken;
    broken.name = "Broken";
    broken.fault = "game.dat: the file is missing";
    g.Packs.push_back(broken);  // shipped, Narrows, Broken
    g.GameMode = kModeMenu;
    g.IntroShowing = false;
    g.MenuItem = 2;
    Frame({DIK_RETURN});
    ASSERT_EQ(g.MenuScreen, kPackChooser);
    EXPECT_EQ(g.PackChooserItem, 0u) << "the chooser opens on the pack being played";
    const struct {
        uint8_t key;
        MenuScreenId screen;
        size_t item, playing;
    } steps[] = {
        {DIK_UP, kPackChooser, 2, 0},      // wraps round to the last
        {DIK_RETURN, kPackChooser, 2, 0},  // greyed: nothing is played
        {DIK_UP, kPackChooser, 1, 0},
        {DIK_RETURN, kMainMenu, 1, 1},
    };
    for (const auto& step : steps) {
        // A frame without keys releases the last one, so the next counts as a fresh press.
        Frame();
        Frame({step.key});
        EXPECT_EQ(g.MenuScreen, step.screen);
        EXPECT_EQ(g.PackChooserItem, step.item);
        EXPECT_EQ(g.PackIndex, step.playing);
    }
    EXPECT_EQ(g.Pack, "Narrows");
    Frame();
    Frame({DIK_RETURN});
    Frame();
    // The chooser reopens on entry 1 and Down moves off it, so Esc is tested with another entry
    // highlighted.
    Frame({DIK_DOWN});
    Frame();
    Frame({DIK_ESCAPE});
    EXPECT_EQ(g.MenuScreen, kMainMenu);
    EXPECT_EQ(g.PackIndex, 1u) << "Esc keeps the pack";
}

TEST_F(PackPlayTest, APasswordIsRefusedByAnotherPackNamingItsOwn) {
    ASSERT_TRUE(ChoosePack(g, g, g, g, narrows, false));
    std::string note;
    EXPECT_TRUE(Refused(MakePasswordText(100, 6, 3), note));
    EXPECT_EQ(note, "This password is for\nthe levels Quillane");
    // Narrows' own password for a level it does not have.
    EXPECT_TRUE(Refused(MakePasswordText(100, 6, 3, PasswordSalt("Narrows")), note));
    // The salt matches the chosen pack, so the check gets as far as the level count.
    EXPECT_EQ(note, "Narrows has\nonly 2 levels");
    EXPECT_TRUE(Refused("00000000", note));
    // The note still held the last refusal, so this also shows it being cleared.
    EXPECT_EQ(note, "");

    ASSERT_TRUE(ChoosePack(g, g, g, g, 0, false));
    const std::string narrows_password = MakePasswordText(100, 6, 3, PasswordSalt("Narrows"));
    EXPECT_TRUE(Refused(narrows_password, note));
    EXPECT_EQ(note, "This password is for\nthe levels Narrows");
    EXPECT_FALSE(Refused(MakePasswordText(100, 6, 3), note));
}

TEST_F(PackPlayTest, APackWhoseFilesBrokeSinceStartUpIsRefusedAndTheTablesKept) {
    // Opening the stream empties the file, which was valid when the constructor ran FindPacks, so
    // ChoosePack must read it again to notice field 25.
    std::ofstream(dir.path() / "packs" / "narrows" / "game.dat", std::ios::binary) << "# One\r\n25 1\r\n";
    EXPECT_FALSE(ChoosePack(g, g, g, g, narrows, true));
    EXPECT_EQ(g.Packs[narrows].fault, "game.dat: level 1: FieldNo 25 is outside 1..20");
    EXPECT_EQ(g.LevelCount, 50);
    EXPECT_EQ(g.LevelDefs[1].FieldNo, shipped_level_2);
    EXPECT_EQ(g.Pack, "");
}

}  // namespace
}  // namespace quillane::testing
