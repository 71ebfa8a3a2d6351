// Hostile game.ini files: start-up takes every value it can read and the documented default for the
// rest, never hangs on what stands at the file's name, and the shut-down save either writes a file the
// next start-up reads back to the same table or leaves the old file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <vector>

#include "persistence/ini_file.h"
#include "persistence/settings.h"
#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

struct IniCase {
    const char* name;
    std::string text;  // the file; "<fifo>" and "<folder>" put those there instead
    std::string name1, name2;
    int32_t score1, score2, music, sound, control;
    bool saves;
};

void PrintTo(const IniCase& c, std::ostream* os) {
    *os << c.name;
}

// '@' stands for a NUL byte.
std::string Nul(std::string s) {
    for (char& c : s)
        if (c == '@') c = '\0';
    return s;
}

std::string Bytes0To255() {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

std::string Scores(const std::string& lines) {
    return "[High Scores]\r\n" + lines + "[Settings]\r\nMusic Volume=3\r\n";
}

class HostileSettings : public ::testing::TestWithParam<IniCase> {};

TEST_P(HostileSettings, LoadWhatCanBeReadAndSaveWhatLoadsBack) {
    const IniCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.File("game.ini");
    if (c.text == "<fifo>")
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    else if (c.text == "<folder>")
        fs::create_directory(path);
    else
        WriteFile(path, c.text);

    SettingsState s;
    s.SettingsPath = path;
    s.HighScores[4] = {"STALE", 9};  // whatever the table held before
    LoadSettings(s);
    EXPECT_EQ(s.HighScores[0].Name, c.name1);
    EXPECT_EQ(s.HighScores[1].Name, c.name2);
    EXPECT_EQ(s.HighScores[0].Score, c.score1);
    EXPECT_EQ(s.HighScores[1].Score, c.score2);
    EXPECT_EQ(s.HighScores[4].Name, "");
    EXPECT_EQ(s.MusicVolume, c.music);
    EXPECT_EQ(s.SoundVolume, c.sound);
    EXPECT_EQ(s.ControlSetting, c.control);

    const std::string before = c.text.front() == '<' ? "" : ReadFile(path);
    InsertHighScore(s.HighScores, {"NEW", 42});
    std::string error;
    ASSERT_EQ(SaveSettings(s, error), c.saves) << error;
    if (!c.saves) {
        EXPECT_EQ(error, "Unable to write to " + path);
        if (!before.empty()) {
            EXPECT_EQ(ReadFile(path), before);
        }
        return;
    }
    SettingsState back;
    back.SettingsPath = path;
    LoadSettings(back);
    for (size_t n = 0; n < 9; ++n) {
        const HighScoreEntry& e = s.HighScores[n];
        EXPECT_EQ(back.HighScores[n].Name, e.Name.empty() ? "Noname" : e.Name) << n;
        EXPECT_EQ(back.HighScores[n].Score, e.Score) << n;
    }
    EXPECT_EQ(back.MusicVolume, c.music);
    EXPECT_EQ(back.ControlSetting, c.control);
}

const std::string kLong(2000, 'L');

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSettings,
    ::testing::Values(
        IniCase{"Empty", "", "", "", 0, 0, 0, 0, 0, true},
        IniCase{"AFifoDoesNotHang", "<fifo>", "", "", 0, 0, 0, 0, 0, false},
        IniCase{"AFolder", "<folder>", "", "", 0, 0, 0, 0, 0, false},
        IniCase{"BinaryNoise", Bytes0To255() + Bytes0To255(), "", "", 0, 0, 0, 0, 0, true},
        IniCase{"LineFeedsOnly", "[High Scores]\nName1=ANN\nScores1=7\n[Settings]\nControl=2\n", "ANN", "", 7,
                0, 0, 0, 2, true},
        // A line ends only at a line feed: with carriage returns alone the file is one section header.
        IniCase{"CarriageReturnsOnly", "[High Scores]\rName1=ANN\rScores1=7\r", "", "", 0, 0, 0, 0, 0, true},
        IniCase{"NulInASectionName", Nul("[High@Scores]\r\nName1=ANN\r\n"), "", "", 0, 0, 0, 0, 0, true},
        IniCase{"NulInAKeyAndANumber", Scores(Nul("Na@me1=ANN\r\nScores1=1@2\r\nName2=B@OB\r\n")), "", "BOB",
                0, 0, 3, 0, 0, true},
        IniCase{"EscapesAndUtf8InNames",
                Scores("Name1=\xE2\x82\xAC\x1B[31mRED\x07\r\nName2=\xC3\x89MILE\r\n"), "\xE2\x82\xAC[31mRED",
                "\xC3\x89MILE", 0, 0, 3, 0, 0, true},
        // Names are cut after 30 bytes, even inside a character of several bytes.
        IniCase{"Utf8CutAfterThirtyBytes", Scores("Name1=" + std::string(29, 'A') + "\xC3\xA9Z\r\n"),
                std::string(29, 'A') + "\xC3", "", 0, 0, 3, 0, 0, true},
        IniCase{"NameLineLongerThanTheGameWrites", Scores("Name1=" + kLong + "\r\nName2=BOB\r\n"),
                kLong.substr(0, kMaxNameLength), "BOB", 0, 0, 3, 0, 0, true},
        // The table is put in order, so the lowest score ranks below the empty entries.
        IniCase{"Int32Edges",
                "[High Scores]\r\nScores1=2147483647\r\nScores2=-2147483648\r\n[Settings]\r\n"
                "Music Volume=2147483647\r\nSound Volume=-2147483648\r\nControl=-0x80000000\r\n",
                "", "", 2147483647, 0, 9, 0, -2147483648, true},
        IniCase{"PastInt32",
                "[High Scores]\r\nScores1=2147483648\r\nScores2=-2147483649\r\n[Settings]\r\n"
                "Control=0x100000000\r\n",
                "", "", 2147483647, 0, 0, 0, 2147483647, true},
        // Too large to read: loaded as defaults, and saved into a new file (the old one kept aside).
        IniCase{"OverTheSizeCap", Scores("Name1=ANN\r\n") + std::string(IniFile::kMaxFileBytes, '#'), "", "",
                0, 0, 0, 0, 0, true},
        // Under the cap as read, over it once every line ends in CR LF: a new file holds the table.
        IniCase{"GrowsPastTheCapOnSave",
                Scores("Name1=ANN\r\n") +
                    [] {
                        std::string lines;
                        while (lines.size() < IniFile::kMaxFileBytes - 1000) lines += ";\n";
                        return lines;
                    }(),
                "ANN", "", 0, 0, 3, 0, 0, true}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

// What stands at game.ini's name: links are saved through to the file they lead to, so the scores are
// never split between a link and its old target; a file nobody may write is read and left alone.
struct PlaceCase {
    const char* name;
    const char* link;     // game.ini is a link to this (relative to the folder), or "" for a file
    const char* target;   // the file the scores live in, relative to the folder
    bool read_only;       // the target has mode 0444
    bool loads;           // start-up reads the target's table
    bool saves;           // the saved table reaches the target
    const char* message;  // what the save says, '@' standing for game.ini's path, '#' for the target's
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SettingsPlaces, SaveReachesTheFileTheScoresLiveIn) {
    const PlaceCase& c = GetParam();
    TempDir dir;
    fs::create_directories(dir.path() / "real");
    const std::string path = dir.File("game.ini");
    const std::string target = dir.File(c.target);
    const std::string old_text = "[High Scores]\r\nName1=OLD\r\nScores1=500\r\n";
    if (std::string(c.target) != "real/missing.ini") WriteFile(target, old_text);
    if (*c.link) fs::create_symlink(c.link, path);
    if (std::string(c.link) == "chain.ini") fs::create_symlink(target, dir.path() / "chain.ini");
    if (c.read_only) fs::permissions(target, fs::perms(0444));

    SettingsState s;
    s.SettingsPath = path;
    LoadSettings(s);
    EXPECT_EQ(s.HighScores[0].Name, c.loads ? "OLD" : "");
    InsertHighScore(s.HighScores, {"NEW", 900});
    std::string message;
    EXPECT_EQ(SaveSettings(s, message), c.saves || c.read_only) << message;
    std::string expected = c.message;
    if (const size_t at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, path);
    if (const size_t at = expected.find('#'); at != std::string::npos)
        expected.replace(at, 1, fs::path(target).lexically_normal().string());
    EXPECT_EQ(message, expected);

    EXPECT_EQ(*c.link != 0, fs::is_symlink(path)) << "the link was replaced";
    SettingsState back;
    back.SettingsPath = target;
    LoadSettings(back);
    EXPECT_EQ(back.HighScores[0].Name, c.saves ? "NEW" : fs::exists(target) ? "OLD" : "");
    if (c.read_only) {
        EXPECT_EQ(ReadFile(target), old_text);
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0444));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPlaces,
    ::testing::Values(PlaceCase{"AFile", "", "game.ini", false, true, true, ""},
                      PlaceCase{"ALink", "real/scores.ini", "real/scores.ini", false, true, true, ""},
                      PlaceCase{"AChainOfLinks", "chain.ini", "real/scores.ini", false, true, true, ""},
                      PlaceCase{"ALinkToNothingYet", "real/missing.ini", "real/missing.ini", false, false,
                                true, ""},
                      PlaceCase{"ALinkToItself", "game.ini", "real/scores.ini", false, false, false,
                                "Unable to write to @"},
                      PlaceCase{"AReadOnlyFile", "", "game.ini", true, true, false,
                                "@ is read-only: the high scores and settings were not saved"},
                      PlaceCase{"ALinkToAReadOnlyFile", "real/scores.ini", "real/scores.ini", true, true,
                                false, "# is read-only: the high scores and settings were not saved"}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A link is saved through only to a file that already reads as a game.ini; any other file it leads to
// keeps its bytes, and nothing is made beside it.
struct LinkTargetCase {
    const char* name;
    std::string text;  // the file the link leads to
    bool saves;
};

void PrintTo(const LinkTargetCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkedSettings : public ::testing::TestWithParam<LinkTargetCase> {};

TEST_P(LinkedSettings, SavesOnlyIntoAGameIni) {
    const LinkTargetCase& c = GetParam();
    TempDir dir;
    fs::create_directories(dir.path() / "elsewhere");
    const std::string path = dir.File("game.ini"), target = dir.File("elsewhere/file");
    WriteFile(target, c.text);
    fs::create_symlink("elsewhere/file", path);
    SettingsState s;
    s.SettingsPath = path;
    LoadSettings(s);
    InsertHighScore(s.HighScores, {"NEW", 900});
    std::string message;
    EXPECT_EQ(SaveSettings(s, message), c.saves) << message;
    SettingsState back;
    back.SettingsPath = target;
    LoadSettings(back);
    if (c.saves) {
        EXPECT_EQ(message, "");
        EXPECT_EQ(back.HighScores[0], (HighScoreEntry{"NEW", 900}));
    } else {
        EXPECT_EQ(message, path + " leads to " + target +
                               ", which is no game.ini: the high scores and settings were not saved there");
        EXPECT_EQ(ReadFile(target), c.text);
    }
    EXPECT_TRUE(fs::is_symlink(path));
    std::vector<std::string> beside;
    for (const auto& e : fs::directory_iterator(dir.path() / "elsewhere"))
        beside.push_back(e.path().string());
    EXPECT_EQ(beside, std::vector<std::string>{target});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedSettings,
    ::testing::Values(LinkTargetCase{"AShellScript", "#!/bin/sh\necho hello\n", false},
                      LinkTargetCase{"ANote", "Name1=not a hall of fame\n", false},
                      LinkTargetCase{"AnEmptyFile", "", true},
                      LinkTargetCase{"AGameIni", "[High Scores]\nName1=OLD\nScores1=5\n", true},
                      LinkTargetCase{"OnlySettings", "; mine\n[Settings]\nMusic Volume=4\n", true}),
    [](const ::testing::TestParamInfo<LinkTargetCase>& info) { return std::string(info.param.name); });

// A run that changed nothing leaves the file's bytes alone, whatever its line ends and spacing.
TEST(UnchangedSettings, ARunThatChangedNothingWritesNothing) {
    const auto complete = [](const std::string& eol, const std::string& eq) {
        std::string text = "; by hand" + eol + "[High Scores]" + eol;
        for (int n = 1; n <= 9; ++n)
            text += "Name" + std::to_string(n) + eq + "P" + std::to_string(n) + eol + "Scores" +
                    std::to_string(n) + eq + std::to_string(100 - n) + eol;
        return text + "[Settings]" + eol + "Music Volume" + eq + "4" + eol + "Sound Volume" + eq + "5" + eol +
               "Control" + eq + "1";  // no line end at the very end
    };
    const struct {
        const char* name;
        std::string text;
        bool linked;
    } cases[] = {
        {"line feeds", complete("\n", "="), false},
        {"carriage returns and line feeds", complete("\r\n", "="), false},
        {"spaced", complete("\n", " = "), false},
        {"through a link", complete("\n", "="), true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string file = dir.File(c.linked ? "scores.ini" : "game.ini");
        WriteFile(file, c.text);
        if (c.linked) fs::create_symlink("scores.ini", dir.File("game.ini"));
        const auto written = fs::last_write_time(file);
        SettingsState s;
        s.SettingsPath = dir.File("game.ini");
        LoadSettings(s);
        std::string message;
        ASSERT_TRUE(SaveSettings(s, message)) << c.name << ": " << message;
        EXPECT_EQ(ReadFile(file), c.text) << c.name;
        EXPECT_EQ(fs::last_write_time(file), written) << c.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                  c.linked ? 2 : 1)
            << c.name;
    }
}

}  // namespace
}  // namespace quillane
