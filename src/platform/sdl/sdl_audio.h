// Music, jingles and effects on SDL_mixer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "platform/devices.h"

namespace platform {

// Every stream is decoded into memory and owns one reserved mixer channel; samples share the other
// channels. SDL_mixer streams only one Mix_Music at a time, but the level-won jingle sounds over the
// music, and nothing at open time tells music from jingles; a chunk also loops without a gap and
// reports the end of its own channel. The cost is memory: about 10 MB per minute of stream.
class SdlAudio : public AudioDevice {
  public:
    SdlAudio() = default;
    ~SdlAudio() override { Uninit(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Init(int32_t rate) override;
    bool Start() override { return open_; }
    int32_t StreamOpenFile(const std::string& path) override;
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

  private:
    struct Entry {
        Mix_Chunk* chunk = nullptr;
        bool stream = false;
        bool loop = false;  // samples
        int channel = -1;   // streams
    };
    Entry* Find(int32_t handle, bool stream);
    Mix_Chunk* Load(const std::string& path);
    int32_t Add(const Entry& entry);
    void Free(int32_t handle);

    bool subsystem_ = false;  // the audio subsystem is ours to quit
    bool open_ = false;
    std::vector<Entry> entries_;  // by handle - 1
};

}  // namespace platform
