// Key presses shorter than a frame and touches, as the game's snapshots show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "input/key_codes.h"
#include "input/tap_input.h"
#include "platform/headless/headless.h"
#include "shell/game.h"

namespace quillane {
namespace {

using platform::TouchEvent;

// A game whose input is the machine's, as the launcher sets it up: the scripted device under TapInput.
struct TapGame {
    // The body runs once all the members below are built, so Bindings is read from a finished
    // game.
    TapGame() { tap.UseBindings(game.Bindings); }
    // Members are built in the order declared, and each needs the ones above it: tap wraps the
    // scripted input, platform is handed tap where a plain device would go, and game is built on
    // platform.
    platform::HeadlessPlatform devices;
    TapInput tap{devices.input};
    platform::Platform platform{devices.display, tap, devices.audio, devices.clock, devices.events};
    Game game{platform, RunOptions{}};
};

// One frame of the keyboard: the keys down at the snapshot, and how often each went down before it.
struct KeyFrame {
    std::vector<uint8_t> down;
    std::vector<uint8_t> presses;  // a key twice: two presses
    bool lost = false;             // the read reports lost input
};

// Down's state in each frame, 'x' down and '.' up, and how many presses the game saw.
void PlayKeys(const std::vector<KeyFrame>& frames, std::string& shown, int& pressed) {
    // One game lives through all the frames of a case, so a press the first frame could not show
    // can still turn up in a later one.
    TapGame t;
    for (const KeyFrame& f : frames) {
        // The held keys are set afresh each frame, while presses are only ever added to here,
        // since a count may have to outlast the frame that brought it.
        t.devices.input.keys.fill(0);
        for (uint8_t k : f.down) t.devices.input.keys[k] = 0x80;
        for (uint8_t k : f.presses) ++t.devices.input.presses[k];
        // Set on every frame, so a lost read lasts for that frame alone.
        t.devices.input.read_result = f.lost ? platform::DIERR_INPUTLOST : platform::DD_OK;
        // The device must be fully scripted before this call, because both checks below look at
        // the snapshot it takes.
        PollInput(t.game);
        shown += t.game.KeyState[DIK_DOWN] == 0x80 ? 'x' : '.';
        if (KeyJustPressed(t.game, DIK_DOWN)) ++pressed;
    }
}

TEST(TapInput, EveryPressIsSeenOnce) {
    constexpr uint8_t D = DIK_DOWN;
    const struct {
        const char* name;
        std::vector<KeyFrame> frames;
        // One character per frame. A second press needs a frame with the key up before it: two
        // taps in one frame read "x.x.", and a key pressed again while still down shows '.' for a
        // frame.
        std::string shown;
        // Counts runs of 'x', not single ones: "xxx." is 1 and "x.xx" is 2. The stalled case sends
        // six presses and shows four, so its string must change along with kMostOwedPresses.
        int pressed;
    } cases[] = {
        {"a tap inside a frame", {{{}, {D}}, {}, {}}, "x..", 1},
        {"a tap across frames", {{{D}, {D}}, {}, {}}, "x..", 1},
        {"a held key", {{{D}, {D}}, {{D}, {}}, {{D}, {}}, {}}, "xxx.", 1},
        {"two taps in one frame", {{{}, {D, D}}, {}, {}, {}}, "x.x.", 2},
        {"let go and pressed again between frames",
         {{{D}, {D}}, {{D}, {D}}, {{D}, {}}, {{D}, {}}},
         "x.xx",
         2},
        {"pressed again while a tap is shown", {{{}, {D}}, {{D}, {D}}, {{D}, {}}}, "x.x", 2},
        {"a stalled frame keeps a few presses only",
         {{{}, {D, D, D, D, D, D}}, {}, {}, {}, {}, {}, {}, {}, {}},
         "x.x.x.x..",
         kMostOwedPresses},
        {"a lost read keeps its presses for the next", {{{}, {D}, true}, {}, {}}, ".x.", 1},
        {"another key's tap leaves Down alone", {{{}, {DIK_UP}}, {{D}, {D}}}, ".x", 1},
    };
    // PlayKeys adds to both results, so they start empty for each case.
    for (const auto& c : cases) {
        std::string shown;
        int pressed = 0;
        PlayKeys(c.frames, shown, pressed);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(pressed, c.pressed) << c.name;
    }
}

// The finger comes last here, though TouchEvent takes it second, so that cases with one finger can
// leave it out.
TouchEvent Down(float x, float y, int64_t finger = 1) {
    return {TouchEvent::Type::kDown, finger, x, y};
}
TouchEvent Move(float x, float y, int64_t finger = 1) {
    return {TouchEvent::Type::kMove, finger, x, y};
}
TouchEvent Up(float x, float y, int64_t finger = 1) {
    return {TouchEvent::Type::kUp, finger, x, y};
}

// The touches of each frame in turn; what the snapshots show of the arrows (U D L R) and Space (F).
std::vector<std::string> PlayTouches(const std::vector<std::vector<TouchEvent>>& frames) {
    TapGame t;
    std::vector<std::string> shown;
    for (const auto& frame : frames) {
        // All of a frame's touches are queued before the one poll, which is how a finger can go
        // down, move and lift within a single snapshot.
        for (const TouchEvent& e : frame) t.devices.input.touches.push_back(e);
        PollInput(t.game);
        std::string keys;
        // The list fixes the order of the letters, so steering right while firing is "RF", never
        // "FR". Only the first entry names std::pair; the others take their type from it.
        for (auto [key, name] :
             {std::pair{DIK_UP, 'U'}, {DIK_DOWN, 'D'}, {DIK_LEFT, 'L'}, {DIK_RIGHT, 'R'}, {DIK_SPACE, 'F'}})
            if (t.game.KeyState[key] == 0x80) keys += name;
        shown.push_back(keys);
    }
    return shown;
}

TEST(TapInput, SwipesSteerAndTapsFire) {
    const struct {
        const char* name;
        std::vector<std::vector<TouchEvent>> frames;
        // One string per frame, empty when none of the five keys is down. The larger movement
        // decides the direction: 0.08 across and 0.04 up gives "R". y grows downwards, so going
        // from 0.5 to 0.4 is "U". A tap shows its "F" in the frame of the lift, not of the touch.
        std::vector<std::string> shown;
    } cases[] = {
        {"a swipe holds its direction until lifted",
         {{Down(0.5f, 0.5f)}, {Move(0.58f, 0.46f)}, {}, {Up(0.6f, 0.46f)}, {}},
         {"", "R", "R", "", ""}},
        {"a swipe up", {{Down(0.5f, 0.5f)}, {Move(0.49f, 0.4f)}}, {"", "U"}},
        {"a flick inside one frame steers for a frame",
         {{Down(0.5f, 0.5f), Move(0.5f, 0.3f), Up(0.5f, 0.2f)}, {}},
         {"U", ""}},
        {"swiping on without lifting turns",
         {{Down(0.5f, 0.5f)}, {Move(0.4f, 0.5f)}, {Move(0.4f, 0.6f)}, {Up(0.4f, 0.6f)}},
         {"", "L", "D", ""}},
        {"a tap fires once", {{Down(0.5f, 0.5f)}, {Up(0.5f, 0.5f)}, {}}, {"", "F", ""}},
        {"a wobble short of a swipe is still a tap",
         {{Down(0.5f, 0.5f), Move(0.53f, 0.47f)}, {Up(0.52f, 0.5f)}, {}},
         {"", "F", ""}},
        {"a swipe lifted is no tap",
         {{Down(0.5f, 0.5f)}, {Move(0.5f, 0.6f)}, {Up(0.5f, 0.6f)}},
         {"", "D", ""}},
        {"a second finger's tap fires while the first steers",
         {{Down(0.2f, 0.5f)},
          {Move(0.3f, 0.5f)},
          {Down(0.7f, 0.5f, 2)},
          {Up(0.7f, 0.5f, 2)},
          {Up(0.3f, 0.5f)}},
         {"", "R", "R", "RF", ""}},
        {"a finger never seen going down does nothing", {{Move(0.5f, 0.9f)}, {Up(0.5f, 0.9f)}}, {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayTouches(c.frames), c.shown) << c.name;
}

TEST(TapInput, ATouchHeldTooLongIsNoTap) {
    // Tries both sides of the limit: a lift after kTapFrames - 1 frames still fires, one after
    // kTapFrames does not.
    for (const auto& [frames_down, fires] : {std::pair{kTapFrames - 1, true}, {kTapFrames, false}}) {
        std::vector<std::vector<TouchEvent>> frames{{Down(0.5f, 0.5f)}};
        // Pads with frames without touches, so the finger stays down for frames_down polls. With
        // 3, that is the touch, two empty frames, and the lift in the fourth.
        frames.resize(static_cast<size_t>(frames_down));
        frames.push_back({Up(0.5f, 0.5f)});
        const std::vector<std::string> shown = PlayTouches(frames);
        EXPECT_EQ(shown.back() == "F", fires) << frames_down << " frames down";
    }
}

}  // namespace
}  // namespace quillane
