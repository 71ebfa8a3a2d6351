// Demo recording and playback: the seed and every frame's input, so a run can be reproduced exactly.
//
//     quillane-replay 1
//     seed <n>
//     warp <level>
//     data <fingerprint>                the data files the run was recorded with (see DataFingerprint)
//     pace relaxed                      game.ini set the relaxed pace; without this line, the normal one
//     <frame> keys <code,code,...|->    the keyboard snapshot from this frame on
//     <frame> lost                      this frame's keyboard read reported lost input
//     <frame> joy <x> <y> <button>      the joystick from this frame on
//     <frame> char <code>               a typed character before this frame
//     <frame> unfocus                   the window lost the focus before this frame, and had it back
//     <frame> unplug                    the pad in use was unplugged before this frame
//     bind <entry>=<value>              a binding the run started with, as game.ini's [Controls] holds
//                                       it; a recording without these lines started with the defaults
//     end <frames>
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "persistence/settings_state.h"
#include "platform/devices.h"
#include "shell/harness.h"
#include "shell/run.h"

namespace platform {
class QueuedEvents;
}

namespace quillane {

// One input line of a replay. Entries are kept in frame order, a few bytes each, so a replay costs about
// its file's size and playing it walks the list once.
struct ReplayEntry {
    enum class Kind : uint8_t { kKeys, kLost, kJoystick, kChar, kUnfocus, kUnplug };
    int32_t frame = 0;
    Kind kind = Kind::kLost;
    int32_t value = 0;  // kKeys: index into key_sets; kJoystick: index into joysticks; kChar: the character
};

struct Replay {
    uint32_t seed = 0;
    int32_t warp = 0;
    bool joystick = false;    // a joystick was attached
    int32_t end = -1;         // frames recorded; -1 without an end line (a recording cut short)
    std::string fingerprint;  // of the data it was recorded with; empty in older recordings
    bool relaxed = false;     // recorded at the relaxed pace; older recordings have none
    ControlEntries bindings;  // the bind lines
    std::vector<ReplayEntry> entries;
    std::vector<std::bitset<256>> key_sets;  // the keys down, by code
    std::vector<platform::JoystickState> joysticks;

    // The frame after which playing stops: the recorded end, or else the last frame the file names.
    int32_t LastFrame() const;
};

bool ParseReplay(const std::string& text, Replay& out, std::string& error);
bool LoadReplay(const std::string& path, Replay& out, std::string& error);

// Passes a real device through and notes what it gave, frame by frame.
class Recorder : public platform::InputDevice, public platform::EventSource, public FrameDirector {
  public:
    Recorder(platform::InputDevice& input, platform::EventSource& events, const int32_t& frame_counter)
        : input_(input), events_(events), frame_(frame_counter) {}
    bool Open(const std::string& path, uint32_t seed, int32_t warp, const std::string& fingerprint);
    bool Close();
    // Notes the pace game.ini set and the bindings, once start-up has read them.
    void Started(Game& g) override;
    // Each frame's lines go out whole once the frame has run, so a run killed at any point leaves a
    // file that reads to its last complete frame.
    bool AfterFrame(Game& g) override;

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
    bool Flush();

    FILE* file_ = nullptr;
    std::string pending_;  // the lines of the frame under way
    bool write_failed_ = false;
    std::array<uint8_t, 256> last_keys_{};
    platform::JoystickState last_joystick_;
    bool joystick_written_ = false;
};

// The window's events less its focus changes, for a replay: like its keys, a replay's focus losses
// come from the recording, so that the window it plays in cannot pause it.
class WithoutFocusChanges : public platform::EventSource {
  public:
    explicit WithoutFocusChanges(platform::EventSource& events) : events_(events) {}
    bool PollEvent(platform::Event& event) override;
    bool WaitForEvent(int32_t ms) override { return events_.WaitForEvent(ms); }

  private:
    platform::EventSource& events_;
};

// Gives back a recorded run's input, typed characters and focus losses; the game's own events (window
// close) still come through.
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
    // The run plays with the bindings it was recorded with, whatever game.ini holds.
    void Started(Game& g) override;
    void BeforeFrame(Game& g) override;
    bool AfterFrame(Game& g) override;

  private:
    // Takes the entries of `frame` once, when play first reaches it.
    void Advance(int32_t frame);

    const Replay& replay_;
    platform::QueuedEvents& typed_;
    const int32_t& frame_;
    size_t next_ = 0;          // the first entry not yet taken
    int32_t current_ = -1;     // the frame whose entries were taken last
    bool lost_ = false;        // of the current frame
    int32_t frame_keys_ = -1;  // the current frame's key set, or -1
    int32_t frame_joy_ = -1;   // the current frame's joystick, or -1
    // The current frame's typed characters and focus losses in their order, until they are queued.
    std::vector<ReplayEntry> events_;
    std::array<uint8_t, 256> keys_{};
    platform::JoystickState joystick_;
};

}  // namespace quillane
