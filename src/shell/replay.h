// Demo recording and playback: the seed and every frame's input, so a run can be reproduced exactly.
//
//     quillane-replay 1
//     seed <n>
//     warp <level>
//     <frame> keys <code,code,...|->    the keyboard snapshot from this frame on
//     <frame> lost                      this frame's keyboard read reported lost input
//     <frame> joy <x> <y> <button>      the joystick from this frame on
//     <frame> char <code>               a typed character before this frame
//     end <frames>
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "shell/harness.h"
#include "shell/run.h"

namespace platform {
class QueuedEvents;
}

namespace quillane {

struct ReplayFrame {
    bool has_keys = false;
    std::array<uint8_t, 256> keys{};
    bool lost = false;
    bool has_joystick = false;
    platform::JoystickState joystick;
    std::vector<int32_t> chars;
};

struct Replay {
    uint32_t seed = 0;
    int32_t warp = 0;
    bool joystick = false;  // a joystick was attached
    int32_t end = 0;        // frames recorded
    std::map<int32_t, ReplayFrame> frames;
};

bool ParseReplay(const std::string& text, Replay& out, std::string& error);
bool LoadReplay(const std::string& path, Replay& out, std::string& error);

// Passes a real device through and notes what it gave, frame by frame.
class Recorder : public platform::InputDevice, public platform::EventSource, public FrameDirector {
  public:
    Recorder(platform::InputDevice& input, platform::EventSource& events, const int32_t& frame_counter)
        : input_(input), events_(events), frame_(frame_counter) {}
    bool Open(const std::string& path, uint32_t seed, int32_t warp);
    bool Close();

    platform::HResult Init() override { return input_.Init(); }
    platform::HResult ReadKeyboard(uint8_t state[256]) override;
    platform::HResult AcquireKeyboard() override { return input_.AcquireKeyboard(); }
    bool HasJoystick() override { return input_.HasJoystick(); }
    platform::HResult ReadJoystick(platform::JoystickState& state) override;
    platform::HResult AcquireJoystick() override { return input_.AcquireJoystick(); }
    void SetJoystickAcquired(bool acquired) override { input_.SetJoystickAcquired(acquired); }
    void Shutdown() override { input_.Shutdown(); }
    bool PollEvent(platform::Event& event) override;

  private:
    platform::InputDevice& input_;
    platform::EventSource& events_;
    const int32_t& frame_;
    FILE* file_ = nullptr;
    std::array<uint8_t, 256> last_keys_{};
    platform::JoystickState last_joystick_;
    bool joystick_written_ = false;
};

// Gives back a recorded run's input; the game's own events (window close) still come through.
class Player : public platform::InputDevice, public FrameDirector {
  public:
    Player(const Replay& replay, platform::QueuedEvents& typed, const int32_t& frame_counter)
        : replay_(replay), typed_(typed), frame_(frame_counter) {}
    platform::HResult Init() override { return platform::DD_OK; }
    platform::HResult ReadKeyboard(uint8_t state[256]) override;
    platform::HResult AcquireKeyboard() override { return platform::DD_OK; }
    bool HasJoystick() override { return replay_.joystick; }
    platform::HResult ReadJoystick(platform::JoystickState& state) override;
    platform::HResult AcquireJoystick() override { return platform::DD_OK; }
    void SetJoystickAcquired(bool) override {}
    void Shutdown() override {}
    void BeforeFrame(Game& g) override;
    bool AfterFrame(Game& g) override;

  private:
    const Replay& replay_;
    platform::QueuedEvents& typed_;
    const int32_t& frame_;
    std::array<uint8_t, 256> keys_{};
    platform::JoystickState joystick_;
};

}  // namespace quillane
