// The real binary, headless: scripts, state dumps, recordings replayed, and the command line's errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "frontend/menu.h"
#include "support/test_game.h"

namespace quillane {
namespace {

using testing::GameFolder;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The result is compared with the program's exit status, 0 or 2. Tests pass err only when they
// also check the message.
int RunQuillane(const std::string& args, const TempDir& dir, std::string* err = nullptr) {
    return testing::RunGameBinary(args, dir, err);
}

TEST(HeadlessRun, ScriptDrivesKeysAndDumpsState) {
    GameFolder dir;
    // Left goes down at frame 0 and is never released, while Up is tapped at frame 3. The two
    // dumps therefore catch the tap while it is held and after it has ended.
    WriteFile(dir.File("s.txt"), "0 down Left\n3 tap Up\n3 state " + dir.File("a.json") + "\n" + "9 state " +
                                     dir.File("b.json") + "\n9 screenshot " + dir.File("b.png") +
                                     "\n9 quit\n");
    ASSERT_EQ(RunQuillane("--headless --seed 5 --script " + dir.File("s.txt"), dir), 0);
    const std::string a = ReadFile(dir.File("a.json"));
    // The dump is taken after the frame's update, and frames count from 0, so the one at frame 3
    // reads 4.
    EXPECT_NE(a.find("\"FrameCounter\": 4"), std::string::npos) << a;
    EXPECT_NE(a.find("\"GameMode\": 0"), std::string::npos);
    EXPECT_NE(a.find("\"MenuScreen\": 0"), std::string::npos);
    // The tapped key is still down in the dump of its own frame. The list is in rising order, so
    // Up (200) precedes Left (203) although Left was pressed first.
    EXPECT_NE(a.find("\"KeyState\": [\n    200,\n    203\n  ]"), std::string::npos) << a;
    EXPECT_NE(a.find("\"IntroShowing\": false"), std::string::npos) << "the held Left leaves the intro";
    // The shipped second pack brings the pack choice beside the fixed items.
    EXPECT_NE(a.find("\"MenuItem\": " + std::to_string(kMainMenuItemCount + 1)), std::string::npos)
        << "Up from the first item wraps to Exit";
    const std::string b = ReadFile(dir.File("b.json"));
    EXPECT_NE(b.find("\"KeyState\": [\n    203\n  ]"), std::string::npos) << b;
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(ReadFile(dir.File("b.png")).substr(1, 3), "PNG");
    EXPECT_TRUE(std::filesystem::exists(dir.File("game.ini")));
}

// Three frames are numbered 0 to 2, so the dump at frame 2 falls in the last one and must still be
// written.
TEST(HeadlessRun, FramesLimitEndsTheRun) {
    GameFolder dir;
    WriteFile(dir.File("s.txt"), "2 state " + dir.File("a.json") + "\n");
    ASSERT_EQ(RunQuillane("--headless --frames 3 --script " + dir.File("s.txt"), dir), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("a.json")));
}

TEST(HeadlessRun, ReplayReproducesTheRecordedRun) {
    GameFolder dir;
    WriteFile(dir.File("s.txt"), "0 down Right\n2 type pw\n6 up Right\n7 tap Up\n11 state " +
                                     dir.File("rec.json") + "\n11 quit\n");
    // Only the recording run is given a seed. The replay below gets none on its command line and
    // has to take 99 from the recording, or the states would differ.
    ASSERT_EQ(
        RunQuillane("--headless --seed 99 --script " + dir.File("s.txt") + " --record " + dir.File("r.txt"),
                    dir),
        0);
    std::filesystem::remove(dir.File("game.ini"));  // the replay starts from the same settings
    // The keys come from the recording, and key lines are refused beside --replay, so this script
    // only asks for the dump, at the same frame as the recorded run's.
    WriteFile(dir.File("p.txt"), "11 state " + dir.File("play.json") + "\n");
    ASSERT_EQ(RunQuillane("--headless --replay " + dir.File("r.txt") + " --script " + dir.File("p.txt"), dir),
              0);
    const std::string recorded = ReadFile(dir.File("rec.json"));
    // Without this check, two empty texts would compare equal and the test would pass with nothing
    // reproduced.
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(ReadFile(dir.File("play.json")), recorded);
    EXPECT_NE(ReadFile(dir.File("r.txt")).find("seed 99"), std::string::npos);
}

TEST(HeadlessRun, AudioLogNamesEveryRequest) {
    GameFolder dir;
    WriteFile(dir.File("s.txt"), "1 quit\n");
    ASSERT_EQ(RunQuillane(
                  "--headless --script " + dir.File("s.txt") + " --audio-log " + dir.File("audio.log"), dir),
              0);
    const std::string log = ReadFile(dir.File("audio.log"));
    EXPECT_NE(log.find("0 stream-open music/menu.ogg"), std::string::npos) << log;
    EXPECT_NE(log.find("0 sample-load sounds/TrackBurn.ogg loop"), std::string::npos);
    EXPECT_NE(log.find("0 stream-play music/menu.ogg loop"), std::string::npos);
    // The search leaves out the number in front, so the test does not depend on when the closing
    // request is logged; the dash stands where other requests have a file name.
    EXPECT_NE(log.find(" uninit -"), std::string::npos);
}

TEST(HeadlessRun, CommandLineErrorsExitWithStatusTwo) {
    // Where a bad value is tested, --frames 1 makes a run that wrongly accepts it end after one
    // frame with another status, instead of going on.
    const struct {
        std::string args, message;
    } cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--headless --warp 51 --frames 1", "--warp needs a level from 1 to 50, not \"51\""},
        {"--headless --seed -3 --frames 1", "--seed needs a number"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless", "--headless needs --script, --replay or --frames"},
    };
    for (const auto& c : cases) {
        GameFolder dir;
        std::string err;
        EXPECT_EQ(RunQuillane(c.args, dir, &err), 2) << c.args;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST(HeadlessRun, ScriptWithoutQuitEndsAfterItsLastLine) {
    GameFolder dir;
    // The last line of the file is not the last in time: "2 tap Down" follows the dump at frame 7.
    // The run must go on to the highest frame, which gives 8 frames.
    WriteFile(dir.File("s.txt"), "0 down Left\n4 tap Up\n7 state " + dir.File("a.json") + "\n2 tap Down\n");
    // A run that never ends is cut off by timeout's status 124.
    const std::string cmd = "cd " + dir.path().string() + " && timeout 60 " + QUILLANE_BINARY +
                            " --headless --config-dir . --script s.txt --record r.txt >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code, so WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(rc));
    ASSERT_EQ(WEXITSTATUS(rc), 0);
    EXPECT_EQ(testing::StateNumber(ReadFile(dir.File("a.json")), "FrameCounter"), 8);
    // The newlines on both sides pin the whole line, so "end 80" would not match.
    EXPECT_NE(ReadFile(dir.File("r.txt")).find("\nend 8\n"), std::string::npos) << "frames 0 to 7 ran";
}

// Run from a folder without Data/, the game changes into its own folder; what the user named stays
// where the user is.
TEST(HeadlessRun, RelativePathsAreTakenFromTheStartFolder) {
    TempDir user;
    const std::filesystem::path game_dir = std::filesystem::path(QUILLANE_BINARY).parent_path();
    const char* outputs[] = {"cfg", "rec.txt", "audio.log", "st.json", "shot.png", "play.json"};
    // Names already in the game's folder would be blamed on this run and then deleted by the
    // clean-up below, so the test stops before it starts anything.
    for (const char* name : outputs) ASSERT_FALSE(std::filesystem::exists(game_dir / name)) << name;
    WriteFile(user.File("s.txt"), "0 down Left\n3 state st.json\n3 screenshot shot.png\n3 quit\n");
    WriteFile(user.File("p.txt"), "3 state play.json\n");
    const std::string run = "cd " + user.path().string() + " && " + QUILLANE_BINARY + " --headless --seed 4 ";
    // Every path here is relative, each for a different option; the script adds two more with
    // st.json and shot.png.
    const int recorded =
        std::system((run + "--config-dir cfg --script s.txt --record rec.txt --audio-log audio.log").c_str());
    std::filesystem::remove(user.File("cfg/game.ini"));  // the replay starts from the same settings
    const int replayed = std::system((run + "--config-dir cfg --replay rec.txt --script p.txt").c_str());
    // The game's folder is cleaned before any expectation is checked, so a failing run does not
    // leave files there that would stop the next one at the assertion above.
    std::vector<std::string> misplaced;
    for (const char* name : outputs) {
        std::error_code ec;
        // remove_all returns 0 for a name that does not exist. On an error it returns the largest
        // value of its type, so an output that is there but cannot be removed is reported too.
        if (std::filesystem::remove_all(game_dir / name, ec) > 0) misplaced.push_back(name);
    }
    EXPECT_EQ(recorded, 0);
    EXPECT_EQ(replayed, 0);
    // The message is only evaluated when the expectation fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(misplaced.empty()) << misplaced.front() << " went to the game's folder";
    // The settings file was deleted between the two runs, so finding it here shows that the replay
    // wrote it to the user's folder as well.
    EXPECT_TRUE(std::filesystem::exists(user.File("cfg/game.ini")));
    EXPECT_NE(ReadFile(user.File("rec.txt")).find("seed 4"), std::string::npos);
    EXPECT_NE(ReadFile(user.File("audio.log")).find("stream-open music/menu.ogg"), std::string::npos);
    EXPECT_EQ(ReadFile(user.File("shot.png")).substr(1, 3), "PNG");
    EXPECT_EQ(ReadFile(user.File("play.json")), ReadFile(user.File("st.json")));
}

TEST(HeadlessRun, ConfigFolderThatCannotBeUsedIsAUsageError) {
    GameFolder dir;
    WriteFile(dir.File("plain"), "a file\n");
    // The three folders fail at different steps: a path that is a regular file, a path below a
    // regular file, which the system refuses with "Not a directory", and a folder that exists but
    // takes no new files. /proc/self refuses them even to root, which a folder with its write
    // permission removed would not.
    const struct {
        std::string folder, message;
    } cases[] = {
        {dir.File("plain"), "is not a folder"},
        {dir.File("plain") + "/sub", "cannot be created: Not a directory"},
        {"/proc/self", "/proc/self cannot be written"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_EQ(RunQuillane("--headless --frames 2 --config-dir " + c.folder, dir, &err), 2) << c.folder;
        // The folder is repeated in the message as it was given, next to the option's name.
        EXPECT_NE(err.find("--config-dir " + c.folder), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST(HeadlessRun, BadScriptLineStopsWithItsNumber) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"0 down Left\n\n1 jump\n", "line 3: unknown command \"jump\""},
        {"0 tap Up\n1 screenshot shot.jpg\n5 quit\n",
         "line 2: screenshot writes .png or .bmp, not \"shot.jpg\""},
    };
    for (const auto& c : cases) {
        GameFolder dir;
        WriteFile(dir.File("s.txt"), c.script);
        std::string err;
        EXPECT_EQ(RunQuillane("--headless --script " + dir.File("s.txt"), dir, &err), 2) << c.script;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The script is refused as a whole before play, so the screenshot line leaves no file
        // behind.
        EXPECT_FALSE(std::filesystem::exists(dir.File("shot.jpg")));
    }
}

TEST(HeadlessRun, ReplayWithKeyLinesInTheScriptIsRefused) {
    GameFolder dir;
    WriteFile(dir.File("r.txt"), "quillane-replay 1\nseed 1\nwarp 0\nend 3\n");
    WriteFile(dir.File("s.txt"), "1 state x.json\n2 down Up\n");
    std::string err;
    EXPECT_EQ(
        RunQuillane("--headless --replay " + dir.File("r.txt") + " --script " + dir.File("s.txt"), dir, &err),
        2);
    EXPECT_NE(err.find("line 2: input lines cannot be combined with --replay"), std::string::npos) << err;
}

}  // namespace
}  // namespace quillane
