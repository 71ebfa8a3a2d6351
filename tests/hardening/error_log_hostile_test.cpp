// What stands at Debug.txt when start-up fails: a FIFO must not hang the failing start-up, and a link
// must not carry the line into another file. Whatever happens to the log, the line reaches stderr.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "shell/run.h"
#include "support/test_game.h"

namespace quillane::testing {
namespace {

namespace fs = std::filesystem;

const std::string kLine = "InitDD: DirectDraw does not support the requested mode.";
const std::string kOther = "someone else's file\n";

struct ErrorLogCase {
    const char* name;
    void (*place)();               // puts something at Debug.txt (in the current folder)
    bool written;                  // Debug.txt ends up a plain file holding the line
    const char* kept;              // a file that must still hold kOther afterwards, or null
    const char* absent = nullptr;  // a file that must not have been created, or null
};

void PrintTo(const ErrorLogCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileErrorLog : public ::testing::TestWithParam<ErrorLogCase> {};

TEST_P(HostileErrorLog, FailedStartUpEndsPromptlyAndWritesOnlyItsOwnFile) {
    const ErrorLogCase& c = GetParam();
    GameFolder dir;
    ScopedCurrentDir cd(dir.path());
    c.place();
    TestGame t;
    t.game.SettingsPath = dir.File("game.ini");
    t.display.open_result = static_cast<int32_t>(0x88760078);
    ::testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunGame(t.game, nullptr), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(kLine + "\n"), std::string::npos) << err;
    if (c.written) {
        EXPECT_FALSE(fs::is_symlink("Debug.txt"));
        EXPECT_EQ(ReadFile("Debug.txt"), kLine + "\r\n");
    } else {
        EXPECT_NE(err.find("cannot write Debug.txt"), std::string::npos) << err;
    }
    if (c.kept) {
        EXPECT_EQ(ReadFile(c.kept), kOther);
    }
    if (c.absent) {
        EXPECT_FALSE(fs::exists(c.absent));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileErrorLog,
    ::testing::Values(ErrorLogCase{"Missing", [] {}, true, nullptr},
                      ErrorLogCase{"EarlierLogIsReplaced",
                                   [] { WriteFile("Debug.txt", "an older, longer line\r\n"); }, true,
                                   nullptr},
                      ErrorLogCase{"FifoWithoutAReaderDoesNotHang",
                                   [] { ASSERT_EQ(mkfifo("Debug.txt", 0644), 0); }, false, nullptr},
                      ErrorLogCase{"SymlinkTargetIsNotOverwritten",
                                   [] {
                                       WriteFile("target.txt", kOther);
                                       fs::create_symlink("target.txt", "Debug.txt");
                                   },
                                   false, "target.txt"},
                      ErrorLogCase{"DanglingSymlinkCreatesNothing",
                                   [] { fs::create_symlink("elsewhere.txt", "Debug.txt"); }, false, nullptr,
                                   "elsewhere.txt"},
                      ErrorLogCase{"HardLinkedFileIsNotOverwritten",
                                   [] {
                                       WriteFile("target.txt", kOther);
                                       fs::create_hard_link("target.txt", "Debug.txt");
                                   },
                                   false, "target.txt"},
                      ErrorLogCase{"Folder", [] { fs::create_directory("Debug.txt"); }, false, nullptr}),
    [](const ::testing::TestParamInfo<ErrorLogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillane::testing
