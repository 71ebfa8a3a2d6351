// The pad through the window's event loop on SDL's dummy video driver, with a virtual joystick: the
// game reads the pads itself rather than at every pump of SDL's queue, so a device plugged in must
// still be opened, its stick and button must reach the very next read, and a device pulled out must go.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_input.h"

namespace platform {
namespace {

class SdlPadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(input.Init(), DD_OK);
        input.SetJoystickAcquired(true);
    }
    void TearDown() override {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        input.Shutdown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // One frame's look at the queue.
    void Drain() {
        Event event;
        while (events.PollEvent(event)) {
        }
    }
    // A plain joystick (not a known controller): two axes, one button, no hat.
    void Plug() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 1, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
    }
    JoystickState Read() {
        JoystickState state;
        EXPECT_EQ(input.ReadJoystick(state), DD_OK);
        return state;
    }

    DisplaySettings settings{true, false, "", 0};
    SdlDisplay display{settings};
    SdlInput input;
    SdlEvents events{display, input};
    int device = -1;
};

TEST_F(SdlPadsTest, APluggedJoystickIsOpenedAndReadAtTheNextFrame) {
    Drain();
    EXPECT_FALSE(input.HasJoystick());
    Plug();
    for (int frame = 0; frame < 60 && !input.HasJoystick(); ++frame) Drain();
    ASSERT_TRUE(input.HasJoystick());
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    ASSERT_NE(joystick, nullptr);
    // Each change shows at the first frame after it, as it would with SDL reading the pad every pump.
    struct Case {
        Sint16 x, y;
        Uint8 button;
        int32_t want_x, want_y;
        uint8_t want_button;
    };
    const Case cases[] = {
        {32767, 0, 1, 1000, 0, 0x80},
        {0, -32768, 0, 0, -1000, 0},
        {-32768, 32767, 1, -1000, 1000, 0x80},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, 0, c.x), 0);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, 1, c.y), 0);
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, 0, c.button), 0);
        Drain();
        const JoystickState state = Read();
        EXPECT_EQ(state.x, c.want_x);
        EXPECT_EQ(state.y, c.want_y);
        EXPECT_EQ(state.button0, c.want_button);
    }
}

TEST_F(SdlPadsTest, AnUnpluggedJoystickIsDroppedWithinAFewFrames) {
    Plug();
    Drain();
    ASSERT_TRUE(input.HasJoystick());
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    device = -1;
    for (int frame = 0; frame < 60 && input.HasJoystick(); ++frame) Drain();
    EXPECT_FALSE(input.HasJoystick());
    EXPECT_EQ(Read().button0, 0);
}

}  // namespace
}  // namespace platform
