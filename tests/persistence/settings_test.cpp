// game.ini load and save: defaults, names, integers, surviving foreign lines and the atomic replace.
#include "persistence/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "persistence/ini_file.h"
#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string templ = ::testing::TempDir() + "quillane_settings_XXXXXX";
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
        path_ = dir_ + "/game.ini";
    }
    void TearDown() override {
        chmod(dir_.c_str(), 0755);
        fs::remove_all(dir_);
    }

    void WriteFile(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::set<std::string> FolderEntries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }
    SettingsState Loaded() const {
        SettingsState s;
        s.SettingsPath = path_;
        LoadSettings(s);
        return s;
    }
    void Save(SettingsState s) const {
        std::string error = "stale";
        ASSERT_TRUE(SaveSettings(s, error)) << error;
        EXPECT_EQ(error, "");
    }

    std::string dir_;
    std::string path_;
};

// What the first save of a fresh table writes.
std::string FreshFile() {
    std::string text = "[High Scores]\r\n";
    for (int n = 1; n <= 9; ++n) {
        text += "Name" + std::to_string(n) + "=Noname\r\nScores" + std::to_string(n) + "=0\r\n";
    }
    return text + "\r\n[Settings]\r\nMusic Volume=0\r\nSound Volume=0\r\nControl=0\r\n";
}

TEST_F(SettingsTest, MissingOrUnreadableFileGivesDefaults) {
    const std::string valid = "[High Scores]\r\nName1=ANN\r\nScores1=5\r\n[Settings]\r\nMusic Volume=5\r\n";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [] {}},
        {"a folder", [&] { fs::create_directory(path_); }},
        {"oversized", [&] { WriteFile(valid + std::string(IniFile::kMaxFileBytes, ';') + "\r\n"); }},
    };
    for (const auto& [what, arrange] : cases) {
        fs::remove_all(path_);
        arrange();
        SettingsState s;
        s.SettingsPath = path_;
        s.HighScores[0] = {"OLD", 77};
        s.HighScores[8] = {"OLD", 1};
        s.MusicVolume = s.SoundVolume = s.ControlSetting = 3;
        LoadSettings(s);
        for (const HighScoreEntry& e : s.HighScores) {
            EXPECT_EQ(e.Name, "") << what;
            EXPECT_EQ(e.Score, 0) << what;
        }
        EXPECT_EQ(s.MusicVolume, 0) << what;
        EXPECT_EQ(s.SoundVolume, 0) << what;
        EXPECT_EQ(s.ControlSetting, 0) << what;
        EXPECT_TRUE(s.SettingsLoaded) << what;
    }
}

TEST_F(SettingsTest, FirstSaveWritesEveryKeyAndEmptyNamesComeBackAsNoname) {
    Save(Loaded());
    EXPECT_EQ(ReadFile(), FreshFile());
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"game.ini"}));
    for (const HighScoreEntry& e : Loaded().HighScores) EXPECT_EQ(e.Name, "Noname");
}

TEST_F(SettingsTest, NamesLoseControlCharactersAndAreCutTo30) {
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!?";
    struct Case {
        std::string in_file;
        std::string loaded;
        std::string written;
    };
    const Case cases[] = {
        {forty, forty.substr(0, 30), forty.substr(0, 30)},
        {"\x01\x02\x1b" + forty, forty.substr(0, 30), forty.substr(0, 30)},
        {"AB\x01"
         "C\x7F",
         "ABC", "ABC"},
        {"A\rB", "AB", "AB"},
        {std::string("A\0B", 3), "AB", "AB"},
        {"\x7F", "", "Noname"},
        {"\xC3\x89MILE", "\xC3\x89MILE", "\xC3\x89MILE"},
        {"\" BOB \"", " BOB ", "\" BOB \""},
        {"\tBOB\t", "BOB", "\tBOB\t"},  // unchanged, so the line stays as it was
    };
    for (const Case& c : cases) {
        WriteFile("[High Scores]\r\nName1=" + c.in_file + "\r\nName2=KEEP\r\n");
        const SettingsState s = Loaded();
        EXPECT_EQ(s.HighScores[0].Name, c.loaded) << c.loaded;
        Save(s);
        const std::string text = ReadFile();
        EXPECT_NE(text.find("\r\nName1=" + c.written + "\r\nName2=KEEP\r\n"), std::string::npos) << text;
        EXPECT_EQ(Loaded().HighScores[0].Name, c.loaded.empty() ? "Noname" : c.loaded);
    }
}

