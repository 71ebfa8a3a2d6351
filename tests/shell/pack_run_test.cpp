// Packs with the real binary: --pack plays one or refuses it naming why, and the menu's choice is kept
// in game.ini for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::GameFolder;
using testing::ReadFile;
using testing::RunGameBinary;
using testing::StateField;
using testing::WriteFile;

// A pack of two levels on the game's own maps, showing pictures 9 and 4.
fs::path MakePack(const GameFolder& dir, const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy_file(dir.path() / "fields.dat", folder / "fields.dat");
    WriteFile((folder / "pack.ini").string(), "[Pack]\r\nName=Narrows\r\nPictures=9 4\r\n");
    WriteFile((folder / "game.dat").string(),
              "# One\r\n1 1\r\n1 544 312\r\n\r\n# Two\r\n12 2\r\n1 640 464\r\n");
    return folder;
}

TEST(PackRun, PackOptionPlaysThePackOrRefusesItNamingWhy) {
    GameFolder dir;
    MakePack(dir, dir.path() / "elsewhere" / "narrows");
    WriteFile(dir.File("s.txt"), "5 state " + dir.File("s.json") + "\n5 quit\n");
    const struct {
        std::string pack;
        std::string reason;  // named on stderr; empty when the pack plays
        const char* picture;
    } cases[] = {
        {"elsewhere/narrows", "", "9"},
        {"elsewhere/none", "there is no such folder", "1"},
        {"elsewhere", "pack.ini: the file is missing", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        std::string err;
        ASSERT_EQ(RunGameBinary("--headless --warp 1 --pack " + c.pack + " --script " + dir.File("s.txt"),
                                dir, &err),
                  0);
        if (c.reason.empty()) {
            EXPECT_EQ(err.find("--pack"), std::string::npos) << err;
        } else {
            // The folder as the game took it, from the folder it was started in.
            const std::string line =
                "quillane: --pack " + dir.File(c.pack) + ": " + c.reason + "; playing the shipped levels\n";
            EXPECT_NE(err.find(line), std::string::npos) << err;
        }
        EXPECT_EQ(StateField(ReadFile(dir.File("s.json")), "PictureNumber"), c.picture);
        EXPECT_EQ(ReadFile(dir.File("game.ini")).find("Pack="), std::string::npos)
            << "--pack is not a choice kept";
    }
}

TEST(PackRun, TheMenusChoiceIsKeptForTheNextStart) {
    GameFolder dir;
    MakePack(dir, dir.path() / "packs" / "narrows");
    // Past the intro, down to "Levels", into the chooser, down to Narrows and choose it.
    WriteFile(dir.File("s.txt"),
              "0 tap Space\n10 tap Down\n14 tap Return\n20 tap Down\n24 tap Return\n30 state " +
                  dir.File("menu.json") + "\n30 quit\n");
    std::string err;
    ASSERT_EQ(RunGameBinary("--headless --script " + dir.File("s.txt"), dir, &err), 0) << err;
    const std::string menu = ReadFile(dir.File("menu.json"));
    EXPECT_EQ(StateField(menu, "MenuScreen"), "0");
    EXPECT_EQ(StateField(menu, "MenuItem"), "2");
    EXPECT_NE(ReadFile(dir.File("game.ini")).find("Pack=Narrows\r\n"), std::string::npos);

    WriteFile(dir.File("s.txt"), "5 state " + dir.File("game.json") + "\n5 quit\n");
    ASSERT_EQ(RunGameBinary("--headless --warp 1 --script " + dir.File("s.txt"), dir, &err), 0) << err;
    EXPECT_EQ(StateField(ReadFile(dir.File("game.json")), "PictureNumber"), "9");
}

}  // namespace
}  // namespace quillane
