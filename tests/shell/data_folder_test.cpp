// Where the data is found: the current folder, beside the program, relative to it in an installed
// prefix (wherever the prefix was moved), or at the configured folder, in that order.
#include <gtest/gtest.h>

#include <set>

#include "shell/data_folder.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;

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
    const auto candidates =
        DataFolderCandidates("/home/p/work", c.program, "../share/quillane", "/usr/share/quillane");
    const fs::path found =
        FindDataFolder(candidates, [&](const fs::path& f) { return c.holding_data.count(f.string()) > 0; });
    EXPECT_EQ(found, fs::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderTest,
    ::testing::Values(
        DataCase{
            "CurrentFolderFirst", "/srv/q/build/game", {"/home/p/work", "/srv/q/build/game"}, "/home/p/work"},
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

}  // namespace
}  // namespace quillane