TEST_F(SettingsTest, NamesInMemoryAreWrittenAsOneCleanLine) {
    SettingsState s = Loaded();
    s.HighScores[0].Name = "EVE\r\n[Settings]\r\nMusic Volume=9";
    s.HighScores[1].Name = "\x1b\x08";
    Save(s);
    const SettingsState back = Loaded();
    EXPECT_EQ(back.HighScores[0].Name, "EVE[Settings]Music Volume=9");
    EXPECT_EQ(back.HighScores[1].Name, "Noname");
    EXPECT_EQ(back.MusicVolume, 0);
    std::string expected = FreshFile();
    expected.replace(expected.find("Noname"), 6, "EVE[Settings]Music Volume=9");
    EXPECT_EQ(ReadFile(), expected);
}

// A name line of any length is read (its first 30 characters) and replaced by the save, never written
// a second time beside it.
TEST_F(SettingsTest, LongNameLinesAreReadAndWrittenOnce) {
    for (const size_t length : {size_t{1018}, size_t{1019}, size_t{1024}, size_t{5000}}) {
        std::string name;
        for (size_t i = 0; i < length; ++i) name += static_cast<char>('A' + i % 26);
        WriteFile("[High Scores]\r\nName1=" + name + "\r\nScores1=50\r\n");
        SettingsState s = Loaded();
        EXPECT_EQ(s.HighScores[0].Name, name.substr(0, kMaxNameLength)) << length;
        InsertHighScore(s.HighScores, {"NEW", 10});
        Save(s);
        const std::string text = ReadFile();
        size_t keys = 0;
        for (size_t at = text.find("Name1="); at != std::string::npos; at = text.find("Name1=", at + 1))
            ++keys;
        EXPECT_EQ(keys, 1u) << length;
        EXPECT_NE(text.find("Name1=" + name.substr(0, kMaxNameLength) + "\r\n"), std::string::npos) << length;
    }
}

// A table kept out of order by hand is put in order when read, equal scores keeping theirs, so a new
// entry ranks where it belongs; numbers out of range take the nearest value allowed.
TEST_F(SettingsTest, TableIsSortedAndNumbersClampedWhenRead) {
    WriteFile(
        "[High Scores]\r\nName1=LOW\r\nScores1=10\r\nName2=TOP\r\nScores2=900\r\nName3=TIE1\r\n"
        "Scores3=50\r\nName4=TIE2\r\nScores4=50\r\n[Settings]\r\nMusic Volume=-4\r\n"
        "Sound Volume=99999999999\r\n");
    SettingsState s = Loaded();
    InsertHighScore(s.HighScores, {"NEW", 60});
    const std::vector<HighScoreEntry> expected = {
        {"TOP", 900}, {"NEW", 60}, {"TIE1", 50}, {"TIE2", 50}, {"LOW", 10}};
    EXPECT_EQ(std::vector<HighScoreEntry>(s.HighScores.begin(), s.HighScores.begin() + 5), expected);
    EXPECT_EQ(s.MusicVolume, 0);
    EXPECT_EQ(s.SoundVolume, 9);
}

TEST_F(SettingsTest, IntegersReadWithTheirDefaults) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"abc", 0},
        {"0x10", 16},
        {"-12", -12},
        {"-", 0},
        {"0x", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        WriteFile(std::string("[High Scores]\r\nScores3=") + c.text + "\r\n[Settings]\r\nControl=" + c.text +
                  "\r\n");
        const SettingsState s = Loaded();
        // The table is put in order, so entry 3's score is wherever it ranks among the zeros.
        int64_t sum = 0;
        for (const HighScoreEntry& e : s.HighScores) sum += e.Score;
        EXPECT_EQ(sum, c.value) << c.text;
        EXPECT_EQ(s.ControlSetting, c.value) << c.text;
    }
}

