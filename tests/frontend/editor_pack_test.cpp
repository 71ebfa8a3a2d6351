// A pack's files written from the editor's model and read back: byte for byte, and refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/editor_pack.h"
#include "platform/file_read.h"

namespace quillane {
namespace {

// Two maps, three levels: enemies of several kinds, pictures out of the shipped order, one level proven.
EditedPack SmallPack() {
    LevelEditor e(NewEditedPack("Narrows"));
    e.FillRect(3, 3, 40, 62, true);
    e.PlaceEnemy(1, 500, 300);
    e.PlaceEnemy(7, 600, 400);
    e.AddLevel();
    // The second level gets a map of its own here, so the brush stroke below leaves the first
    // level's map alone.
    e.CopyMap();
    e.Brush(70, 50, true);
    e.PlaceEnemy(2, 100, 100);
    e.SetPicture(17);
    e.SetTile(12);
    e.AddLevel();
    // Back on the first map, so that three levels share two maps and one map serves more than one
    // level.
    e.SetMapNo(1);
    // The proof is set after the last edit, because a change to a level or to its map drops the
    // proof.
    e.SetProof({9, 10, 4321, 3});
    EditedPack pack = e.Pack();
    pack.author = "A. Maker";
    // An ini reader could take the quotes and the semicolon for syntax, so the round trip has to
    // bring them back as plain text.
    pack.description = "Three small levels; one \"proven\".";
    return pack;
}

TEST(EditorPackFiles, ARoundTripGivesThePackAndTheSameBytes) {
    const EditedPack pack = SmallPack();
    const PackFiles files = PackFilesOf(pack);
    EXPECT_EQ(files.fields.size(), 2u * 660u);
    // Thirteen characters: nine of the heading, two of the line end, then the map number and a
    // space. The number after it on that line is the ground tile.
    EXPECT_EQ(files.game.substr(0, 13), "# Level 1\r\n1 ");
    EditedPack read;
    std::string error;
    ASSERT_TRUE(EditedPackOfFiles(files, "narrows", read, error)) << error;
    EditedPack expected = pack;
    expected.ini_text = files.ini;  // kept, so that a save keeps what the editor does not know
    EXPECT_EQ(read, expected);
    const PackFiles again = PackFilesOf(read);
    EXPECT_EQ(again.fields, files.fields);
    EXPECT_EQ(again.game, files.game);
    EXPECT_EQ(again.ini, files.ini);
}

TEST(EditorPackFiles, TheShippedLevelsReadAndWriteBackTheirMapsUnchanged) {
    const std::filesystem::path game = QUILLANE_GAME_DIR;
    PackFiles files;
    if (platform::ReadFileCapped((game / "fields.dat").string(), 1 << 20, files.fields) !=
            platform::ReadResult::Ok ||
        platform::ReadFileCapped((game / "game.dat").string(), 1 << 20, files.game) !=
            platform::ReadResult::Ok)
        GTEST_SKIP() << "the forge's level files are not built";
    EditedPack pack;
    std::string error;
    ASSERT_TRUE(EditedPackOfFiles(files, "Quillane", pack, error)) << error;
    EXPECT_EQ(pack.levels.size(), 50u);
    EXPECT_EQ(pack.name, "Quillane");
    // Index 21 is level 22. Pictures run from 1 to 21, so the order has started again at 1.
    EXPECT_EQ(pack.pictures[21], 1) << "no pack.ini: the shipped order";
    const PackFiles written = PackFilesOf(pack);
    // Only the maps are compared byte for byte. The level text is read again below and compared by
    // what it says.
    EXPECT_EQ(written.fields, files.fields);
    EditedPack again;
    ASSERT_TRUE(EditedPackOfFiles(written, "Quillane", again, error)) << error;
    // The first reading had no pack.ini and the second had the written one, so this field is
    // evened out before the two packs are compared.
    pack.ini_text = written.ini;
    EXPECT_EQ(again, pack);
}

TEST(EditorPackFiles, RefusesWhatTheEditorCannotTakeWithTheReason) {
    const PackFiles good = PackFilesOf(SmallPack());
    // Each case puts its own game.dat or pack.ini beside the good maps. For the start outside the
    // field: an enemy of kind 1 is 24 pixels wide and the field 688, so its last allowed X is 664,
    // and 680 is too far.
    struct {
        const char* what;
        std::string game, ini;
        const char* reason;
    } cases[] = {
        {"no level", "", good.ini, "game.dat defines no level"},
        {"a gap", "# 1\r\n1 1\r\n\r\nx\r\n\r\n# 3\r\n1 1\r\n", "", "level 2 is missing from game.dat"},
        {"a map beyond fields.dat", "# 1\r\n3 1\r\n", "", "level 1: it names map 3 of 2"},
        {"a tile", "# 1\r\n1 13\r\n", "", "level 1: ground tile 13 is not one of 1 to 12"},
        {"a kind", "# 1\r\n1 1\r\n9 100 100\r\n", "", "level 1: enemy 1 is of no kind the game knows"},
        {"a start", "# 1\r\n1 1\r\n1 680 100\r\n", "", "level 1: enemy 1 starts outside the field"},
        {"a picture", good.game, "[Pack]\r\nName=P\r\nPictures=1 22 3\r\n",
         "pack.ini: Pictures lists \"22\", not a picture from 1 to 21"},
    };
    for (const auto& c : cases) {
        EditedPack out;
        std::string error;
        EXPECT_FALSE(EditedPackOfFiles({good.fields, c.game, c.ini}, "p", out, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

TEST(EditorPackFiles, AProofPackIniCannotReadIsNoProof) {
    const PackFiles good = PackFilesOf(SmallPack());
    // In turn: a figure too few, a first figure above the second, a second figure of zero, and no
    // number at all. The pack must still open each time, with level 3, index 2, left unproven.
    for (const char* proof : {"10 10 100", "11 10 100 0", "5 0 100 0", "ten"}) {
        EditedPack out;
        std::string error;
        const std::string ini = "[Pack]\r\nName=P\r\n[Level 3]\r\nProof=" + std::string(proof) + "\r\n";
        ASSERT_TRUE(EditedPackOfFiles({good.fields, good.game, ini}, "p", out, error)) << error;
        EXPECT_EQ(out.proofs[2], ProofFigures{}) << proof;
    }
}

}  // namespace
}  // namespace quillane
