// Hostile harness scripts and demo files: each is either read whole or refused with the number of its
// first bad line; nothing in them reaches past the key table or hides behind a NUL byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "input/input.h"
#include "input/key_codes.h"
#include "shell/harness.h"
#include "shell/replay.h"
#include "support/test_game.h"

namespace quillane {
namespace {

// '@' stands for a NUL byte.
std::string Nul(std::string s) {
    // The swap is made in the finished string, so its length still covers what follows the NUL; a
    // literal with a real NUL would be cut there.
    for (char& c : s)
        if (c == '@') c = '\0';
    return s;
}

// Shared by the script and the replay suite. entries is compared just when error is empty.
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
    // Gives "0 tap Space", "1 tap Space" and so on, one command a frame in rising order.
    for (int i = 0; i < n; ++i) s += std::to_string(i) + " tap Space\n";
    return s;
}

class HostileScripts : public ::testing::TestWithParam<TextCase> {};

TEST_P(HostileScripts, ReadWholeOrRefusedByLine) {
    const TextCase& c = GetParam();
    std::vector<ScriptCommand> commands;
    std::string error;
    // The return value and the message have to agree: true with an empty error, false with exactly
    // the expected line.
    EXPECT_EQ(ParseScript(c.text, commands, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(commands.size(), c.entries);
        // The key becomes an index into the key table, so it must lie in 0 to 255 even for
        // commands that name no key, such as quit.
        for (const ScriptCommand& cmd : commands) EXPECT_TRUE(cmd.key >= 0 && cmd.key <= 255);
    }
}

// Several cases sit right at a limit: nine digits are accepted as a frame number and ten are not,
// and key code 256 is one past the table. A carriage return by itself ends no line, so in
// CarriageReturnsOnly the text after the first "A" becomes part of the key name. A NUL is refused
// in a command but ignored in a comment.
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
        // Counts recorded frames, not lines: the header, seed, data and end lines add no entry.
        EXPECT_EQ(replay.entries.size(), c.entries);
    }
}

const std::string kHead = "quillane-replay 1\n";