TEST_F(SettingsTest, PaceIsReadByItsNameAndWrittenOnceChosen) {
    const struct {
        const char* line;
        bool relaxed;
    } cases[] = {{"Pace=Relaxed", true}, {"pace = relaxed", true}, {"Pace=Normal", false},
                 {"Pace=Fast", false},   {"Pace=1", false},        {"", false}};
    for (const auto& c : cases) {
        WriteFile(std::string("[Settings]\r\n") + c.line + "\r\n");
        EXPECT_EQ(Loaded().RelaxedPace, c.relaxed) << c.line;
    }
    // A file that never had the pace keeps its bytes while the pace stays normal; once chosen, the
    // pace stays in the file.
    fs::remove(path_);
    Save(Loaded());
    EXPECT_EQ(ReadFile(), FreshFile());
    SettingsState s = Loaded();
    s.RelaxedPace = true;
    Save(s);
    EXPECT_EQ(ReadFile(), FreshFile() + "Pace=Relaxed\r\n");
    s = Loaded();
    EXPECT_TRUE(s.RelaxedPace);
    s.RelaxedPace = false;
    Save(s);
    EXPECT_EQ(ReadFile(), FreshFile() + "Pace=Normal\r\n");
}

// A relaxed entry's mark is a line of its own naming the entry's score and name. An older build keeps
// such lines without reading them and may move the entries (here: a new best score put the relaxed
// one from entry 1 to 2, and pushed a marked ninth one out): the mark still finds its entry, and one
// whose entry is gone marks nothing; the next save numbers the marks as their entries again.
TEST_F(SettingsTest, RelaxedMarksFollowTheirEntries) {
    SettingsState s = Loaded();
    s.HighScores[0] = {"ANN", 900, true};
    s.HighScores[1] = {"BOB", 800};
    s.HighScores[2] = {"ANN", 700, true};
    Save(s);
    const std::string saved = ReadFile();
    EXPECT_NE(saved.find("Scores1=900\r\nRelaxed1=900 ANN\r\nName2=BOB"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Scores3=700\r\nRelaxed3=700 ANN\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Relaxed2"), std::string::npos) << saved;
    const auto marks = [](const HighScoreTable& table) {
        std::string out;
        for (const HighScoreEntry& e : table) out += e.Relaxed ? 'r' : '-';
        return out;
    };
    EXPECT_EQ(marks(Loaded().HighScores), "r-r------");

    WriteFile(
        "[High Scores]\r\nName1=NEW\r\nScores1=1000\r\nRelaxed1=900 ANN\r\nName2=ANN\r\nScores2=900\r\n"
        "Name3=ANN\r\nScores3=900\r\nName4=BOB\r\nScores4=800\r\nRelaxed9=5 GONE\r\n");
    s = Loaded();
    EXPECT_FALSE(s.HighScores[0].Relaxed);
    EXPECT_TRUE(s.HighScores[1].Relaxed) << "the first entry the mark names";
    EXPECT_FALSE(s.HighScores[2].Relaxed) << "one mark marks one entry";
    EXPECT_FALSE(s.HighScores[3].Relaxed);
    Save(s);
    const std::string mended = ReadFile();
    EXPECT_NE(mended.find("\r\nRelaxed2=900 ANN\r\n"), std::string::npos) << mended;
    EXPECT_EQ(mended.find("Relaxed1"), std::string::npos) << mended;
    EXPECT_EQ(mended.find("GONE"), std::string::npos) << mended;
    EXPECT_EQ(marks(Loaded().HighScores), "-r-------");
}

TEST_F(SettingsTest, OtherLinesSurviveAndKnownKeysMatchInAnyCase) {
    WriteFile(
        "; Quillane settings\n"
        "[Window]\n"
        "Left=10\n"
        "\n"
        "[high scores]\n"
        "name1=ANN\n"
        "scores1=500\n"
        "# keep me\n"
        "Extra=yes\n"
        "\n"
        "[SETTINGS]\n"
        "music volume = 7\n"
        "Control=5\n");
    chmod(path_.c_str(), 0640);
    SettingsState s = Loaded();
    EXPECT_EQ(s.HighScores[0].Name, "ANN");
    EXPECT_EQ(s.HighScores[0].Score, 500);
    EXPECT_EQ(s.MusicVolume, 7);
    EXPECT_EQ(s.ControlSetting, 5);
    s.HighScores[1] = {"BOB", 300};
    Save(s);

    std::string expected =
        "; Quillane settings\r\n"
        "[Window]\r\n"
        "Left=10\r\n"
        "\r\n"
        "[high scores]\r\n"
        "name1=ANN\r\n"
        "scores1=500\r\n"
        "# keep me\r\n"
        "Extra=yes\r\n"
        "Name2=BOB\r\n"
        "Scores2=300\r\n";
    for (int n = 3; n <= 9; ++n) {
        expected += "Name" + std::to_string(n) + "=Noname\r\nScores" + std::to_string(n) + "=0\r\n";
    }
    expected +=
        "\r\n"
        "[SETTINGS]\r\n"
        "music volume = 7\r\n"
        "Control=5\r\n"
        "Sound Volume=0\r\n";
    EXPECT_EQ(ReadFile(), expected);
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all, fs::perms(0640));

    // A second run changes nothing.
    Save(Loaded());
    EXPECT_EQ(ReadFile(), expected);
}

// A save that cannot complete must leave the old file and no temporary file behind.
// The [Controls] section goes through as text, its unknown keys too; the focus pause reads as on unless
// the file says 0. Neither is written into a file that never had them while they keep their defaults.
TEST_F(SettingsTest, ControlsAndTheFocusPauseAreReadAndWrittenBack) {
    const struct {
        const char* value;  // of "Focus Pause"; nullptr for none
        int32_t read;
    } pauses[] = {{nullptr, 1}, {"0", 0}, {"1", 1}, {"abc", 1}, {"5", 1}};
    for (const auto& c : pauses) {
        WriteFile(std::string("[Settings]\r\n") +
                  (c.value ? std::string("Focus Pause=") + c.value + "\r\n" : ""));
        EXPECT_EQ(Loaded().FocusPause, c.read) << (c.value ? c.value : "none");
    }

    WriteFile("[Controls]\r\nFire=Space,LeftCtrl\r\nJump=X\r\nfire=W\r\n[Settings]\r\nFocus Pause=0\r\n");
    SettingsState s = Loaded();
    EXPECT_EQ(s.Controls, (ControlEntries{{"Fire", "Space,LeftCtrl"}, {"Jump", "X"}}));
    s.Controls = {{"Fire", "LeftCtrl"}, {"FirePad", "Start"}};
    s.FocusPause = 1;
    Save(s);
    const std::string controls = "[Controls]\r\nFire=LeftCtrl\r\nJump=X\r\nfire=W\r\nFirePad=Start\r\n";
    EXPECT_EQ(ReadFile().substr(0, controls.size()), controls);
    EXPECT_NE(ReadFile().find("Focus Pause=1\r\n"), std::string::npos);
    EXPECT_EQ(Loaded().Controls, (ControlEntries{{"Fire", "LeftCtrl"}, {"Jump", "X"}, {"FirePad", "Start"}}));

    fs::remove(path_);
    Save(Loaded());
    EXPECT_EQ(ReadFile(), FreshFile());
    SettingsState off = Loaded();
    off.FocusPause = 0;
    Save(off);
    EXPECT_EQ(ReadFile(), FreshFile() + "Focus Pause=0\r\n");
}

class SettingsSaveFailureTest : public SettingsTest {
  protected:
    void ExpectSaveFailsAndKeeps(const std::string& old, const std::function<void()>& during = {},
                                 const std::function<void()>& after = {}) {
        SettingsState s;
        s.SettingsPath = path_;
        s.HighScores[0] = {"NEW", 1000};
        std::string error;
        if (during) during();
        const bool saved = SaveSettings(s, error);
        if (after) after();
        EXPECT_FALSE(saved);
        EXPECT_EQ(error, "Unable to write to " + path_);
        EXPECT_EQ(ReadFile(), old);
    }
    const std::string old_ = "[High Scores]\r\nName1=OLD\r\nScores1=5\r\n";
};

TEST_F(SettingsSaveFailureTest, WriteFailingPartWay) {
    WriteFile(old_);
    // A file size limit makes the write fail after a few bytes, as a full disk would.
    rlimit saved_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    void (*saved_handler)(int) = SIG_DFL;
    ExpectSaveFailsAndKeeps(
        old_,
        [&] {
            saved_handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved_limit;
            small.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &small);
        },
        [&] {
            setrlimit(RLIMIT_FSIZE, &saved_limit);
            std::signal(SIGXFSZ, saved_handler);
        });
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"game.ini"}));
}

