// The few things the game asks of the machine: a display, key snapshots, an audio device, a clock and
// the window's events. SDL provides one implementation, headless another.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/surface.h"

namespace platform {

// The window's messages, delivered between frames.
struct Event {
    // kPadUnplugged: the pad in use was taken away.
    enum class Type { kQuit, kDeactivate, kRestore, kChar, kScreenshot, kPadUnplugged };
    Type type = Type::kQuit;
    int32_t ch = 0;  // kChar: the typed character (ASCII, Enter 13, Backspace 8)
};

class Display {
  public:
    virtual ~Display() = default;
    // Opens the 800 x 600 display; a failure result ends start-up.
    virtual HResult Open() = 0;
    // Shows the back surface: what its kShown log holds is what may have changed since the last
    // frame shown, and the display clears that log. DDERR_SURFACELOST when the display was lost and
    // must be restored.
    virtual HResult Present(Surface& back) = 0;
    // Whether the last Present changed the picture shown; a display that does not compare says so.
    virtual bool PresentChanged() const { return true; }
    virtual HResult Restore() = 0;
    virtual void Hide() = 0;
    virtual void Close() = 0;
    // Tells the user something went wrong (shut-down's save failure) where a window can show it.
    virtual void ShowMessage(const std::string& /*text*/) {}
    // The game lost the focus: a full-screen display gets out of the way; a window just stays.
    virtual void Minimise() {}
};

struct JoystickState {
    int32_t x = 0, y = 0;  // -1000 .. 1000
    uint8_t button0 = 0;   // 0x80 when pressed
    // A game pad's B, Start and Back (Select) buttons, 0x80 when pressed; a plain joystick has none.
    uint8_t button1 = 0, start = 0, back = 0;
};

// A finger on a touch screen, in the window's own coordinates: 0 .. 1 from its left and top edge.
struct TouchEvent {
    enum class Type { kDown, kMove, kUp };
    Type type = Type::kDown;
    int64_t finger = 0;  // the same from a finger's kDown to its kUp
    float x = 0, y = 0;
};

// The mouse over the game's picture, in its 800 x 600 pixels.
struct PointerState {
    enum Button : uint8_t { kLeft = 1, kRight = 2 };
    bool inside = false;  // over the picture; x and y hold its last place there otherwise
    int32_t x = 0, y = 0;
    uint8_t buttons = 0;  // Button bits: held now, or pressed since the last read
    bool operator==(const PointerState&) const = default;
};

class InputDevice {
  public:
    virtual ~InputDevice() = default;
    virtual HResult Init() = 0;  // keyboard start-up; a failure result ends start-up
    // Fills 256 bytes indexed by DirectInput key codes, 0x80 for keys down.
    virtual HResult ReadKeyboard(uint8_t state[256]) = 0;
    // How many times each key went down since the last call, by DirectInput code (repeats are not
    // presses): a key pressed and let go between two snapshots is in none of them, only here. A device
    // that gives snapshots alone has none to tell.
    virtual void TakeKeyPresses(uint8_t presses[256]) { std::fill(presses, presses + 256, 0); }
    // The touches since the last frame, one by one in their order; false when none is left.
    virtual bool PollTouch(TouchEvent& /*touch*/) { return false; }
    // The mouse now; a button pressed and let go since the last read counts as held. False, leaving
    // state as it was, for a device without a mouse.
    virtual bool ReadPointer(PointerState& /*state*/) { return false; }
    virtual HResult AcquireKeyboard() = 0;
    virtual bool HasJoystick() = 0;
    virtual HResult ReadJoystick(JoystickState& state) = 0;
    virtual HResult AcquireJoystick() = 0;
    virtual void SetJoystickAcquired(bool acquired) = 0;
    virtual void Shutdown() = 0;
};

// DirectInput result codes the input code reacts to.
constexpr HResult DIERR_INPUTLOST = static_cast<HResult>(0x8007001E);

// What a stream is for. Only one music track sounds at a time, and a track is decoded as it plays; a
// jingle sounds over whatever else plays and is decoded when it is opened.
enum class StreamKind { kMusic, kJingle };

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual bool Init(int32_t rate) = 0;
    virtual bool Start() = 0;
    // Why Init or Start failed, for the one line that tells the player the game runs without sound.
    virtual std::string StartFault() const { return "no sound device"; }
    // Handles are positive; 0 means the file could not be opened (it then plays nothing).
    virtual int32_t StreamOpenFile(const std::string& path, StreamKind kind) = 0;
    virtual int32_t SampleLoad(const std::string& path, bool loop) = 0;
    virtual void StreamPlay(int32_t stream, bool loop) = 0;
    virtual int32_t SamplePlay(int32_t sample, int32_t volume) = 0;  // the channel, or -1
    virtual void StreamStop(int32_t stream) = 0;
    virtual void ChannelStop(int32_t channel) = 0;
    virtual void StreamSetVolume(int32_t stream, int32_t volume) = 0;  // 0 .. 100
    // Asks for a notice when the stream ends; see PollStreamEnded.
    virtual void StreamNotifyEnd(int32_t stream) = 0;
    // The next stream whose end was asked about and has come, delivered on the game's thread.
    virtual bool PollStreamEnded(int32_t& stream) = 0;
    virtual void StreamClose(int32_t stream) = 0;
    virtual void SampleUnload(int32_t sample) = 0;
    virtual void Stop() = 0;
    virtual void Uninit() = 0;
    // While the game rests (its window inactive), a device may let the sound hardware go once nothing
    // plays, so no thread wakes to send silence; whatever is loaded stays, and any use wakes it.
    virtual void Rest(bool resting) { (void)resting; }
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Ticks per second of the fine counter; false when there is none.
    virtual bool QueryFrequency(int64_t& frequency) = 0;
    virtual int64_t QueryCounter() = 0;
    virtual uint32_t Milliseconds() = 0;
    // Gives up the processor until about `ticks` counter ticks (or ms without a counter) have passed,
    // in one sleep to that due time.
    virtual void Wait(int64_t ticks, bool counter_ticks) = 0;
    // Seeds the random generator at start-up.
    virtual uint32_t Seed() = 0;
};

class EventSource {
  public:
    virtual ~EventSource() = default;
    virtual bool PollEvent(Event& event) = 0;
    // Gives up the processor until an event arrives (a stream's end counts) or about `ms` milliseconds
    // have passed; true when an event may be waiting. A source that cannot wait says so at once.
    virtual bool WaitForEvent(int32_t ms) {
        (void)ms;
        return true;
    }
};

// What a run of the game is given.
struct Platform {
    Display& display;
    InputDevice& input;
    AudioDevice& audio;
    Clock& clock;
    EventSource& events;
};

}  // namespace platform
