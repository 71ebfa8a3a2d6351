// The shut-down save killed at random moments: game.ini is afterwards always either the old or the new
// complete file, never a mixture, a truncation or nothing, and the next save clears what a kill left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "persistence/settings.h"
#include "platform/quit_signals.h"
#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

SettingsState Table(const std::string& path, const std::string& name, int32_t score, int32_t volume) {
    SettingsState s;
    s.SettingsPath = path;
    for (size_t n = 0; n < s.HighScores.size(); ++n)
        s.HighScores[n] = {name + std::to_string(n), score - static_cast<int32_t>(n)};
    s.MusicVolume = s.SoundVolume = volume;
    s.ControlSetting = score;
    return s;
}

// Saves table as an instance would that read the file just before and then changed every value, so the
// file afterwards holds exactly the table.
bool SaveOver(const SettingsState& table, std::string& error) {
    SettingsState read;
    read.SettingsPath = table.SettingsPath;
    LoadSettings(read);
    SettingsState s = table;
    s.OnDisk = read.OnDisk;
    return SaveSettings(s, error);
}

// Temporary files a save left beside path.
int Temporaries(const std::string& path) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        n += e.path().filename().string().rfind(fs::path(path).filename().string() + ".tmp", 0) == 0;
    return n;
}

bool SameTable(const SettingsState& a, const SettingsState& b) {
    for (size_t n = 0; n < a.HighScores.size(); ++n)
        if (a.HighScores[n].Name != b.HighScores[n].Name || a.HighScores[n].Score != b.HighScores[n].Score)
            return false;
    return a.MusicVolume == b.MusicVolume && a.SoundVolume == b.SoundVolume &&
           a.ControlSetting == b.ControlSetting;
}

TEST(SettingsKill, EveryKillDuringTheSaveLeavesTheOldOrTheNewFile) {
    testing::TempDir dir;
    const std::string path = dir.File("game.ini");
    // Foreign lines the save must carry over whole, so a cut file cannot pass for a complete one.
    testing::WriteFile(path,
                       "; written by hand\r\n[Window]\r\nLeft=10\r\n" + std::string(3000, ';') + "\r\n");
    const SettingsState old_table = Table(path, "OLD", 1000, 2), new_table = Table(path, "NEWER", 99999, 7);
    std::string error;
    ASSERT_TRUE(SaveOver(new_table, error));
    const std::string new_text = testing::ReadFile(path);
    const auto start = std::chrono::steady_clock::now();
    constexpr int kTimed = 20;
    for (int i = 0; i < kTimed; ++i) ASSERT_TRUE(SaveOver(i % 2 ? old_table : new_table, error));
    const auto save_time = (std::chrono::steady_clock::now() - start) / kTimed;
    const std::string old_text = testing::ReadFile(path);
    ASSERT_NE(old_text, new_text);

    // Each child saves the two tables in turn without end; the parent kills it at a random moment a few
    // saves long after its first save.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int64_t> delay(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(save_time).count() + 50);
    constexpr int kKills = 250;
    int old_seen = 0, new_seen = 0, cut_mid_save = 0;
    for (int kill_no = 0; kill_no < kKills; ++kill_no) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            std::string child_error;
            for (int i = 0;; ++i) {
                if (!SaveOver(i % 2 ? old_table : new_table, child_error)) _exit(3);
                if (i == 0 && write(ready[1], "s", 1) != 1) _exit(4);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child's first save failed";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself";

        cut_mid_save += Temporaries(path) > 0;
        const std::string text = testing::ReadFile(path);
        SettingsState loaded;
        loaded.SettingsPath = path;
        LoadSettings(loaded);
        if (text == old_text) {
            ++old_seen;
            ASSERT_TRUE(SameTable(loaded, old_table));
        } else {
            ASSERT_EQ(text, new_text) << "after kill " << kill_no;
            ++new_seen;
            ASSERT_TRUE(SameTable(loaded, new_table));
        }
    }
    EXPECT_GT(old_seen, 0);
    EXPECT_GT(new_seen, 0);
    EXPECT_GT(cut_mid_save, 0) << "no kill came while a new file was being written";
    std::printf("%d kills: old file %d times, new file %d times, %d during a write\n", kKills, old_seen,
                new_seen, cut_mid_save);

    ASSERT_TRUE(SaveOver(old_table, error));
    EXPECT_EQ(testing::ReadFile(path), old_text);
    EXPECT_EQ(Temporaries(path), 0);
}

// The signals that ask a program to end (a closed terminal, Ctrl+\\, Ctrl+C, a kill request) end the
// game as closing its window does: the shut-down runs and game.ini is saved.
struct QuitSignalCase {
    const char* name;
    int sig;
    bool headless;  // else on SDL's dummy drivers
};

void PrintTo(const QuitSignalCase& c, std::ostream* os) {
    *os << c.name;
}

class QuitSignal : public ::testing::TestWithParam<QuitSignalCase> {};

// The game playing in dir from a game.ini with one entry, until a signal ends it; 0 when it did not
// start. err_file names its standard error.
int StartPlaying(const testing::GameFolder& dir, bool headless, std::string& err_file) {
    testing::WriteFile(dir.File("game.ini"), "[High Scores]\r\nName1=ANN\r\nScores1=700\r\n");
    const std::string running = dir.File("running.json");
    testing::WriteFile(dir.File("script.txt"), "1 state " + running + "\n");
    testing::ProcessOptions options;
    options.dir = dir.path().string();
    options.err_file = err_file = dir.File("stderr.txt");
    std::vector<std::string> args = {QUILLANE_BINARY,        "--config-dir", dir.path().string(), "--script",
                                     dir.File("script.txt"), "--frames",     "2000000000"};
    if (headless) {
        args.push_back("--headless");
    } else {
        args.push_back("--window");
        options.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    }
    const int pid = testing::StartProcess(args, options);
    // Frames run once the state of frame 1 is written; the signal comes while the game plays.
    for (int waited = 0; pid > 0 && !fs::exists(running) && waited < 3000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pid > 0 && fs::exists(running) ? pid : 0;
}

TEST_P(QuitSignal, SavesTheScores) {
    const QuitSignalCase& c = GetParam();
    testing::GameFolder dir;
    std::string err;
    const int pid = StartPlaying(dir, c.headless, err);
    ASSERT_GT(pid, 0) << "the game did not start: " << testing::ReadFile(err);
    ASSERT_EQ(kill(pid, c.sig), 0);
    EXPECT_EQ(testing::WaitProcess(pid), 0) << testing::ReadFile(err);
    const std::string saved = testing::ReadFile(dir.File("game.ini"));
    EXPECT_NE(saved.find("Name1=ANN\r\nScores1=700\r\nName2=Noname"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Settings]"), std::string::npos) << "the shut-down did not save: " << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, QuitSignal,
    ::testing::Values(QuitSignalCase{"HangUp", SIGHUP, true}, QuitSignalCase{"Quit", SIGQUIT, true},
                      QuitSignalCase{"Interrupt", SIGINT, true}, QuitSignalCase{"Terminate", SIGTERM, true},
                      QuitSignalCase{"HangUpOnSdl", SIGHUP, false},
                      QuitSignalCase{"QuitOnSdl", SIGQUIT, false},
                      QuitSignalCase{"TerminateOnSdl", SIGTERM, false}),
    [](const ::testing::TestParamInfo<QuitSignalCase>& info) { return std::string(info.param.name); });

// A repeated quit signal while the game shuts down is held back, so the save still runs; the first and
// the second may be of different kinds.
struct RepeatedSignalCase {
    const char* name;
    int first, second;
    int gap_us;  // between the two
};

void PrintTo(const RepeatedSignalCase& c, std::ostream* os) {
    *os << c.name;
}

class RepeatedQuitSignal : public ::testing::TestWithParam<RepeatedSignalCase> {};

TEST_P(RepeatedQuitSignal, TheSecondDoesNotStopTheSave) {
    const RepeatedSignalCase& c = GetParam();
    for (int round = 0; round < 4; ++round) {
        testing::GameFolder dir;
        std::string err;
        const int pid = StartPlaying(dir, true, err);
        ASSERT_GT(pid, 0) << "the game did not start: " << testing::ReadFile(err);
        ASSERT_EQ(kill(pid, c.first), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(c.gap_us));
        kill(pid, c.second);
        EXPECT_EQ(testing::WaitProcess(pid), 0) << "round " << round << testing::ReadFile(err);
        EXPECT_NE(testing::ReadFile(dir.File("game.ini")).find("[Settings]"), std::string::npos)
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, RepeatedQuitSignal,
    ::testing::Values(RepeatedSignalCase{"TwoInterruptsAMillisecondApart", SIGINT, SIGINT, 1000},
                      RepeatedSignalCase{"TwoInterruptsFiveMillisecondsApart", SIGINT, SIGINT, 5000},
                      RepeatedSignalCase{"TwoTerminationsAMillisecondApart", SIGTERM, SIGTERM, 1000},
                      RepeatedSignalCase{"AnInterruptThenATermination", SIGINT, SIGTERM, 1000}),
    [](const ::testing::TestParamInfo<RepeatedSignalCase>& info) { return std::string(info.param.name); });

// Signals raised at a process of their own: how many it takes, and how close together, to end it at once.
TEST(QuitSignals, OnlyAThirdWithinASecondEndsTheProcess) {
    struct Case {
        const char* name;
        std::vector<int> gaps_ms;  // before each signal after the first
        bool ended;
    };
    const Case cases[] = {
        {"one", {}, false},
        {"two at once", {0}, false},
        {"three seconds apart", {1100, 1100}, false},
        {"three at once", {0, 0}, true},
        {"the third soon after the second", {1100, 0}, true},
    };
    for (const Case& c : cases) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::CatchQuitSignals();
            raise(SIGINT);
            for (int gap : c.gaps_ms) {
                std::this_thread::sleep_for(std::chrono::milliseconds(gap));
                raise(SIGINT);
            }
            _exit(platform::QuitSignalArrived() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (c.ended) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << c.name;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        }
    }
}

}  // namespace
}  // namespace quillane