// Run as user nobody when the tests run as root, for whom the folder's permissions would not bind.
TEST_F(SettingsSaveFailureTest, ReadOnlyFolder) {
    WriteFile(old_);
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    const int failed_check = testing::RunUnprivileged([&] {
        if (access(dir_.c_str(), W_OK) == 0) return 1;  // the folder is writable after all
        SettingsState s;
        s.SettingsPath = path_;
        s.HighScores[0] = {"NEW", 1000};
        std::string error;
        if (SaveSettings(s, error)) return 2;
        if (error != "Unable to write to " + path_) return 3;
        if (ReadFile() != old_) return 4;
        return FolderEntries() == std::set<std::string>{"game.ini"} ? 0 : 5;
    });
    EXPECT_EQ(failed_check, 0) << "1 writable, 2 saved, 3 message, 4 file changed, 5 files left";
}

// A file too large to read loses no run's entry: it is kept under a name of its own, never replacing one
// kept before, and a new file holds the table; so is one that would grow too large once saved.
TEST_F(SettingsTest, FileTooLargeToReadIsKeptAsideAndANewOneWritten) {
    const std::string big =
        "[High Scores]\r\nName1=OLD\r\nScores1=5\r\n" + std::string(IniFile::kMaxFileBytes, ';') + "\r\n";
    // Readable as it is, too large once every line ends in CR LF.
    std::string lines = "[High Scores]\nName1=OLD\nScores1=5\n";
    while (lines.size() < IniFile::kMaxFileBytes - 100) lines += ";\n";
    const std::string earlier = "an earlier file kept aside";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept_before;  // names beside game.ini already taken
        std::string kept_as;
    };
    const Case cases[] = {
        {"over the cap", big, {}, ".bad"},
        {"over the cap once saved", lines, {}, ".bad"},
        {"an earlier one kept", big, {".bad"}, ".bad2"},
        {"two earlier ones kept", big, {".bad", ".bad2"}, ".bad3"},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        WriteFile(c.text);
        for (const std::string& name : c.kept_before) testing::WriteFile(path_ + name, earlier);
        SettingsState s = Loaded();
        InsertHighScore(s.HighScores, {"NEW", 1000});
        std::string message;
        ASSERT_TRUE(SaveSettings(s, message)) << c.name << ": " << message;
        EXPECT_EQ(message, path_ + " was too large to read: kept as " + path_ + c.kept_as +
                               ", and a new one holds the high scores and settings")
            << c.name;
        EXPECT_EQ(testing::ReadFile(path_ + c.kept_as), c.text) << c.name;
        for (const std::string& name : c.kept_before) EXPECT_EQ(testing::ReadFile(path_ + name), earlier);
        EXPECT_EQ(Loaded().HighScores[0], (HighScoreEntry{"NEW", 1000})) << c.name;
        EXPECT_LE(fs::file_size(path_), 1000u) << c.name;
    }
}

