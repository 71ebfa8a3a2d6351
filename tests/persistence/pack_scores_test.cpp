// Each pack's hall of fame in its own game.ini section: today's files keep their scores under the
// shipped levels, a pack's scores stay in its section, and two instances' saves merge pack by pack.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "persistence/ini_file.h"
#include "persistence/settings.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

// A game.ini as the game wrote it before there were packs.
const std::string kTodaysFile =
    "[High Scores]\r\nName1=ANNA\r\nScores1=5000\r\nName2=BEN\r\nScores2=300\r\n"
    "[Settings]\r\nMusic Volume=4\r\nSound Volume=6\r\nControl=0\r\n";

class PackScoresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = ::testing::TempDir() + "quillane_pack_scores_XXXXXX";
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        path_ = dir_ + "/game.ini";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void WriteFile(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    SettingsState Loaded(const std::string& pack = "") const {
        SettingsState s;
        s.SettingsPath = path_;
        LoadSettings(s);
        s.CurrentPack = pack;
        return s;
    }
    void Save(SettingsState& s) const {
        std::string message;
        ASSERT_TRUE(SaveSettings(s, message)) << message;
    }
    IniFile Ini() const {
        IniFile ini;
        ini.Parse(ReadFile());
        return ini;
    }
    std::string dir_, path_;
};

TEST_F(PackScoresTest, TodaysFileKeepsItsScoresUnderTheShippedLevels) {
    WriteFile(kTodaysFile);
    for (const char* pack : {"", "Quillane", "QUILLANE"}) {
        const SettingsState s = Loaded(pack);
        EXPECT_EQ(CurrentHighScores(s)[0], (HighScoreEntry{"ANNA", 5000}));
        EXPECT_EQ(CurrentHighScores(s)[1], (HighScoreEntry{"BEN", 300}));
    }
    // Another pack starts with an empty table; the shipped one is untouched by reading it.
    SettingsState narrows = Loaded("Narrows");
    EXPECT_EQ(CurrentHighScores(std::as_const(narrows))[0], HighScoreEntry{});
    // A run that plays nothing in the pack adds no section for it.
    Save(narrows);
    EXPECT_EQ(Ini().Sections(), (std::vector<std::string>{"High Scores", "Settings"}));
    EXPECT_EQ(Ini().GetString("High Scores", "Name1", ""), "ANNA");
}

TEST_F(PackScoresTest, APacksScoresGoToItsOwnSectionAndComeBack) {
    WriteFile(kTodaysFile);
    SettingsState s = Loaded("Narrows");
    ASSERT_EQ(InsertHighScore(CurrentHighScores(s), {"CARL", 700}), 0u);
    s.Pack = "Narrows";
    Save(s);
    const IniFile ini = Ini();
    EXPECT_EQ(ini.GetString("High Scores: Narrows", "Name1", ""), "CARL");
    EXPECT_EQ(ini.GetInt("High Scores: Narrows", "Scores1", 0), 700);
    EXPECT_EQ(ini.GetString("High Scores", "Name1", ""), "ANNA");
    EXPECT_EQ(ini.GetString("Settings", "Pack", ""), "Narrows");

    // Read back, whatever the case the pack's name is given in now.
    const SettingsState again = Loaded("NARROWS");
    EXPECT_EQ(again.Pack, "Narrows");
    EXPECT_EQ(CurrentHighScores(again)[0], (HighScoreEntry{"CARL", 700}));
    EXPECT_EQ(CurrentHighScores(Loaded(""))[0].Name, "ANNA");
}

TEST_F(PackScoresTest, TwoInstancesScoresInOnePackAreMergedAndOtherPacksKept) {
    WriteFile(kTodaysFile +
              "[High Scores: Narrows]\r\nName1=OLD\r\nScores1=100\r\n"
              "[High Scores: Other]\r\nName1=KEPT\r\nScores1=1\r\n");
    SettingsState first = Loaded("Narrows");
    SettingsState second = Loaded("narrows");
    InsertHighScore(CurrentHighScores(first), {"ONE", 900});
    InsertHighScore(CurrentHighScores(second), {"TWO", 50});
    Save(first);
    Save(second);
    const SettingsState after = Loaded("Narrows");
    const HighScoreTable& table = CurrentHighScores(after);
    EXPECT_EQ(table[0], (HighScoreEntry{"ONE", 900}));
    EXPECT_EQ(table[1], (HighScoreEntry{"OLD", 100}));
    EXPECT_EQ(table[2], (HighScoreEntry{"TWO", 50}));
    EXPECT_EQ(after.PackHighScores.size(), 2u) << "one section for the pack, whatever case a run used";
    EXPECT_EQ(CurrentHighScores(Loaded("Other"))[0], (HighScoreEntry{"KEPT", 1}));
    EXPECT_EQ(CurrentHighScores(Loaded())[0], (HighScoreEntry{"ANNA", 5000}));
}

// A hand-edited file may hold a section no pack could own, or a choice no pack could have: neither may
// stop the save, which would lose the run's scores.
TEST_F(PackScoresTest, SectionsAndChoicesNoPackCouldHaveAreLeftAlone) {
    const std::string odd =
        "[High Scores: A\rB]\r\nName1=X\r\nScores1=9\r\n[High Scores: ]\r\nName1=Y\r\n"
        "[Settings]\r\nPack=Nar\rrows\r\n";
    WriteFile(odd + kTodaysFile);
    SettingsState s = Loaded();
    EXPECT_TRUE(s.PackHighScores.empty());
    EXPECT_EQ(s.Pack, "Narrows");
    InsertHighScore(CurrentHighScores(s), {"NEW", 9000});
    Save(s);
    EXPECT_EQ(CurrentHighScores(Loaded())[0], (HighScoreEntry{"NEW", 9000}));
    EXPECT_NE(ReadFile().find("[High Scores: A\rB]\r\nName1=X\r\n"), std::string::npos) << "kept as it was";
}

}  // namespace
}  // namespace quillane
