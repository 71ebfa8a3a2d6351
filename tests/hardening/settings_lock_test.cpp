// Whatever stands at game.ini.lock, instances that shut down together keep every one of their entries:
// the saves keep out of each other's way by a lock nothing planted beside game.ini can take from them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/settings.h"
#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

// Holds an exclusive lock on the file or folder at path in a child process until destroyed.
class LockHolder {
  public:
    explicit LockHolder(const std::string& path) {
        int locked[2];
        if (pipe(locked) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(locked[1], "l", 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        char byte = 0;
        close(locked[1]);
        held_ = read(locked[0], &byte, 1) == 1;
        close(locked[0]);
    }
    ~LockHolder() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool held() const { return held_; }

  private:
    pid_t pid_ = -1;
    bool held_ = false;
};

struct LockCase {
    const char* name;
    std::function<void(const testing::TempDir&)> arrange;  // what is put at game.ini.lock
    bool unprivileged;                                     // the instances run as user nobody
    bool hold_lock_file;                                   // another process holds game.ini.lock
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsLockPlaces : public ::testing::TestWithParam<LockCase> {};

// Loads, reports ready, waits for go, enters one entry and saves; exits with 0 when the save succeeded.
[[noreturn]] void RunInstance(const std::string& path, const HighScoreEntry& entry, bool unprivileged,
                              int ready, int go) {
    const auto body = [&] {
        SettingsState s;
        s.SettingsPath = path;
        LoadSettings(s);
        char byte = 'r';
        if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) return 3;
        InsertHighScore(s.HighScores, entry);
        std::string message;
        return SaveSettings(s, message) ? 0 : 4;
    };
    _exit(unprivileged ? testing::RunUnprivileged(body) : body());
}

TEST_P(SettingsLockPlaces, InstancesEndingTogetherLoseNoEntry) {
    const LockCase& c = GetParam();
    testing::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);  // user nobody saves here too
    const std::string path = dir.File("game.ini");
    c.arrange(dir);
    std::optional<LockHolder> holder;
    if (c.hold_lock_file) {
        holder.emplace(path + ".lock");
        ASSERT_TRUE(holder->held());
    }
    constexpr int kInstances = 9, kRounds = 3;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        fs::remove(path);
        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> children;
        for (int k = 0; k < kInstances; ++k) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                RunInstance(path, {"P" + std::to_string(k), 100 + k}, c.unprivileged, ready[1], go[0]);
            children.push_back(child);
        }
        for (int k = 0; k < kInstances; ++k) {
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1);
        }
        const std::string go_bytes(kInstances, 'g');
        ASSERT_EQ(write(go[1], go_bytes.data(), go_bytes.size()), kInstances);  // all shut down at once
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
        SettingsState saved;
        saved.SettingsPath = path;
        LoadSettings(saved);
        for (int k = 0; k < kInstances; ++k)
            lost += saved.HighScores[kInstances - 1 - k] != HighScoreEntry{"P" + std::to_string(k), 100 + k};
    }
    EXPECT_EQ(lost, 0) << "of " << kInstances * kRounds << " entries";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLockPlaces,
    ::testing::Values(
        LockCase{"ALinkToAFile",
                 [](const testing::TempDir& d) {
                     testing::WriteFile(d.File("notes.txt"), "mine");
                     fs::create_symlink("notes.txt", d.File("game.ini.lock"));
                 },
                 false, false},
        LockCase{"ADanglingLink",
                 [](const testing::TempDir& d) { fs::create_symlink("nowhere", d.File("game.ini.lock")); },
                 false, false},
        LockCase{"AFolder", [](const testing::TempDir& d) { fs::create_directory(d.File("game.ini.lock")); },
                 false, false},
        // What a run as another user (root, by sudo) leaves behind.
        LockCase{"AFileTheyMayNotWrite",
                 [](const testing::TempDir& d) {
                     testing::WriteFile(d.File("game.ini.lock"), "");
                     fs::permissions(d.File("game.ini.lock"), fs::perms(0444));
                 },
                 true, false},
        LockCase{"HeldByAnotherProcess",
                 [](const testing::TempDir& d) { testing::WriteFile(d.File("game.ini.lock"), ""); }, false,
                 true}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// When no lock can be had, the save still merges into the file as it is now and says it ran without one.
TEST(SettingsLock, WithoutALockTheSaveMergesAndSaysSo) {
    testing::TempDir dir;
    const std::string path = dir.File("game.ini");
    SettingsState s;
    s.SettingsPath = path;
    LoadSettings(s);
    // Another instance saved meanwhile.
    testing::WriteFile(path, "[High Scores]\r\nName1=OTHER\r\nScores1=500\r\n");
    LockHolder holder(dir.path().string());
    ASSERT_TRUE(holder.held());
    InsertHighScore(s.HighScores, {"MINE", 700});
    std::string message;
    EXPECT_TRUE(SaveSettings(s, message)) << message;
    EXPECT_EQ(message, path + " could not be locked: saved without a lock");
    SettingsState back;
    back.SettingsPath = path;
    LoadSettings(back);
    EXPECT_EQ(back.HighScores[0], (HighScoreEntry{"MINE", 700}));
    EXPECT_EQ(back.HighScores[1], (HighScoreEntry{"OTHER", 500}));
}

}  // namespace
}  // namespace quillane
