// The real game where game.ini cannot simply be written: a full disk or a folder in its place end the
// run with a failure status that names the file, and leave no empty screenshot or state file; a
// read-only game folder keeps game.ini in the user's own folder, which starts from the one beside the
// program (the default the build ships, or the scores of earlier games), as a --config-dir folder does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

const std::string kOldIni = "[High Scores]\r\nName1=OLD\r\nScores1=5\r\n";

struct FailureCase {
    const char* name;
    bool folder_at_ini;       // game.ini is a folder
    int64_t file_size_limit;  // bytes, or -1: a disk that is full after so many bytes of a file
    bool write_outputs;       // the script asks for a screenshot and a state file
    int status;
    bool names_ini;  // the shut-down says it could not write game.ini
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailure, EndsWithAFailureAndLeavesNoEmptyFile) {
    const FailureCase& c = GetParam();
    testing::GameFolder dir;
    const std::string ini = dir.File("game.ini");
    if (c.folder_at_ini) {
        fs::create_directory(ini);
    } else {
        WriteFile(ini, kOldIni);
    }
    const std::string shot = dir.File("shot.png"), state = dir.File("state.json");
    WriteFile(dir.File("script.txt"),
              c.write_outputs ? "3 screenshot " + shot + "\n3 state " + state + "\n5 quit\n" : "5 quit\n");
    testing::ProcessOptions options;
    options.dir = dir.path().string();
    options.err_file = dir.File("stderr.txt");
    options.file_size_limit = c.file_size_limit;
    const int pid = testing::StartProcess({QUILLANE_BINARY, "--headless", "--config-dir", dir.path().string(),
                                           "--script", dir.File("script.txt")},
                                          options);
    EXPECT_EQ(testing::WaitProcess(pid), c.status);
    const std::string err = ReadFile(options.err_file);
    EXPECT_EQ(err.find("Unable to write to " + ini) != std::string::npos, c.names_ini) << err;
    if (!c.folder_at_ini) {
        // Either the old file whole, or the saved one.
        EXPECT_EQ(ReadFile(ini) == kOldIni, c.names_ini) << ReadFile(ini);
    }
    if (c.write_outputs) {
        EXPECT_FALSE(fs::exists(shot)) << "a screenshot of " << fs::file_size(shot) << " bytes was left";
        EXPECT_FALSE(fs::exists(state)) << "a state file of " << fs::file_size(state) << " bytes was left";
    }
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailure,
    ::testing::Values(FailureCase{"AFolderAtGameIni", true, -1, false, 1, true},
                      FailureCase{"DiskFullAtShutDown", false, 200, false, 1, true},
                      FailureCase{"DiskFullForScreenshotAndState", false, 200, true, 1, true},
                      // Room for game.ini, not for the outputs.
                      FailureCase{"RoomOnlyForGameIni", false, 4096, true, 1, false}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A game folder nobody may write to: the program and its data, and a game.ini beside them.
struct ReadOnlyFolderCase {
    const char* name;
    std::string ini;                 // the game.ini beside the program
    std::string user_ini;            // the user's own game.ini before the run, or "" for none
    std::vector<std::string> shown;  // what the state dump holds of it
    std::vector<std::string> saved;  // and what the user's game.ini holds afterwards
};

void PrintTo(const ReadOnlyFolderCase& c, std::ostream* os) {
    *os << c.name;
}

std::string NineScores() {
    std::string text = "; kept by hand\r\n[High Scores]\r\n";
    for (int n = 1; n <= 9; ++n)
        text += "Name" + std::to_string(n) + "=P" + std::to_string(n) + "\r\nScores" + std::to_string(n) +
                "=" + std::to_string(1000 - n) + "\r\n";
    return text + "[Settings]\r\nMusic Volume=4\r\nSound Volume=5\r\n";
}

class ReadOnlyGameFolder : public ::testing::TestWithParam<ReadOnlyFolderCase> {};

TEST_P(ReadOnlyGameFolder, StartsFromTheFileBesideTheProgram) {
    const ReadOnlyFolderCase& c = GetParam();
    testing::GameFolder program;
    testing::TempDir user;
    fs::copy_file(QUILLANE_BINARY, program.File("quillane"));
    WriteFile(program.File("game.ini"), c.ini);
    const std::string user_ini = user.File("quillane/game.ini");
    if (!c.user_ini.empty()) {
        fs::create_directories(user.path() / "quillane");
        WriteFile(user_ini, c.user_ini);
    }
    // The user's folder is nobody's too, as a home folder is its owner's.
    for (const auto& e : fs::recursive_directory_iterator(user.path()))
        fs::permissions(e.path(), fs::perms::all);
    fs::permissions(user.path(), fs::perms::all);
    ASSERT_EQ(chmod(program.path().c_str(), 0555), 0);
    const std::string state = user.File("state.json");
    WriteFile(user.File("script.txt"), "1 state " + state + "\n2 quit\n");
    fs::permissions(user.File("script.txt"), fs::perms::all);

    testing::ProcessOptions options;
    options.dir = program.path().string();
    options.err_file = user.File("stderr.txt");
    options.unprivileged = true;
    options.env = {"XDG_DATA_HOME=" + user.path().string()};
    const int pid = testing::StartProcess(
        {program.File("quillane"), "--headless", "--script", user.File("script.txt")}, options);
    EXPECT_EQ(testing::WaitProcess(pid), 0) << ReadFile(options.err_file);
    chmod(program.path().c_str(), 0755);

    const std::string dump = ReadFile(state);
    for (const std::string& s : c.shown) EXPECT_NE(dump.find(s), std::string::npos) << s << "\n" << dump;
    const std::string saved = ReadFile(user_ini);
    for (const std::string& s : c.saved) EXPECT_NE(saved.find(s), std::string::npos) << s << "\n" << saved;
    EXPECT_EQ(ReadFile(program.File("game.ini")), c.ini) << "the file beside the program changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyGameFolder,
    ::testing::Values(
        // The default the build ships: a first run is heard.
        ReadOnlyFolderCase{"TheShippedDefault",
                           ReadFile(QUILLANE_SOURCE_DIR "/content/game.ini"),
                           "",
                           {"\"MusicVolume\": 6", "\"SoundVolume\": 7", "\"Name\": \"Noname\""},
                           {"Music Volume=6\r\nSound Volume=7\r\n", "Name1=Noname\r\nScores1=0\r\n"}},
        // Scores of games played while the folder could be written are shown and kept.
        ReadOnlyFolderCase{
            "EarlierScores",
            NineScores(),
            "",
            {"\"Name\": \"P1\"", "\"Score\": 999", "\"Name\": \"P9\"", "\"MusicVolume\": 4"},
            {"; kept by hand\r\n", "Name1=P1\r\nScores1=999\r\n", "Name9=P9\r\nScores9=991\r\n"}},
        // Once the user's own file exists, it is the one read.
        ReadOnlyFolderCase{"TheUsersOwnFileWins",
                           NineScores(),
                           "[High Scores]\r\nName1=MINE\r\nScores1=5\r\n",
                           {"\"Name\": \"MINE\"", "\"MusicVolume\": 0"},
                           {"Name1=MINE\r\nScores1=5\r\n"}}),
    [](const ::testing::TestParamInfo<ReadOnlyFolderCase>& info) { return std::string(info.param.name); });

// A folder named by --config-dir starts from the file beside the program, as the user's own folder does,
// until it holds a game.ini of its own.
struct ConfigDirCase {
    const char* name;
    bool made;          // the folder exists before the run
    std::string ini;    // its game.ini before the run, or "" for none
    const char* shown;  // in the state dump
    const char* saved;  // in its game.ini afterwards
};

void PrintTo(const ConfigDirCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigDirFolder : public ::testing::TestWithParam<ConfigDirCase> {};

TEST_P(ConfigDirFolder, StartsFromTheShippedDefault) {
    const ConfigDirCase& c = GetParam();
    testing::GameFolder program;
    fs::copy_file(QUILLANE_BINARY, program.File("quillane"));
    WriteFile(program.File("game.ini"), ReadFile(QUILLANE_SOURCE_DIR "/content/game.ini"));
    testing::TempDir user;
    const fs::path config = user.path() / "config";
    if (c.made) fs::create_directory(config);
    if (!c.ini.empty()) WriteFile((config / "game.ini").string(), c.ini);
    const std::string state = user.File("state.json");
    WriteFile(user.File("script.txt"), "1 state " + state + "\n2 quit\n");

    testing::ProcessOptions options;
    options.dir = user.path().string();
    options.err_file = user.File("stderr.txt");
    const int pid = testing::StartProcess({program.File("quillane"), "--headless", "--config-dir",
                                           config.string(), "--script", user.File("script.txt")},
                                          options);
    EXPECT_EQ(testing::WaitProcess(pid), 0) << ReadFile(options.err_file);
    const std::string dump = ReadFile(state);
    EXPECT_NE(dump.find(c.shown), std::string::npos) << dump;
    const std::string saved = ReadFile((config / "game.ini").string());
    EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigDirFolder,
    ::testing::Values(ConfigDirCase{"EmptyFolder", true, "", "\"MusicVolume\": 6",
                                    "Music Volume=6\r\nSound Volume=7\r\n"},
                      ConfigDirCase{"FolderNotYetMade", false, "", "\"SoundVolume\": 7",
                                    "Music Volume=6\r\nSound Volume=7\r\n"},
                      ConfigDirCase{"ItsOwnFileWins", true, "[Settings]\r\nMusic Volume=2\r\n",
                                    "\"MusicVolume\": 2", "Music Volume=2\r\nSound Volume=0\r\n"}),
    [](const ::testing::TestParamInfo<ConfigDirCase>& info) { return std::string(info.param.name); });

TEST(ShippedSettings, TheBuildPutsGameIniBesideTheProgram) {
    EXPECT_TRUE(fs::is_regular_file(QUILLANE_GAME_DIR "/game.ini"));
}

// Whatever stands at the name of the start-up's trial file in --config-dir is left as it was: the game
// starts, does not wait for a reader of a FIFO, and a file a link leads to keeps its bytes.
struct ProbePlaceCase {
    const char* name;
    std::function<void(const fs::path& dir)> arrange;
};

void PrintTo(const ProbePlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ConfigFolderProbe : public ::testing::TestWithParam<ProbePlaceCase> {};

TEST_P(ConfigFolderProbe, LeavesWhatStandsThereAlone) {
    const ProbePlaceCase& c = GetParam();
    testing::GameFolder dir;
    const fs::path config = dir.path() / "config";
    fs::create_directory(config);
    WriteFile(dir.File("precious.sh"), "#!/bin/sh\necho hello\n");
    c.arrange(config);
    testing::ProcessOptions options;
    options.dir = dir.path().string();
    options.err_file = dir.File("stderr.txt");
    const int pid = testing::StartProcess(
        {QUILLANE_BINARY, "--headless", "--frames", "2", "--config-dir", config.string()}, options);
    int status = -1;
    for (int waited = 0; waited < 2000; ++waited) {
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (status == -1) {
        kill(pid, SIGKILL);
        testing::WaitProcess(pid);
        FAIL() << "start-up hung";
    }
    EXPECT_EQ(status, 0) << ReadFile(options.err_file);
    EXPECT_EQ(ReadFile(dir.File("precious.sh")), "#!/bin/sh\necho hello\n");
    EXPECT_TRUE(fs::exists(config / "game.ini"));
    const fs::path probe = config / ".quillane-write-test";
    EXPECT_TRUE(fs::exists(fs::symlink_status(probe))) << "what stood there was removed";
    for (const auto& e : fs::directory_iterator(config))
        EXPECT_TRUE(e.path() == probe || e.path().filename() == "game.ini") << e.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFolderProbe,
    ::testing::Values(ProbePlaceCase{"ALinkToAFile",
                                     [](const fs::path& d) {
                                         fs::create_symlink("../precious.sh", d / ".quillane-write-test");
                                     }},
                      ProbePlaceCase{"AFifo",
                                     [](const fs::path& d) {
                                         ASSERT_EQ(mkfifo((d / ".quillane-write-test").c_str(), 0644), 0);
                                     }},
                      ProbePlaceCase{
                          "AFolder",
                          [](const fs::path& d) { fs::create_directory(d / ".quillane-write-test"); }}),
    [](const ::testing::TestParamInfo<ProbePlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane
