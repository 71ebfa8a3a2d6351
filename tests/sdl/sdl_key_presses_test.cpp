// What the window's events tell the game beside the key snapshot, on SDL's dummy video driver: how often
// each key went down (repeats and Alt+Enter's Enter are no presses), and the touch screen's fingers,
// which only a device made for a touch screen passes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "input/key_codes.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_input.h"

namespace platform {
namespace {

// Pushes hand-made SDL events through SDL's own queue, lets SdlEvents read them out, then checks
// what reached the SdlInput that event source was built on. The video subsystem is started before
// each test and released after it, while the display is constructed but not opened here. Each case
// makes a new input and event source over that one display, so presses and fingers can't carry
// over from the case before.
class SdlKeyPressesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    // Queues the events and lets the game's event source read them all, as between two frames.
    static void Deliver(EventSource& events, const std::vector<SDL_Event>& queue) {
        // SDL_PushEvent takes a non-const pointer, hence the copy, and returns 0 for an event that
        // a filter dropped, so comparing with 1 catches that as well as errors. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        for (SDL_Event e : queue) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Event event;
        // The events handed out are ignored: the checks look at what the polling left in the
        // input.
        while (events.PollEvent(event)) {
        }
    }
    static SDL_Event Key(SDL_Scancode scancode, bool repeat = false, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // Must stay above the display, since members are initialised in the order they are declared
    // and the display is built from these settings.
    DisplaySettings settings{true, false, "", 0};
    SdlDisplay display{settings};
};

TEST_F(SdlKeyPressesTest, CountsEachKeyDownButNotItsRepeats) {
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        uint8_t code;
        int presses;
    } cases[] = {
        {"a press", {Key(SDL_SCANCODE_DOWN)}, quillane::DIK_DOWN, 1},
        {"two presses", {Key(SDL_SCANCODE_DOWN), Key(SDL_SCANCODE_DOWN)}, quillane::DIK_DOWN, 2},
        {"a held key's repeats",
         {Key(SDL_SCANCODE_DOWN), Key(SDL_SCANCODE_DOWN, true)},
         quillane::DIK_DOWN,
         1},
        {"Enter", {Key(SDL_SCANCODE_RETURN)}, quillane::DIK_RETURN, 1},
        {"Alt+Enter's Enter", {Key(SDL_SCANCODE_RETURN, false, KMOD_LALT)}, quillane::DIK_RETURN, 0},
    };
    for (const auto& c : cases) {
        SdlInput input;
        SdlEvents events{display, input};
        Deliver(events, c.events);
        uint8_t presses[256];
        input.TakeKeyPresses(presses);
        EXPECT_EQ(presses[c.code], c.presses) << c.name;
        // Taken, they are gone.
        input.TakeKeyPresses(presses);
        EXPECT_EQ(presses[c.code], 0) << c.name;
    }
}

TEST_F(SdlKeyPressesTest, PassesTheTouchScreenOnOnlyWhenMadeForOne) {
    // Four events go in but three are expected: SDL_MOUSE_TOUCHID marks a touch SDL makes out of
    // the mouse, so the second finger down must be dropped.
    const std::vector<SDL_Event> queue = {
        Finger(SDL_FINGERDOWN, 0.25f, 0.5f), Finger(SDL_FINGERMOTION, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), Finger(SDL_FINGERUP, 0.75f, 0.5f)};
    for (bool touch : {false, true}) {
        SdlInput input(touch);
        SdlEvents events{display, input};
        Deliver(events, queue);
        std::vector<TouchEvent> got;
        TouchEvent t;
        while (input.PollTouch(t)) got.push_back(t);
        if (!touch) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].type, TouchEvent::Type::kDown);
        EXPECT_EQ(got[1].type, TouchEvent::Type::kMove);
        EXPECT_EQ(got[2].type, TouchEvent::Type::kUp);
        // Exact comparison works because 0.25 and 0.75 have exact float values.
        EXPECT_EQ(got[0].x, 0.25f);
        EXPECT_EQ(got[2].x, 0.75f);
        EXPECT_EQ(got[2].finger, 7);
    }
}

}  // namespace
}  // namespace platform
