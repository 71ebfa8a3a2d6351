// The harness script: keys, typed text, screenshots, state dumps and the end of a run, by frame.
//
//     <frame> down <KEY> | up <KEY> | tap <KEY> | type <TEXT> | unfocus | screenshot <FILE> | state <FILE>
//           | quit
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/run.h"

namespace platform {
class ScriptedInput;
class QueuedEvents;
}  // namespace platform

namespace quillane {

// Scripts and replays larger than this are refused rather than read.
constexpr size_t kMaxHarnessFile = 64u << 20;

struct ScriptCommand {
    enum class Op : uint8_t { kDown, kUp, kTap, kType, kUnfocus, kScreenshot, kState, kQuit };
    int32_t frame = 0;
    int32_t key = 0;
    int32_t line = 0;
    Op op = Op::kQuit;
    std::string text;  // typed text or file name
};

// Parses a script; on a bad line returns false with "line N: reason" in error.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
bool LoadScript(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);

class ScriptDirector : public FrameDirector {
  public:
    // keys: the input device whose snapshot the key commands set, and typed: the queue typed characters
    // and the window's focus changes go to (both null when a replay gives the input).
    ScriptDirector(std::vector<ScriptCommand> commands, platform::ScriptedInput* keys,
                   platform::QueuedEvents* typed);
    void BeforeFrame(Game& g) override;
    bool AfterFrame(Game& g) override;
    bool failed() const { return failed_; }
    // A script without quit ends the run after the frame of its last line (an empty one after the
    // first frame), for runs that nothing else ends.
    void EndAfterLastLine();

  private:
    std::vector<ScriptCommand> commands_;  // in frame order
    size_t input_next_ = 0;                // the first command BeforeFrame has not reached
    size_t output_next_ = 0;               // the first command AfterFrame has not reached
    std::vector<int32_t> tapped_;          // keys tapped at tapped_frame_, released at the next frame
    int32_t tapped_frame_ = -1;
    platform::ScriptedInput* keys_;
    platform::QueuedEvents* typed_;
    bool failed_ = false;
    int32_t end_frame_ = -1;  // the last frame to run; -1 while the script does not end the run
};

}  // namespace quillane