// Every save has a temporary file of its own, so a folder at the name an older save used is no obstacle
// and is left as it was.
TEST_F(SettingsTest, FolderAtAnOldTemporaryNameIsLeftAlone) {
    WriteFile("[High Scores]\r\nName1=OLD\r\nScores1=5\r\n");
    fs::create_directory(path_ + ".tmp");
    std::ofstream(path_ + ".tmp/inside") << "x";
    SettingsState s = Loaded();
    s.HighScores[1] = {"NEW", 4};
    Save(s);
    EXPECT_EQ(Loaded().HighScores[1], (HighScoreEntry{"NEW", 4}));
    EXPECT_EQ(testing::ReadFile(path_ + ".tmp/inside"), "x");
}

}  // namespace
}  // namespace quillane

namespace quillane {
namespace {

class SettingsVolumeTest : public SettingsTest {};

TEST_F(SettingsVolumeTest, VolumesOutsideTheBarsAreHeldToThem) {
    const struct {
        const char* music;
        const char* sound;
        int32_t music_loaded, sound_loaded;
    } cases[] = {{"50", "-3", 9, 0}, {"9", "0", 9, 0}, {"0x7FFFFFFF", "4", 9, 4}};
    for (const auto& c : cases) {
        WriteFile(std::string("[Settings]\r\nMusic Volume=") + c.music + "\r\nSound Volume=" + c.sound +
                  "\r\n");
        const SettingsState s = Loaded();
        EXPECT_EQ(s.MusicVolume, c.music_loaded) << c.music;
        EXPECT_EQ(s.SoundVolume, c.sound_loaded) << c.sound;
    }
}

}  // namespace
}  // namespace quillane

