// Scripts and replays: what a line means, which lines are refused, and that a replay reproduces a run.
#include <gtest/gtest.h>

#include "shell/harness.h"
#include "shell/replay.h"

namespace quillane {
namespace {

// The script's lines stand out of frame order on purpose. The parser sorts them by frame and keeps
// the written order within one frame, so "down Left" stays ahead of "up #200" at frame 0, and
// quit, written first, comes last.
TEST(ParseScript, ReadsEveryCommandInFrameOrder) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    // The quit line ends in a carriage return as well as a newline. Since quit takes nothing after
    // it, the return has to be dropped, or the line would be refused.
    ASSERT_TRUE(
        ParseScript("# comment\n\n5 quit\r\n0 down Left\n0 up #200\n3 tap Return\n"
                    "2 type hello world\n4 screenshot a b.png\n4 state s.json\n",
                    cmds, error))
        << error;
    // Nine lines give seven commands, because the comment and the blank line yield none.
    ASSERT_EQ(cmds.size(), 7u);
    EXPECT_EQ(cmds[0].op, ScriptCommand::Op::kDown);
    EXPECT_EQ(cmds[0].key, 203);
    EXPECT_EQ(cmds[1].op, ScriptCommand::Op::kUp);
    // A key is given by name or, after #, by its number, so "#200" needs no entry among the names.
    EXPECT_EQ(cmds[1].key, 200);
    // The text is the whole rest of the line with its spaces, as is the file name "a b.png" below.
    EXPECT_EQ(cmds[2].text, "hello world");
    EXPECT_EQ(cmds[3].key, 28);
    EXPECT_EQ(cmds[4].text, "a b.png");
    EXPECT_EQ(cmds[5].op, ScriptCommand::Op::kState);
    EXPECT_EQ(cmds[6].op, ScriptCommand::Op::kQuit);
    EXPECT_EQ(cmds[6].line, 3);
}

TEST(ParseScript, RefusesBadLinesWithTheirNumber) {
    // A frame number past the range is refused like a word: 99999999999 is all digits but exceeds
    // 2147483647, the largest 32-bit signed value. A screenshot name needs something before its
    // extension, so ".png" alone fails.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 down Left\nx quit\n", "line 2: expected a frame number, found \"x\""},
        {"-1 quit\n", "line 1: expected a frame number, found \"-1\""},
        {"1 press A\n", "line 1: unknown command \"press\""},
        {"1 down Foo\n", "line 1: unknown key \"Foo\""},
        {"1 tap\n", "line 1: unknown key \"\""},
        {"1 screenshot\n", "line 1: screenshot needs a file name"},
        {"1 quit now\n", "line 1: quit takes nothing after it"},
        {"1 unfocus 3\n", "line 1: unfocus takes nothing after it"},
        {"99999999999 quit\n", "line 1: expected a frame number, found \"99999999999\""},
        {"0 quit\n2 screenshot shot.jpg\n", "line 2: screenshot writes .png or .bmp, not \"shot.jpg\""},
        {"2 screenshot shot\n", "line 1: screenshot writes .png or .bmp, not \"shot\""},
        {"2 screenshot .png\n", "line 1: screenshot writes .png or .bmp, not \".png\""},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, cmds, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// Only screenshot looks at the extension, ignoring case; state takes c.jpg because its output does
// not depend on the name.
TEST(ParseScript, TakesScreenshotNamesOfEitherCase) {
    std::vector<ScriptCommand> cmds;
    std::string error;
    EXPECT_TRUE(ParseScript("1 screenshot a.PNG\n2 screenshot b.Bmp\n3 state c.jpg\n", cmds, error)) << error;
    EXPECT_EQ(cmds.size(), 3u);
}

TEST(ParseReplay, ReadsAndRefuses) {
    Replay r;
    std::string error;
    ASSERT_TRUE(
        ParseReplay("quillane-replay 1\nseed 42\nwarp 3\n0 keys -\n4 keys 57,200\n4 char 65\n"
                    "6 joy -1000 20 128\n7 lost\nend 9\n",
                    r, error))
        << error;
    EXPECT_EQ(r.seed, 42u);
    EXPECT_EQ(r.warp, 3);
    EXPECT_EQ(r.end, 9);
    EXPECT_FALSE(r.relaxed) << "a recording without a pace line plays at the normal one";
    using Kind = ReplayEntry::Kind;
    // The header, seed, warp and end lines fill fields of their own, so nine lines leave five
    // entries.
    ASSERT_EQ(r.entries.size(), 5u);
    EXPECT_EQ(r.entries[0].kind, Kind::kKeys);
    // For a keys entry, value is an index into key_sets, and "-" stands for a set with no key
    // down.
    EXPECT_TRUE(r.key_sets[r.entries[0].value].none());
    EXPECT_EQ(r.entries[1].frame, 4);
    // The kind is asserted before value is used as an index, because for a char entry value is the
    // character code itself, 65 here.
    ASSERT_EQ(r.entries[1].kind, Kind::kKeys);
    EXPECT_EQ(r.key_sets[r.entries[1].value].count(), 2u);
    EXPECT_TRUE(r.key_sets[r.entries[1].value][57] && r.key_sets[r.entries[1].value][200]);
    EXPECT_EQ(r.entries[2].kind, Kind::kChar);
    EXPECT_EQ(r.entries[2].value, 65);
    ASSERT_EQ(r.entries[3].kind, Kind::kJoystick);
    // The joystick numbers are kept apart in joysticks, found through value as key sets are; the
    // first is x and the third button0.
    EXPECT_EQ(r.joysticks[r.entries[3].value].x, -1000);
    EXPECT_EQ(r.joysticks[r.entries[3].value].button0, 128);
    EXPECT_EQ(r.entries[4].frame, 7);
    EXPECT_EQ(r.entries[4].kind, Kind::kLost);

    // An empty text fails for want of the header line, and another number in the header is refused
    // too. The rest pair a good header with one bad line, such as a warp past level 50.
    for (const char* bad :
         {"", "quillane-replay 2\n", "quillane-replay 1\n0 keys 256\n", "quillane-replay 1\nwarp 51\n",
          "quillane-replay 1\n3 joy 2000 0 0\n", "quillane-replay 1\n3 hop\n",
          "quillane-replay 1\npace fast\n", "quillane-replay 1\npace\n"}) {
        EXPECT_FALSE(ParseReplay(bad, r, error)) << bad;
    }
    for (const bool relaxed : {false, true}) {
        ASSERT_TRUE(ParseReplay(
            std::string("quillane-replay 1\npace ") + (relaxed ? "relaxed" : "normal") + "\n", r, error))
            << error;
        EXPECT_EQ(r.relaxed, relaxed);
    }
}

TEST(ParseReplay, ReadsTheBindingsARunStartedWithAndPadsUnplugged) {
    Replay r;
    std::string error;
    ASSERT_TRUE(
        ParseReplay("quillane-replay 1\nbind Fire=Space,LeftCtrl\nbind FirePad=Start\n5 unplug\n", r, error))
        << error;
    // A bind line is split at the equals sign only; the comma list stays one string,
    // "Space,LeftCtrl".
    EXPECT_EQ(r.bindings, (ControlEntries{{"Fire", "Space,LeftCtrl"}, {"FirePad", "Start"}}));
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].kind, ReplayEntry::Kind::kUnplug);
    EXPECT_EQ(r.entries[0].frame, 5);
    // A binding needs both the equals sign and a name in front of it.
    for (const char* bad : {"quillane-replay 1\nbind Fire\n", "quillane-replay 1\nbind =Space\n"})
        EXPECT_FALSE(ParseReplay(bad, r, error)) << bad;
}

}  // namespace
}  // namespace quillane
