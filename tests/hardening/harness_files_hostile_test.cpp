// Hostile harness scripts and demo files: each is either read whole or refused with the number of its
// first bad line; nothing in them reaches past the key table or hides behind a NUL byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "shell/harness.h"
#include "shell/replay.h"
#include "support/test_game.h"

namespace quillane {
namespace {

// '@' stands for a NUL byte.
std::string Nul(std::string s) {
    for (char& c : s)
        if (c == '@') c = '\0';
    return s;
}

struct TextCase {
    const char* name;
    std::string text;
    std::string error;  // empty when the file is read
    size_t entries;     // script commands or replay frames read
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

std::string ManyTaps(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::to_string(i) + " tap Space\n";
    return s;
}

class HostileScripts : public ::testing::TestWithParam<TextCase> {};

TEST_P(HostileScripts, ReadWholeOrRefusedByLine) {
    const TextCase& c = GetParam();
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_EQ(ParseScript(c.text, commands, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(commands.size(), c.entries);
        for (const ScriptCommand& cmd : commands) EXPECT_TRUE(cmd.key >= 0 && cmd.key <= 255);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileScripts,
    ::testing::Values(
        TextCase{"Empty", "", "", 0}, TextCase{"NoLineEndAtTheEnd", "0 tap A\n1 quit", "", 2},
        TextCase{"CarriageReturnLineEnds", "0 tap A\r\n1 quit\r\n", "", 2},
        TextCase{"CarriageReturnsOnly", "0 tap A\r1 quit\r", "line 1: unknown key \"A\r1 quit\"", 0},
        TextCase{"NulHidingTextAfterAKey", Nul("0 tap #5@ junk\n"), "line 1: holds a NUL byte", 0},
        TextCase{"NulInACommentIsAComment", Nul("# @\n0 quit\n"), "", 1},
        TextCase{"KeyCodePastTheTable", "3 down #256\n", "line 1: unknown key \"#256\"", 0},
        TextCase{"NegativeKeyCode", "3 down #-1\n", "line 1: unknown key \"#-1\"", 0},
        TextCase{"HugeKeyCode", "3 down #99999999999999999999\n",
                 "line 1: unknown key \"#99999999999999999999\"", 0},
        TextCase{"LargestFrame", "999999999 quit\n", "", 1},
        TextCase{"TenDigitFrame", "1000000000 quit\n",
                 "line 1: expected a frame number, found \"1000000000\"", 0},
        TextCase{"VeryLongTypedText", "0 type " + std::string(1 << 20, 'Q') + "\n", "", 1},
        TextCase{"ControlCharactersAreTyped", "0 type \x01\x1b\x7f\xff\n", "", 1},
        TextCase{"TenThousandLines", ManyTaps(10000), "", 10000}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

class HostileReplays : public ::testing::TestWithParam<TextCase> {};

TEST_P(HostileReplays, ReadWholeOrRefusedByLine) {
    const TextCase& c = GetParam();
    Replay replay;
    std::string error;
    EXPECT_EQ(ParseReplay(c.text, replay, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(replay.entries.size(), c.entries);
    }
}

const std::string kHead = "quillane-replay 1\n";

std::string ManyCodes(int n) {
    std::string s = "0 keys ";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i % 256);
    return s + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileReplays,
    ::testing::Values(
        TextCase{"Empty", "", "empty replay", 0}, TextCase{"OnlyBlankLines", "\n\r\n\n", "empty replay", 0},
        TextCase{"HeaderOnly", kHead, "", 0},
        TextCase{"NextVersion", "quillane-replay 2\n", "line 1: not a quillane replay", 0},
        TextCase{"CarriageReturnLineEnds", "quillane-replay 1\r\nseed 3\r\n0 keys 1\r\nend 4\r\n", "", 1},
        TextCase{"NulHidingTextAfterASeed", kHead + Nul("seed 5@junk\n"), "line 2: holds a NUL byte", 0},
        TextCase{"NulInAKeyList", kHead + Nul("0 keys 1,2@,3\n"), "line 2: holds a NUL byte", 0},
        TextCase{"SeedPastUint32", kHead + "seed 4294967296\n", "line 2: bad seed", 0},
        TextCase{"NegativeSeed", kHead + "seed -1\n", "line 2: bad seed", 0},
        TextCase{"FramePastTheLast", kHead + "2000000001 lost\n", "line 2: expected a frame number", 0},
        TextCase{"NegativeFrame", kHead + "-1 lost\n", "line 2: expected a frame number", 0},
        TextCase{"KeyCodePastTheTable", kHead + "0 keys 3,256\n", "line 2: bad key code", 0},
        TextCase{"EmptyKeyCode", kHead + "0 keys 3,,4\n", "line 2: bad key code", 0},
        TextCase{"JoystickPastItsRange", kHead + "0 joy 0 -1001 0\n", "line 2: bad joystick state", 0},
        TextCase{"CharacterPastAByte", kHead + "0 char 256\n", "line 2: bad character", 0},
        TextCase{"ThirteenDigitEnd", kHead + "end 1000000000000\n", "line 2: bad end", 0},
        TextCase{"VeryLongKeyList", kHead + ManyCodes(100000), "", 1}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// What stands at the file's name: a FIFO would block a plain read, and a file past the size cap is
// dropped as soon as the cap is passed.
TEST(HostileHarnessFiles, FifosAndOversizedFilesAreRefused) {
    testing::TempDir dir;
    const std::string fifo = dir.File("fifo.txt"), big = dir.File("big.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    testing::WriteFile(big, "0 quit\n");
    std::filesystem::resize_file(big, kMaxHarnessFile + 1);
    for (const std::string& path : {fifo, big}) {
        std::vector<ScriptCommand> commands;
        Replay replay;
        std::string error;
        EXPECT_FALSE(LoadScript(path, commands, error));
        EXPECT_EQ(error, "cannot read " + path + " (missing, unreadable or larger than 64 MiB)");
        EXPECT_FALSE(LoadReplay(path, replay, error));
        EXPECT_EQ(error, "cannot read " + path + " (missing, unreadable or larger than 64 MiB)");
    }
}

}  // namespace
}  // namespace quillane
