// The front end as a player goes through it, with the real binary: every screen and back, and a high
// score that survives to the next run.
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace quillane {
namespace {

using testing::GameFolder;
using testing::ReadFile;
using testing::RunGameBinary;
using testing::StateField;
using testing::WriteFile;

TEST(FrontendRun, EveryScreenAndBackThenExit) {
    GameFolder dir;
    // Both volumes from 0, so the presses on the options screen count from there.
    WriteFile(dir.File("game.ini"), "[Settings]\r\nMusic Volume=0\r\nSound Volume=0\r\n");
    const std::string script =
        "0 tap Space\n"  // leaves the intro; the menu ignores this press
        "10 tap Down\n13 tap Down\n16 tap Down\n19 tap Down\n22 tap Return\n"  // Options, past Levels
        "26 tap Right\n30 tap Right\n"                                         // music 2
        "34 tap Down\n38 tap Right\n42 tap Right\n46 tap Right\n"              // sound 3
        "49 state " +
        dir.File("options.json") +
        "\n"
        "50 tap Escape\n54 tap Down\n58 tap Return\n"  // Help
        "100 state " +
        dir.File("help.json") +
        "\n"
        "112 tap Escape\n115 tap Up\n118 tap Up\n121 tap Up\n124 tap Up\n127 tap Up\n132 tap Return\n"  // New
                                                                                                        // Game
        "140 state " +
        dir.File("game.json") +
        "\n"
        "158 tap Escape\n"  // closes the tutorial and asks to quit in one press
        "160 state " +
        dir.File("quit.json") +
        "\n"
        "165 tap Y\n"
        "170 state " +
        dir.File("menu.json") +
        "\n"
        "175 tap Up\n180 tap Return\n"  // Exit
        "300 state " +
        dir.File("after.json") + "\n";
    WriteFile(dir.File("s.txt"), script);
    std::string err;
    ASSERT_EQ(RunGameBinary("--headless --seed 4 --frames 400 --script " + dir.File("s.txt"), dir, &err), 0)
        << err;

    const std::string options = ReadFile(dir.File("options.json"));
    EXPECT_EQ(StateField(options, "MenuScreen"), "3");
    EXPECT_EQ(StateField(options, "MusicVolume"), "2");
    EXPECT_EQ(StateField(options, "SoundVolume"), "3");
    const std::string help = ReadFile(dir.File("help.json"));
    EXPECT_EQ(StateField(help, "MenuScreen"), "4");
    EXPECT_EQ(StateField(help, "HelpWiping"), "false");
    EXPECT_EQ(StateField(ReadFile(dir.File("game.json")), "GameMode"), "1");
    const std::string quit = ReadFile(dir.File("quit.json"));
    EXPECT_EQ(StateField(quit, "TutorialPending"), "false");
    EXPECT_EQ(StateField(quit, "QuitAsked"), "true");
    const std::string menu = ReadFile(dir.File("menu.json"));
    EXPECT_EQ(StateField(menu, "GameMode"), "0");
    EXPECT_EQ(StateField(menu, "MenuScreen"), "0");
    EXPECT_EQ(StateField(menu, "NewEntryRank"), "0") << "Y leaves without a hall-of-fame entry";

    // Exit closed the program well before the frame limit and saved the settings.
    EXPECT_FALSE(std::filesystem::exists(dir.File("after.json")));
    const std::string ini = ReadFile(dir.File("game.ini"));
    EXPECT_NE(ini.find("Music Volume=2\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Sound Volume=3\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Name1=Noname\r\n"), std::string::npos) << ini;
}

TEST(FrontendRun, LostGameEntersTheHallOfFameAndTheNextRunShowsIt) {
    GameFolder dir;
    // Three times: out onto open ground and round in a loop into the train's own track.
    std::string script = "30 tap Space\n";
    for (int base : {60, 330, 600}) {
        const auto at = [base](int d) { return std::to_string(base + d); };
        script += at(0) + " down Down\n" + at(40) + " up Down\n" + at(40) + " down Right\n" + at(70) +
                  " up Right\n" + at(70) + " down Up\n" + at(90) + " up Up\n" + at(90) + " down Left\n" +
                  at(130) + " up Left\n";
    }
    script += "900 state " + dir.File("over.json") + "\n905 tap Space\n" + "915 state " +
              dir.File("hof.json") + "\n920 type ann\n925 tap Return\n980 tap Space\n990 state " +
              dir.File("menu.json") + "\n995 tap Up\n1000 tap Return\n";
    WriteFile(dir.File("lose.txt"), script);
    std::string err;
    ASSERT_EQ(RunGameBinary("--headless --seed 4 --warp 1 --frames 1500 --script " + dir.File("lose.txt"),
                            dir, &err),
              0)
        << err;
    const std::string over = ReadFile(dir.File("over.json"));
    EXPECT_EQ(StateField(over, "GameOver"), "true");
    const std::string hof = ReadFile(dir.File("hof.json"));
    EXPECT_EQ(StateField(hof, "MenuScreen"), "2");
    EXPECT_EQ(StateField(hof, "NewEntryRank"), "1");
    EXPECT_EQ(StateField(hof, "NameEntryActive"), "true");
    const std::string menu = ReadFile(dir.File("menu.json"));
    EXPECT_EQ(StateField(menu, "MenuScreen"), "0");
    EXPECT_EQ(StateField(menu, "NameEntryActive"), "false");

    // The next run reads the table back and shows it on the hall of fame.
    WriteFile(dir.File("look.txt"),
              "0 tap Space\n10 tap Down\n14 tap Down\n18 tap Down\n22 tap Return\n60 state " +
                  dir.File("table.json") + "\n60 quit\n");
    ASSERT_EQ(RunGameBinary("--headless --seed 5 --script " + dir.File("look.txt"), dir, &err), 0) << err;
    const std::string table = ReadFile(dir.File("table.json"));
    EXPECT_EQ(StateField(table, "MenuScreen"), "2");
    EXPECT_NE(table.find("\"Name\": \"ANN\""), std::string::npos) << table;
}

}  // namespace
}  // namespace quillane
