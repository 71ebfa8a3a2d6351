// Writes every sound and music request to a file, one line each: <frame> <operation> <file or number>
// <arguments>. Wraps the real (or silent) audio device.
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "platform/devices.h"

namespace quillane {

class AudioLog : public platform::AudioDevice {
  public:
    // Keeps references to both arguments and owns neither, so the device and the frame counter
    // must outlive the log.
    AudioLog(platform::AudioDevice& inner, const int32_t& frame_counter)
        : inner_(inner), frame_(frame_counter) {}
    ~AudioLog() override;
    bool Open(const std::string& path);

    bool Init(int32_t rate) override;
    bool Start() override;
    std::string StartFault() const override { return inner_.StartFault(); }
    int32_t StreamOpenFile(const std::string& path, platform::StreamKind kind) override;
    int32_t SampleLoad(const std::string& path, bool loop) override;
    void StreamPlay(int32_t stream, bool loop) override;
    int32_t SamplePlay(int32_t sample, int32_t volume) override;
    void StreamStop(int32_t stream) override;
    void ChannelStop(int32_t channel) override;
    void StreamSetVolume(int32_t stream, int32_t volume) override;
    void StreamNotifyEnd(int32_t stream) override;
    bool PollStreamEnded(int32_t& stream) override;
    void StreamClose(int32_t stream) override;
    void SampleUnload(int32_t sample) override;
    void Stop() override;
    void Uninit() override;
    // Not logged: the log holds what the game asks to hear, and resting changes nothing it hears.
    void Rest(bool resting) override { inner_.Rest(resting); }

  private:
    // Does nothing while no file is open, so callers need no check of their own.
    void Line(const char* op, const std::string& what, const std::string& args = "");
    std::string Name(int32_t handle) const;

    platform::AudioDevice& inner_;
    // A reference, not a copy: each line shows the counter's value at the moment it is written.
    const int32_t& frame_;
    FILE* file_ = nullptr;
    // Paths by handle, filled by StreamOpenFile and SampleLoad; streams and samples share the one
    // map.
    std::map<int32_t, std::string> names_;
};

}  // namespace quillane