std::string ManyCodes(int n) {
    std::string s = "0 keys ";
    // The codes wrap at 256, so each is valid and the case tests the length of the list alone:
    // 100000 codes on one line that still make a single entry.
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
        TextCase{"DataFingerprint", kHead + "data 0123456789abcdef\n0 lost\n", "", 1},
        TextCase{"ShortDataFingerprint", kHead + "data 0123456789abcde\n", "line 2: bad data fingerprint", 0},
        TextCase{"DataFingerprintInCapitals", kHead + "data 0123456789ABCDEF\n",
                 "line 2: bad data fingerprint", 0},
        TextCase{"VeryLongKeyList", kHead + ManyCodes(100000), "", 1},
        TextCase{"FrameNumberCutShort", kHead + "seed 7\n0 keys -\n600 keys 208\n60 keys 208\n",
                 "line 5: frame 60 after frame 600", 0},
        TextCase{"FrameGoingBackByOne", kHead + "4 char 65\n4 keys 30\n3 lost\n",
                 "line 4: frame 3 after frame 4", 0},
        TextCase{"FrameGoingBackPastOtherLines", kHead + "9 lost\nseed 1\n\nwarp 2\n8 lost\n",
                 "line 6: frame 8 after frame 9", 0},
        TextCase{"EntriesOfOneFrameKeepTheirOrder", kHead + "0 keys 1\n5 keys 2\n5 char 66\n5 keys 3\n", "",
                 4}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// What stands at the file's name: a FIFO would block a plain read, and a file past the size cap is
// dropped as soon as the cap is passed.
TEST(HostileHarnessFiles, FifosAndOversizedFilesAreRefused) {
    testing::TempDir dir;
    const std::string fifo = dir.File("fifo.txt"), big = dir.File("big.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    testing::WriteFile(big, "0 quit\n");
    // Grows the file to one byte past the cap by adding zeros. Its first line is a valid command,
    // so the refusal must come from the size.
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

// A million commands on a million frames: a frame takes only its own commands, so the whole script plays
// in moments. (Scanning every command every frame took 13 ms a frame here, hours for the script.)
TEST(HarnessAtScale, MillionLineScriptPlaysInOrderAtAFlatCostPerFrame) {
    constexpr int32_t kFrames = 1000000;
    std::string text;
    for (int32_t i = 0; i < kFrames; ++i) {
        // Left goes down on even frames and up on odd ones, so a command played a frame early or
        // late shows at once.
        text += std::to_string(i) + (i % 2 ? " up Left\n" : " down Left\n");
        if (i % 1000 == 0) text += std::to_string(i) + " tap Space\n";
    }
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseScript(text, commands, error)) << error;
    testing::TestGame t;
    // The director takes over the command list but keeps pointers to the input and events of t, so
    // t must outlive it.
    ScriptDirector director(std::move(commands), &t.input, &t.events);
    const auto start = std::chrono::steady_clock::now();
    for (int32_t frame = 0; frame < kFrames; ++frame) {
        // No game loop runs here, so the test moves the counter itself: BeforeFrame sees the
        // frame's own number, AfterFrame the next one, as after a played frame.
        t.game.FrameCounter = frame;
        director.BeforeFrame(t.game);
        // Space must be down on frames 0, 1000, 2000 and so on and up again one frame later, which
        // shows that a tap lasts a single frame.
        if (t.input.keys[DIK_LEFT] != (frame % 2 ? 0 : 0x80) ||
            t.input.keys[DIK_SPACE] != (frame % 1000 ? 0 : 0x80)) {
            // Ends the test at the first wrong frame instead of reporting up to a million of them.
            FAIL() << "wrong keys at frame " << frame;
        }
        t.game.FrameCounter = frame + 1;
        ASSERT_TRUE(director.AfterFrame(t.game));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// The real binary (or the copy a test placed with its own data) on whole harness files, with a time
// limit so a regression cannot hang the suite.
int RunLimited(const testing::TempDir& dir, const std::string& args, std::string* err = nullptr,
               const std::string& program = QUILLANE_BINARY) {
    const std::string err_file = dir.File("stderr.txt");
    const std::string cmd = "cd " + dir.path().string() +
                            " && ASAN_OPTIONS=${ASAN_OPTIONS:-}:quarantine_size_mb=16 " +
                            "timeout -s KILL 120 " + program + " --config-dir " + dir.path().string() + " " +
                            args + " >/dev/null 2>" + err_file;
    const int rc = std::system(cmd.c_str());
    if (err) *err = testing::ReadFile(err_file);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The largest resident size of any program this test has run so far, in bytes.
size_t PeakChildMemory() {
    // Counts just those children that have been waited for, so it is read after RunLimited has
    // returned. It is a maximum and not a sum, and Linux gives it in KiB.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<size_t>(usage.ru_maxrss) * 1024;
}

// The file is head, then line_pattern filled in with 0, 1, 2 and so on up to the size limit, then
// tail. The pattern must take exactly one int.
struct LargeFileCase {
    const char* name;
    const char* option;        // --script or --replay
    const char* head;          // written first
    const char* line_pattern;  // %d: the line's frame number
    const char* tail;
};

void PrintTo(const LargeFileCase& c, std::ostream* os) {
    *os << c.name;
}

class LargeHarnessFiles : public ::testing::TestWithParam<LargeFileCase> {};

// A file just under the size cap costs memory in proportion to it: a few times its size, not a
// std::map entry of a whole key snapshot per line (2 GB for this replay) or a copy per pass.
TEST_P(LargeHarnessFiles, PlayWithinAFewTimesTheirSize) {
    const LargeFileCase& c = GetParam();
    testing::GameFolder dir;
    const std::string path = dir.File("big.txt");
    {
        // The inner block closes the stream, so the whole file is on disk before the program opens
        // it.
        std::ofstream out(path, std::ios::binary);
        out << c.head;
        size_t size = std::strlen(c.head);
        char line[64];
        // Stops 64 bytes short of the cap. The last line and the tail fit into that space, so the
        // file stays just below the size at which it would be refused.
        for (int i = 0; size + 64 < kMaxHarnessFile; ++i) {
            // snprintf returns the length the line needs, which equals what is in the buffer as
            // long as a filled-in pattern stays below 64 characters.
            const int n = std::snprintf(line, sizeof line, c.line_pattern, i);
            out.write(line, n);
            size += static_cast<size_t>(n);
        }
        out << c.tail;
    }
    std::string err;
    // Plays 200 frames of a file with millions of lines, so the peak comes mostly from reading and
    // holding the file.
    EXPECT_EQ(RunLimited(dir, std::string("--headless --frames 200 ") + c.option + " " + path, &err), 0)
        << err;
    // Five times the 64 MiB cap is 320 MiB.
    EXPECT_LT(PeakChildMemory(), 5 * kMaxHarnessFile);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeHarnessFiles,
    ::testing::Values(LargeFileCase{"ScriptOfTaps", "--script", "", "%d tap Space\n", ""},
                      LargeFileCase{"ReplayOfLostReads", "--replay", "quillane-replay 1\nseed 1\nwarp 0\n",
                                    "%d lost\n", "end 200\n"}),
    [](const ::testing::TestParamInfo<LargeFileCase>& info) { return std::string(info.param.name); });

// A recording without an end line (cut short) plays to the last frame it names, then ends, even when
// its input never reaches Exit.
TEST(HostileRecordings, ReplayWithoutAnEndStopsAfterItsLastFrame) {
    testing::GameFolder dir;
    testing::WriteFile(dir.File("r.txt"),
                       "quillane-replay 1\nseed 4\nwarp 1\n0 keys -\n30 keys 205\n40 keys -\n");
    // The script asks for the state on the recording's last frame, 40, and on the one after it.
    testing::WriteFile(dir.File("p.txt"),
                       "40 state " + dir.File("last.json") + "\n41 state " + dir.File("after.json") + "\n");
    std::string err;
    ASSERT_EQ(
        RunLimited(dir, "--headless --replay " + dir.File("r.txt") + " --script " + dir.File("p.txt"), &err),
        0)
        << err;
    // The state is written once frame 40 has been played, when the counter already stands at 41.
    // The second file must be missing, because the run ends before frame 41.
    EXPECT_EQ(testing::StateNumber(testing::ReadFile(dir.File("last.json")), "FrameCounter"), 41);
    EXPECT_FALSE(std::filesystem::exists(dir.File("after.json")));
}

// game.dat with the first monster start of level 1 moved by 8 pixels.
void MoveFirstMonster(const testing::TempDir& dir) {
    const std::filesystem::path game_dat = dir.path() / "game.dat";
    std::string text = testing::ReadFile(game_dat.string());
    // Removed before it is written again, so that if the name is a link, a new file takes its
    // place and the link's target keeps its content.
    std::filesystem::remove(game_dat);
    // The inner find gives the end of the first line, the outer one the end of the second; adding
    // 2 steps over CR LF to the start of the third.
    const size_t line = text.find("\r\n", text.find("\r\n") + 2) + 2;  // past the title and the field line
    const size_t x = text.find(' ', line) + 1;
    const size_t x_end = text.find(' ', x);
    // Replaces the second number of that line: "1 100 50" would become "1 108 50". The rest of the
    // file stays as it was.
    text.replace(x, x_end - x, std::to_string(std::stoi(text.substr(x, x_end - x)) + 8));
    testing::WriteFile(game_dat.string(), text);
}

struct DataCase {
    const char* name;
    bool move_monster;
    bool strip_fingerprint;  // as a recording made before fingerprints
    int status;
    const char* message;  // on stderr
};

void PrintTo(const DataCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplayAgainstData : public ::testing::TestWithParam<DataCase> {};

TEST_P(ReplayAgainstData, PlaysOnlyAgainstItsOwnData) {
    const DataCase& c = GetParam();
    testing::GameFolder dir;
    // The level files changed below are the program's own data only beside a program of its own.
    const std::string program = dir.PlaceProgram();
    testing::WriteFile(dir.File("s.txt"),
                       "0 down Right\n50 up Right\n59 state " + dir.File("rec.json") + "\n");
    ASSERT_EQ(RunLimited(dir,
                         "--headless --warp 1 --seed 7 --frames 60 --script " + dir.File("s.txt") +
                             " --record " + dir.File("r.txt"),
                         nullptr, program),
              0);
    std::string recording = testing::ReadFile(dir.File("r.txt"));
    ASSERT_NE(recording.find("\ndata "), std::string::npos) << recording;
    if (c.strip_fingerprint) {
        const size_t at = recording.find("\ndata ");
        recording.erase(at + 1, recording.find('\n', at + 1) - at);
        testing::WriteFile(dir.File("r.txt"), recording);
    }
    if (c.move_monster) MoveFirstMonster(dir);
    std::filesystem::remove(dir.File("game.ini"));
    testing::WriteFile(dir.File("p.txt"), "59 state " + dir.File("play.json") + "\n");
    std::string err;
    EXPECT_EQ(RunLimited(dir, "--headless --replay " + dir.File("r.txt") + " --script " + dir.File("p.txt"),
                         &err, program),
              c.status);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    if (c.status == 0) {
        EXPECT_EQ(testing::ReadFile(dir.File("play.json")), testing::ReadFile(dir.File("rec.json")));
    } else {
        EXPECT_FALSE(std::filesystem::exists(dir.File("play.json"))) << "refused before the first frame";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayAgainstData,
    ::testing::Values(DataCase{"MonsterMovedIsRefused", true, false, 2, "recorded with other data files"},
                      DataCase{"OlderRecordingPlaysWithAWarning", false, true, 0,
                               "warning: recorded without a data fingerprint"},
                      DataCase{"SameDataPlaysQuietly", false, false, 0, ""}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

// A recording killed mid-run holds whole lines up to its last complete frame, and plays.
TEST(HostileRecordings, KilledRecordingReadsToTheKill) {
    testing::GameFolder dir;
    std::string script;
    // A tap on every third frame keeps changing the keys, so the recording goes on growing until
    // the kill.
    for (int i = 0; i < 200000; i += 3) script += std::to_string(i) + " tap Space\n";
    testing::WriteFile(dir.File("s.txt"), script);
    const std::string record = dir.File("r.txt");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child becomes the game through execl. _exit is reached when that fails, and it skips the
    // exit handlers and stream buffers the child has inherited from the test program.
    if (pid == 0) {
        std::filesystem::current_path(dir.path());
        execl(QUILLANE_BINARY, QUILLANE_BINARY, "--headless", "--seed", "3", "--config-dir",
              dir.path().c_str(), "--script", dir.File("s.txt").c_str(), "--record", record.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Killed once a good part is written, mid-run and without warning.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto written = [&] {
        std::error_code ec;
        const auto size = std::filesystem::file_size(record, ec);
        // Until the game has created the file, file_size reports an error; that counts as size 0,
        // so the loop keeps waiting.
        return ec ? 0 : size;
    };
    while (written() < 20000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // SIGKILL cannot be caught, so the game gets no chance to write an end line or flush its
    // buffers.
    kill(pid, SIGKILL);
    int status = 0;
    // Collects the child, so that no zombie is left, and fetches the status that tells a kill from
    // a normal exit.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
    const std::string text = testing::ReadFile(record);
    // Also fails when the 60 seconds ran out before enough had been written.
    ASSERT_GE(text.size(), 20000u);
    EXPECT_EQ(text.back(), '\n');
    Replay replay;
    std::string error;
    ASSERT_TRUE(ParseReplay(text, replay, error)) << error;
    // -1 means that the recording has no end line.
    EXPECT_EQ(replay.end, -1);
    EXPECT_GT(replay.LastFrame(), 1000);
    EXPECT_FALSE(replay.fingerprint.empty());
    EXPECT_EQ(RunLimited(dir, "--headless --replay " + record), 0);
}

}  // namespace
}  // namespace quillane
