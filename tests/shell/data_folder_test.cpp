// Where the data is found: beside the program, relative to it in an installed prefix (wherever the
// prefix was moved), at the configured folder, and only then in the current folder; and a folder counts
// only when it holds the whole set.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shell/data_folder.h"
#include "support/test_game.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

// Checks the order in which folders are tried for the data and what makes a folder count. The
// first suite works on path strings alone: a set of names stands in for the disk, and the
// predicate given to FindDataFolder looks each candidate up in it. The second builds real folders
// under a scratch root and passes HoldsGameData as the predicate. Both get their candidates from
// DataFolderCandidates, whose arguments start with the current folder although that one is tried
// last.
struct DataCase {
    const char* name;
    const char* program;
    std::set<std::string> holding_data;
    const char* expected;  // "" when nothing holds the data
    friend std::ostream& operator<<(std::ostream& out, const DataCase& c) { return out << c.name; }
};

class DataFolderTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataFolderTest, FirstFolderHoldingDataWins) {
    const DataCase& c = GetParam();
    // The relative path is taken from the program's folder: /opt/games/quillane/bin leads to
    // /opt/games/quillane/share/quillane.
    const auto candidates =
        DataFolderCandidates("/home/p/work", c.program, "../share/quillane", "/usr/share/quillane");
    // The lookup compares whole strings, so a candidate still spelled with ".." would miss its
    // entry in the set.
    const fs::path found =
        FindDataFolder(candidates, [&](const fs::path& f) { return c.holding_data.count(f.string()) > 0; });
    // An empty path is the answer for no folder found, which is what an expected "" turns into.
    EXPECT_EQ(found, fs::path(c.expected));
}

// With the program in /usr/bin, the relative and the configured folder are the same path, so those
// cases can't tell the two apart. MovedPrefix does, by holding both and expecting the relative
// one, and ProgramCopiedElsewhere does, as /home/p/share/quillane is not in its set. The case
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderTest,
    ::testing::Values(
        DataCase{"ProgramFolderBeforeCurrent",
                 "/srv/q/build/game",
                 {"/home/p/work", "/srv/q/build/game"},
                 "/srv/q/build/game"},
        DataCase{"PrefixBeforeCurrent",
                 "/usr/bin",
                 {"/home/p/work", "/usr/share/quillane"},
                 "/usr/share/quillane"},
        DataCase{"CurrentWhenTheProgramHasNone", "/home/p/bin", {"/home/p/work"}, "/home/p/work"},
        DataCase{"BuildFolder", "/srv/q/build/game", {"/srv/q/build/game"}, "/srv/q/build/game"},
        DataCase{"InstalledPrefix", "/usr/bin", {"/usr/share/quillane"}, "/usr/share/quillane"},
        DataCase{"MovedPrefix",
                 "/opt/games/quillane/bin",
                 {"/opt/games/quillane/share/quillane", "/usr/share/quillane"},
                 "/opt/games/quillane/share/quillane"},
        DataCase{"ProgramCopiedElsewhere", "/home/p/bin", {"/usr/share/quillane"}, "/usr/share/quillane"},
        DataCase{"BesideProgramBeforePrefix", "/usr/bin", {"/usr/bin", "/usr/share/quillane"}, "/usr/bin"},
        DataCase{"Nowhere", "/usr/bin", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Real folders: each entry of `layout` is a folder (relative to a scratch root) and what it holds.
enum class Holds { kNothing, kDataOnly, kAllButMusic, kWholeSet };

// The four Holds values follow the argument order of DataFolderCandidates, not the order of the
// search.
struct FolderCase {
    const char* name;
    Holds current, program, prefix, configured;
    const char* expected;  // "current", "program", "prefix", "configured" or "" for none
    friend std::ostream& operator<<(std::ostream& out, const FolderCase& c) { return out << c.name; }
};

// Each level adds to the one before, and the early returns stop at the level asked for. Even
// kNothing leaves an empty folder behind, so those cases test a folder that exists without data,
// not a missing one.
void Fill(const fs::path& folder, Holds holds) {
    fs::create_directories(folder);
    if (holds == Holds::kNothing) return;
    fs::create_directory(folder / "Data");
    if (holds == Holds::kDataOnly) return;
    fs::create_directory(folder / "sounds");
    testing::WriteFile((folder / "fields.dat").string(), "f");
    testing::WriteFile((folder / "game.dat").string(), "g");
    // The music folder is all that separates kWholeSet from kAllButMusic.
    if (holds == Holds::kWholeSet) fs::create_directory(folder / "music");
}

class DataFolderOnDisk : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderOnDisk, OnlyTheWholeSetCounts) {
    const FolderCase& c = GetParam();
    testing::TempDir root;
    // The program sits in prefix/bin so that "../share/quillane" from there lands on the "prefix"
    // entry; move one and the other must follow.
    const std::map<std::string, fs::path> folders = {{"current", root.path() / "home"},
                                                     {"program", root.path() / "prefix/bin"},
                                                     {"prefix", root.path() / "prefix/share/quillane"},
                                                     {"configured", root.path() / "configured"}};
    Fill(folders.at("current"), c.current);
    Fill(folders.at("program"), c.program);
    Fill(folders.at("prefix"), c.prefix);
    Fill(folders.at("configured"), c.configured);
    const fs::path found = FindDataFolder(DataFolderCandidates(folders.at("current"), folders.at("program"),
                                                               "../share/quillane", folders.at("configured")),
                                          HoldsGameData);
    // The first character tells "" from a folder's key; looking "" up with at() would throw.
    EXPECT_EQ(found, *c.expected ? folders.at(c.expected) : fs::path());
}

using H = Holds;
// In PartialProgramFolderIsPassed, for example, the program's folder comes first but lacks music,
// so the search goes on to the prefix, which has the whole set.
INSTANTIATE_TEST_SUITE_P(Layouts, DataFolderOnDisk,
                         ::testing::Values(
                             // A user's own Data folder where the installed game is started from.
                             FolderCase{"CurrentDataFolderLeavesThePrefix", H::kDataOnly, H::kNothing,
                                        H::kWholeSet, H::kWholeSet, "prefix"},
                             FolderCase{"CurrentWholeSetLeavesTheProgramFolder", H::kWholeSet, H::kWholeSet,
                                        H::kNothing, H::kNothing, "program"},
                             FolderCase{"PartialProgramFolderIsPassed", H::kNothing, H::kAllButMusic,
                                        H::kWholeSet, H::kNothing, "prefix"},
                             FolderCase{"ConfiguredAfterThePrefix", H::kNothing, H::kNothing, H::kDataOnly,
                                        H::kWholeSet, "configured"},
                             FolderCase{"CurrentWholeSetWhenNothingElse", H::kWholeSet, H::kDataOnly,
                                        H::kNothing, H::kAllButMusic, "current"},
                             FolderCase{"PartialCurrentIsNotData", H::kAllButMusic, H::kNothing, H::kNothing,
                                        H::kNothing, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane
