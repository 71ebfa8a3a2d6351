// The headless platform: no window, no sound, no waiting. Frames run back to back on a virtual clock,
// input comes from whoever drives the run (a script, a replay or a test).
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices.h"

namespace platform {

class HeadlessDisplay : public Display {
  public:
    HResult Open() override { return open_result; }
    HResult Present(Surface& back) override {
        ++presents;
        if (lose_next_present) {
            lose_next_present = false;
            lost = true;
            return DDERR_SURFACELOST;
        }
        back.ClearChanges(Surface::kShown);
        return DD_OK;
    }
    HResult Restore() override {
        ++restores;
        lost = false;
        return restore_result;
    }
    bool PresentChanged() const override { return changed; }
    void Hide() override { hidden = true; }
    void Close() override { closed = true; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    HResult open_result = DD_OK;  // a failure here makes start-up fail as a refused mode would
    HResult restore_result = DD_OK;
    bool lose_next_present = false;
    bool changed = true;  // what PresentChanged says: a test's display that found nothing new says no
    bool lost = false;
    bool hidden = false;
    bool closed = false;
    int presents = 0;
    int restores = 0;
    std::vector<std::string> messages;
};

// Keys set from outside, one snapshot a frame, with the presses and touches since the last; an
// optional simulated joystick.
class ScriptedInput : public InputDevice {
  public:
    HResult Init() override { return init_result; }
    HResult ReadKeyboard(uint8_t state[256]) override {
        if (read_result != DD_OK) return read_result;
        for (int i = 0; i < 256; ++i) state[i] = keys[i];
        return DD_OK;
    }
    HResult AcquireKeyboard() override { return DD_OK; }
    void TakeKeyPresses(uint8_t out[256]) override {
        for (int i = 0; i < 256; ++i) out[i] = presses[i];
        presses.fill(0);
    }
    bool PollTouch(TouchEvent& touch) override {
        if (touches.empty()) return false;
        touch = touches.front();
        touches.pop_front();
        return true;
    }
    bool ReadPointer(PointerState& state) override {
        state = pointer;
        return true;
    }
    bool HasJoystick() override { return has_joystick; }
    HResult ReadJoystick(JoystickState& state) override {
        state = joystick;
        return DD_OK;
    }
    HResult AcquireJoystick() override { return DD_OK; }
    void SetJoystickAcquired(bool acquired) override { joystick_acquired = acquired; }
    void Shutdown() override {}

    std::array<uint8_t, 256> keys{};
    std::array<uint8_t, 256> presses{};  // key presses since the last snapshot, taken with it
    std::deque<TouchEvent> touches;
    PointerState pointer;
    HResult init_result = DD_OK;
    HResult read_result = DD_OK;
    bool has_joystick = false;
    JoystickState joystick;
    bool joystick_acquired = false;
};

// Accepts every request and plays nothing; handles and channels are counted.
class HeadlessAudio : public AudioDevice {
  public:
    bool Init(int32_t) override { return init_ok; }
    bool Start() override { return true; }
    int32_t StreamOpenFile(const std::string&, StreamKind) override { return next_handle_++; }
    int32_t SampleLoad(const std::string&, bool) override { return next_handle_++; }
    void StreamPlay(int32_t stream, bool loop) override { streams_played.push_back({stream, loop ? 1 : 0}); }
    int32_t SamplePlay(int32_t sample, int32_t volume) override {
        played.push_back({sample, volume});
        return next_channel_++;
    }
    void StreamStop(int32_t stream) override { streams_stopped.push_back(stream); }
    void ChannelStop(int32_t channel) override { channels_stopped.push_back(channel); }
    void StreamSetVolume(int32_t stream, int32_t volume) override { stream_volume[stream] = volume; }
    // A silent stream ends at once.
    void StreamNotifyEnd(int32_t stream) override { ended_.push_back(stream); }
    bool PollStreamEnded(int32_t& stream) override {
        if (ended_.empty()) return false;
        stream = ended_.front();
        ended_.pop_front();
        return true;
    }
    void StreamClose(int32_t) override {}
    void SampleUnload(int32_t) override {}
    void Stop() override {}
    void Uninit() override {}

    bool init_ok = true;
    // What was asked to sound, in order: (handle, volume) of samples, (handle, loop) of streams.
    std::vector<std::pair<int32_t, int32_t>> played;
    std::vector<std::pair<int32_t, int32_t>> streams_played;
    std::vector<int32_t> streams_stopped;
    std::vector<int32_t> channels_stopped;
    std::map<int32_t, int32_t> stream_volume;  // the last volume given to each stream

  private:
    int32_t next_handle_ = 1;
    int32_t next_channel_ = 0;
    std::deque<int32_t> ended_;
};

// Virtual time: waiting moves the counter on instead of sleeping.
class VirtualClock : public Clock {
  public:
    bool QueryFrequency(int64_t& f) override {
        f = frequency;
        return has_counter;
    }
    int64_t QueryCounter() override { return counter; }
    uint32_t Milliseconds() override { return static_cast<uint32_t>(ms_base + counter * 1000 / frequency); }
    void Wait(int64_t ticks, bool counter_ticks) override {
        ++waits;
        counter += counter_ticks ? ticks : ticks * frequency / 1000;
    }
    uint32_t Seed() override { return seed; }

    int64_t frequency = 1000000;
    bool has_counter = true;
    int64_t counter = 0;
    uint32_t ms_base = 0;
    uint32_t seed = 0;
    int waits = 0;
};

// Events queued by the harness, then those of the window (if any).
class QueuedEvents : public EventSource {
  public:
    explicit QueuedEvents(EventSource* then = nullptr) : then_(then) {}
    bool PollEvent(Event& event) override {
        if (queue.empty()) return then_ && then_->PollEvent(event);
        event = queue.front();
        queue.pop_front();
        return true;
    }
    bool WaitForEvent(int32_t ms) override { return !queue.empty() || !then_ || then_->WaitForEvent(ms); }
    void PushChar(int32_t ch) { queue.push_back(Event{Event::Type::kChar, ch}); }
    // The window loses the focus and has it back before the next frame: frames stop in between, and
    // nobody else would give a headless window its focus back.
    void PushFocusLoss() {
        queue.push_back(Event{Event::Type::kDeactivate, 0});
        queue.push_back(Event{Event::Type::kRestore, 0});
    }
    void PushPadUnplugged() { queue.push_back(Event{Event::Type::kPadUnplugged, 0}); }
    std::deque<Event> queue;

  private:
    EventSource* then_;
};

// Every headless device and the platform made of them, each reachable to set up or inspect: what tests,
// benchmarks and fuzz targets run a game on.
struct HeadlessPlatform {
    HeadlessPlatform() = default;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    HeadlessDisplay display;
    ScriptedInput input;
    HeadlessAudio audio;
    VirtualClock clock;
    QueuedEvents events;
    Platform platform{display, input, audio, clock, events};
};

}  // namespace platform
