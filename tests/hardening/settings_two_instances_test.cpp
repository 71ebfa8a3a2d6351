// Two instances of the game on one game.ini, as two real processes that start from the same file and
// shut down at the same moment: every entry either of them made that belongs among the nine best of all
// is in the file afterwards, once, in order; also when an instance saves twice.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "persistence/settings.h"
#include "support/test_game.h"

namespace quillane {
namespace {

struct Instance {
    std::vector<HighScoreEntry> first, second;  // entered before the first and before a second save
};

// Loads, reports ready, waits for go, enters and saves; returns the child's exit status.
[[noreturn]] void RunInstance(const std::string& path, const Instance& in, int ready, int go) {
    SettingsState s;
    s.SettingsPath = path;
    LoadSettings(s);
    char byte = 'r';
    if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) _exit(3);
    std::string error;
    for (const HighScoreEntry& e : in.first) InsertHighScore(s.HighScores, e);
    if (!SaveSettings(s, error)) _exit(4);
    if (!in.second.empty()) {
        for (const HighScoreEntry& e : in.second) InsertHighScore(s.HighScores, e);
        if (!SaveSettings(s, error)) _exit(5);
    }
    _exit(0);
}

std::string Describe(const HighScoreTable& t) {
    std::string out;
    for (const HighScoreEntry& e : t) out += e.Name + "=" + std::to_string(e.Score) + " ";
    return out;
}

TEST(SettingsTwoInstances, EveryQualifyingEntryOfBothSurvivesOnce) {
    testing::TempDir dir;
    const std::string path = dir.File("game.ini");
    std::mt19937 random(1306);
    constexpr int kPairs = 200;
    int lost_somewhere = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        // Distinct scores, so the nine best of all are one table.
        std::vector<int32_t> scores(40);
        std::iota(scores.begin(), scores.end(), 1);
        std::shuffle(scores.begin(), scores.end(), random);
        size_t next = 0;
        SettingsState start;
        start.SettingsPath = path;
        std::vector<HighScoreEntry> all;
        const size_t filled = random() % 10;  // a file with 0 to 9 scores of earlier games
        for (size_t n = 0; n < filled; ++n) {
            all.push_back({"OLD" + std::to_string(n), scores[next++] * 10});
            InsertHighScore(start.HighScores, all.back());
        }
        std::filesystem::remove(path);
        std::string error;
        ASSERT_TRUE(SaveSettings(start, error)) << error;

        Instance instances[2];
        for (int k = 0; k < 2; ++k) {
            const char who = static_cast<char>('A' + k);
            for (size_t n = 1 + random() % 3; n > 0; --n)
                instances[k].first.push_back({std::string(1, who) + std::to_string(n), scores[next++] * 10});
            if (random() % 3 == 0)
                instances[k].second.push_back({std::string(1, who) + "again", scores[next++] * 10});
            all.insert(all.end(), instances[k].first.begin(), instances[k].first.end());
            all.insert(all.end(), instances[k].second.begin(), instances[k].second.end());
        }

        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int k = 0; k < 2; ++k) {
            children[k] = fork();
            ASSERT_GE(children[k], 0);
            if (children[k] == 0) RunInstance(path, instances[k], ready[1], go[0]);
        }
        char bytes[2] = {'g', 'g'};
        ASSERT_EQ(read(ready[0], bytes, 1) + read(ready[0], bytes + 1, 1), 2);
        ASSERT_EQ(write(go[1], "gg", 2), 2);  // both shut down at once
        for (int k = 0; k < 2; ++k) {
            int status = 0;
            ASSERT_EQ(waitpid(children[k], &status, 0), children[k]);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "instance " << k << " pair " << pair;
        }
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);

        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
        HighScoreTable expected{};
        for (size_t n = 0; n < std::min<size_t>(9, all.size()); ++n) expected[n] = all[n];
        for (size_t n = all.size(); n < 9; ++n) expected[n] = {"Noname", 0};
        SettingsState saved;
        saved.SettingsPath = path;
        LoadSettings(saved);
        lost_somewhere += saved.HighScores != expected;
        EXPECT_EQ(Describe(saved.HighScores), Describe(expected)) << "pair " << pair;
        if (lost_somewhere > 3) break;
    }
    EXPECT_EQ(lost_somewhere, 0) << "of " << kPairs << " pairs";
}

}  // namespace
}  // namespace quillane