namespace quillane {
namespace {

// A table from "NAME=SCORE" words, best first, "r" after the score for a relaxed game's; the entries
// not named are empty.
HighScoreTable Table(const std::string& words) {
    HighScoreTable table{};
    std::istringstream in(words);
    std::string word;
    for (size_t n = 0; in >> word; ++n) {
        const size_t eq = word.find('=');
        const bool relaxed = word.back() == 'r';
        table.at(n) = {word.substr(0, eq), std::stoi(word.substr(eq + 1)), relaxed};
    }
    return table;
}

std::string Words(const HighScoreTable& table) {
    std::string out;
    for (const HighScoreEntry& e : table)
        if (!e.Name.empty() || e.Score != 0)
            out += (out.empty() ? "" : " ") + e.Name + "=" + std::to_string(e.Score) + (e.Relaxed ? "r" : "");
    return out;
}

// A relaxed game enters in score order but pushes out only a relaxed or an empty (0 points) entry, the
// lowest at or below its rank; a normal game pushes out the ninth, whatever it is.
TEST(InsertHighScore, ARelaxedGameNeverPushesANormalScoreOut) {
    const struct {
        const char* table;
        const char* entry;
        size_t rank;  // 1..9, 0 when it does not enter
        const char* after;
    } cases[] = {
        {"A=9 B=8 C=7 D=6 E=5 F=4 G=3 H=2 I=1", "X=5", 5, "A=9 B=8 C=7 D=6 X=5 E=5 F=4 G=3 H=2"},
        {"A=9 B=8 C=7 D=6 E=5 F=4 G=3 H=2 I=1", "X=50r", 0, "A=9 B=8 C=7 D=6 E=5 F=4 G=3 H=2 I=1"},
        {"A=9 B=8", "X=5r", 3, "A=9 B=8 X=5r"},
        {"A=9 B=8 C=7 D=6 E=5 F=4 G=3 H=2 Noname=0", "X=5r", 5, "A=9 B=8 C=7 D=6 X=5r E=5 F=4 G=3 H=2"},
        {"A=90 R=80r B=70 C=60 D=50 E=40 F=30 G=20 H=10", "X=85r", 2,
         "A=90 X=85r B=70 C=60 D=50 E=40 F=30 G=20 H=10"},
        {"A=90 R=80r S=75r B=70 C=60 D=50 E=40 F=30 G=20", "X=95r", 1,
         "X=95r A=90 R=80r B=70 C=60 D=50 E=40 F=30 G=20"},
        {"R=90r A=80 B=70 C=60 D=50 E=40 F=30 G=20 H=10", "X=50r", 0,
         "R=90r A=80 B=70 C=60 D=50 E=40 F=30 G=20 H=10"},
        {"A=90 B=80 C=70 D=60 E=50 F=40 G=30 H=20 R=10r", "X=50", 5,
         "A=90 B=80 C=70 D=60 X=50 E=50 F=40 G=30 H=20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " + " + c.entry);
        HighScoreTable table = Table(c.table);
        const size_t at = InsertHighScore(table, Table(c.entry)[0]);
        EXPECT_EQ(at < table.size() ? at + 1 : 0, c.rank);
        EXPECT_EQ(Words(table), c.after);
    }
}

struct MergeCase {
    const char* name;
    const char* disk;  // the file's table at the save
    const char* read;  // the table this run read (or last wrote)
    const char* now;   // this run's table in memory
    const char* saved;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SettingsMerge, KeepsEveryEntryOnceAndTheNineBest) {
    const MergeCase& c = GetParam();
    SettingsValues disk, read, now;
    disk.HighScores = Table(c.disk);
    read.HighScores = Table(c.read);
    now.HighScores = Table(c.now);
    EXPECT_EQ(Words(MergeSettings(disk, read, now).HighScores), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsMerge,
    ::testing::Values(
        // Nobody else wrote: the table is written as it is, in its own order.
        MergeCase{"FileUnchanged", "A=9 B=8", "A=9 B=8", "B=8 X=50 A=9", "B=8 X=50 A=9"},
        MergeCase{"BothAddedOne", "A=9 P=7 B=5", "A=9 B=5", "Q=8 A=9 B=5", "A=9 Q=8 P=7 B=5"},
        MergeCase{"AddedBelowTheOther", "P=70 A=9", "A=9", "A=9 Q=3", "P=70 A=9 Q=3"},
        // What this run already saved is in the file and in what it read since: not added again.
        MergeCase{"SavedTwice", "P=70 Q=60 A=9", "Q=60 A=9", "Q=60 A=9", "P=70 Q=60 A=9"},
        // An entry as good as one of the file's goes above it, as the hall of fame places a later
        // equal score; two of this run's with the same score keep their order.
        MergeCase{"TiesGoAboveTheFilesAndKeepTheirOrder", "P=5 A=1", "A=1", "Y=5 X=5 A=1", "Y=5 X=5 P=5 A=1"},
        // A score the player made twice is two entries, though one of them was there before.
        MergeCase{"ARepeatedEntryCountsTwice", "P=9 A=5", "A=5", "A=5 A=5", "P=9 A=5 A=5"},
        // The file's table lost entries since this run read it (reset by hand): they stay lost.
        MergeCase{"FileResetMeanwhile", "", "A=9 B=8", "A=9 X=8 B=8", "X=8"},
        // Another instance filled the nine with normal scores: this run's relaxed one finds no room.
        MergeCase{"ARelaxedEntryPushesNoNormalOneOut", "P=9 P=8 P=7 P=6 P=5 P=4 P=3 P=2 P=1", "A=9 B=8",
                  "A=9 X=8r B=8", "P=9 P=8 P=7 P=6 P=5 P=4 P=3 P=2 P=1"},
        // The mark is part of the entry: a relaxed score and a normal one of the same name and points
        // are two entries.
        MergeCase{"TheMarkTellsEntriesApart", "A=9 B=8", "A=9 B=8", "A=9r A=9 B=8", "A=9r A=9 B=8"},
        // Only the nine best stay, whoever made them.
        MergeCase{"NineBestOfBoth", "P=90 P=80 P=70 P=60 P=50 P=40 P=30 P=20 P=10",
                  "A=9 A=8 A=7 A=6 A=5 A=4 A=3 A=2 A=1", "X=85 X=55 A=9 A=8 A=7 A=6 A=5 A=4 A=3",
                  "P=90 X=85 P=80 P=70 P=60 X=55 P=50 P=40 P=30"}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(SettingsMergeOptions, AnOptionThisRunChangedWinsAndOtherwiseTheFilesValueStays) {
    SettingsValues disk, read, now;
    disk.MusicVolume = 2, disk.SoundVolume = 3, disk.ControlSetting = 4;
    read.MusicVolume = 6, read.SoundVolume = 7, read.ControlSetting = 0;
    now.MusicVolume = 9, now.SoundVolume = 7, now.ControlSetting = 0;
    const SettingsValues saved = MergeSettings(disk, read, now);
    EXPECT_EQ(saved.MusicVolume, 9);
    EXPECT_EQ(saved.SoundVolume, 3);
    EXPECT_EQ(saved.ControlSetting, 4);
    for (const bool disk_relaxed : {false, true}) {
        disk.RelaxedPace = disk_relaxed;
        read.RelaxedPace = false;
        now.RelaxedPace = false;
        EXPECT_EQ(MergeSettings(disk, read, now).RelaxedPace, disk_relaxed) << "unchanged: the file's";
        now.RelaxedPace = true;
        EXPECT_TRUE(MergeSettings(disk, read, now).RelaxedPace) << "changed: this run's";
    }
}

TEST(SettingsMergeOptions, ControlsAndTheFocusPauseThisRunChangedWin) {
    SettingsValues disk, read, now;
    disk.Controls = {{"Fire", "W"}};
    disk.FocusPause = 0;
    now = read;
    EXPECT_EQ(MergeSettings(disk, read, now).Controls, disk.Controls);
    EXPECT_EQ(MergeSettings(disk, read, now).FocusPause, 0);
    now.Controls = {{"Fire", "LeftCtrl"}};
    read.FocusPause = 0;
    now.FocusPause = 1;
    EXPECT_EQ(MergeSettings(disk, read, now).Controls, now.Controls);
    EXPECT_EQ(MergeSettings(disk, read, now).FocusPause, 1);
}

}  // namespace
}  // namespace quillane
