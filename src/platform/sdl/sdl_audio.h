// Music, jingles and effects on SDL_mixer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/devices.h"

namespace platform {

// Every file is read whole through the capped reader first, so a FIFO, a device or a huge file in a
// sound's place is named and skipped instead of hanging or filling memory. Music tracks are SDL_mixer's
// one Mix_Music, decoded from those bytes as they play; jingles and samples are decoded at open, each
// jingle on a reserved channel of its own, since the jingles sound over the music and outlast a change
// of track.
class SdlAudio : public AudioDevice {
  public:
    SdlAudio() = default;
    ~SdlAudio() override { Uninit(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Init(int32_t rate) override;
    bool Start() override { return open_; }
    std::string StartFault() const override { return fault_; }
    int32_t StreamOpenFile(const std::string& path, StreamKind kind) override;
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
    void Rest(bool resting) override;

    static constexpr int kStreamChannels = 8;  // channels 0..7, one per open stream

  private:
    struct Entry {
        Mix_Chunk* chunk = nullptr;  // jingles and samples
        Mix_Music* music = nullptr;  // music tracks
        // The file a music track decodes from while it lives; a sample's file until it first plays.
        std::unique_ptr<std::string> bytes;
        bool stream = false;
        bool sample = false;          // a sample, decoded when it first plays
        bool jingle = false;          // a jingle, decoded when it first plays
        std::string path;             // a sample or jingle not decoded yet
        bool loop = false;            // samples
        int channel = -1;             // jingles
        int volume = MIX_MAX_VOLUME;  // music tracks: SDL_mixer has one music volume, set at play
        bool used() const { return chunk || music || sample || jingle; }
    };
    Entry* Find(int32_t handle, bool stream);
    // The file's bytes, or null after naming the file once on stderr.
    std::unique_ptr<std::string> Read(const std::string& path);
    Mix_Chunk* DecodeChunk(const std::string& bytes, const std::string& path);
    // A sample's or jingle's sound, decoded on its first play; null if it cannot be.
    Mix_Chunk* Chunk(Entry& e);
    int32_t OpenMusic(const std::string& path);
    int32_t Add(Entry entry);
    void Free(int32_t handle);
    // The channels, their groups and the end hooks, after each opening of the mixer.
    void SetUpChannels();
    // Opens the mixer again after a rest, as it was; false when it is not open.
    bool Awake();

    bool subsystem_ = false;  // the audio subsystem is ours to quit
    bool open_ = false;
    bool resting_ = false;  // the mixer is closed for a rest; open_ stays true
    // What the first opening gave, asked for exactly on waking: decoded sounds are in this format.
    int spec_rate_ = 0, spec_channels_ = 0;
    uint16_t spec_format_ = 0;
    int stream_volume_[kStreamChannels] = {};  // the jingle channels' volumes over a rest
    std::string fault_;                        // why Init failed
    std::vector<Entry> entries_;               // by handle - 1
};

}  // namespace platform
