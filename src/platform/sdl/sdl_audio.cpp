// The mixer device, the handle tables and the end-of-stream notices. SDL_mixer calls back on its own
// thread (or inside a halt), where it must not be called again: the callbacks only queue the stream,
// and the game takes the queue on its thread.
#include "platform/sdl/sdl_audio.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/audio_format.h"
#include "platform/file_read.h"
#include "platform/sdl_codes.h"

namespace platform {

namespace {

constexpr int kStreamChannels = SdlAudio::kStreamChannels;
constexpr int kSampleChannels = 32;
constexpr int kSampleGroup = 1;
constexpr int kChunkFrames = 1024;  // about 23 ms at 44100 Hz
// The largest track the forge writes is about 2.6 MB; a file past this is not a sound of the game's,
// and is refused after reading no more than this.
constexpr size_t kMaxAudioFile = 8u << 20;

// Shared with the mixer's callback; SDL_mixer allows one device per process, so one of these.
struct EndNotices {
    std::atomic<int32_t> stream_of_channel[kStreamChannels] = {};
    std::atomic<bool> wanted[kStreamChannels] = {};
    std::atomic<int32_t> music_playing{0};  // the music track started last and not yet ended, or 0
    std::atomic<int32_t> music_notice{0};   // the music track whose end was asked about, or 0
    std::mutex mutex;
    std::deque<int32_t> ended;

    void Queue(int32_t stream) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ended.push_back(stream);
        }
        // Wakes the game's thread if it sleeps waiting for events; the event itself means nothing.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
};
EndNotices g_notices;

void SDLCALL OnChannelFinished(int channel) {
    if (channel < 0 || channel >= kStreamChannels) return;
    if (!g_notices.wanted[channel].exchange(false)) return;
    g_notices.Queue(g_notices.stream_of_channel[channel].load());
}

// The music track's end; SDL_mixer also calls this when the music is halted, after the notice was
// withdrawn (HaltMusicQuietly).
void SDLCALL OnMusicFinished() {
    int32_t ended = g_notices.music_playing.exchange(0);
    if (ended != 0 && g_notices.music_notice.compare_exchange_strong(ended, 0)) g_notices.Queue(ended);
}

// Halts a stream's channel without a notice: only a stream that plays to its end gives one.
void HaltQuietly(int channel) {
    g_notices.wanted[channel] = false;
    Mix_HaltChannel(channel);
}

void HaltMusicQuietly() {
    g_notices.music_notice = 0;
    Mix_HaltMusic();
    g_notices.music_playing = 0;
}

}  // namespace

bool SdlAudio::Init(int32_t rate) {
    if (open_) return true;
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            fault_ = std::string("cannot start the audio: ") + SDL_GetError();
            return false;
        }
        subsystem_ = true;
    }
    // The result only says which decoders load; a missing one shows as files that cannot be loaded.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        fault_ = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        return false;
    }
    open_ = true;
    Mix_QuerySpec(&spec_rate_, &spec_format_, &spec_channels_);
    SetUpChannels();
    return true;
}

void SdlAudio::SetUpChannels() {
    Mix_AllocateChannels(kStreamChannels + kSampleChannels);
    Mix_ReserveChannels(kStreamChannels);
    Mix_GroupChannels(kStreamChannels, kStreamChannels + kSampleChannels - 1, kSampleGroup);
    Mix_ChannelFinished(OnChannelFinished);
    Mix_HookMusicFinished(OnMusicFinished);
}

void SdlAudio::Rest(bool resting) {
#ifdef __EMSCRIPTEN__
    // A page's audio may not start again without a click or key, so the browser keeps its device.
    (void)resting;
#else
    if (!resting) {
        Awake();
        return;
    }
    // Only a silent mixer closes: closing halts what plays, and a halted jingle gives no end notice.
    if (!open_ || resting_ || Mix_Playing(-1) != 0 || Mix_PlayingMusic()) return;
    for (int channel = 0; channel < kStreamChannels; ++channel)
        stream_volume_[channel] = Mix_Volume(channel, -1);
    Mix_CloseAudio();
    resting_ = true;
#endif
}

bool SdlAudio::Awake() {
    if (!resting_) return open_;
    resting_ = false;
    // Exactly the first opening's format, which the decoded sounds are in; SDL converts if the
    // hardware now differs.
    if (Mix_OpenAudioDevice(spec_rate_, spec_format_, spec_channels_, kChunkFrames, nullptr, 0) != 0) {
        std::fprintf(stderr, "quillane: playing without sound: cannot open the audio device again: %s\n",
                     Mix_GetError());
        open_ = false;
        return false;
    }
    SetUpChannels();
    for (int channel = 0; channel < kStreamChannels; ++channel) Mix_Volume(channel, stream_volume_[channel]);
    return true;
}

std::unique_ptr<std::string> SdlAudio::Read(const std::string& path) {
    auto bytes = std::make_unique<std::string>();
    const char* reason = "the audio device is not open";
    if (open_) {
        switch (ReadFileCapped(path, kMaxAudioFile, *bytes)) {
            case ReadResult::Ok:
                // Only Ogg Vorbis reaches a decoder: SDL_mixer would hand anything else to whichever
                // of its decoders claims it (MOD, MIDI, MP3, WAV ...).
                if (IsOggVorbis(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size())) return bytes;
                reason = "not an Ogg Vorbis stream";
                break;
            case ReadResult::Missing:
                reason = "the file is missing";
                break;
            case ReadResult::Failed:
                reason = "unreadable, not a plain file or over 8 MiB";
                break;
        }
    }
    std::fprintf(stderr, "quillane: cannot load %s: %s\n", path.c_str(), reason);
    return nullptr;
}

Mix_Chunk* SdlAudio::DecodeChunk(const std::string& bytes, const std::string& path) {
    // Decoded whole here, so the bytes can go when this returns. Read let only Ogg Vorbis through, and
    // SDL_mixer takes an Ogg stream to its Ogg decoder.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) std::fprintf(stderr, "quillane: cannot load %s: %s\n", path.c_str(), SDL_GetError());
    return chunk;
}

Mix_Chunk* SdlAudio::Chunk(Entry& e) {
    if (e.bytes) {
        e.chunk = DecodeChunk(*e.bytes, e.path);
        e.bytes.reset();
    }
    return e.chunk;
}

int32_t SdlAudio::OpenMusic(const std::string& path) {
    std::unique_ptr<std::string> bytes = Read(path);
    if (!bytes) return 0;
    // The track decodes from the bytes as it plays: they live as long as the Mix_Music, which owns
    // the memory stream and closes it when it is freed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Music* music = rw ? Mix_LoadMUSType_RW(rw, MUS_OGG, 1) : nullptr;
    if (!music) {
        std::fprintf(stderr, "quillane: cannot load %s: %s\n", path.c_str(), SDL_GetError());
        return 0;
    }
    Entry entry;
    entry.music = music;
    entry.bytes = std::move(bytes);
    entry.stream = true;
    return Add(std::move(entry));
}

int32_t SdlAudio::Add(Entry entry) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].used()) {
            entries_[i] = std::move(entry);
            return static_cast<int32_t>(i + 1);
        }
    }
    entries_.push_back(std::move(entry));
    return static_cast<int32_t>(entries_.size());
}

SdlAudio::Entry* SdlAudio::Find(int32_t handle, bool stream) {
    if (handle < 1 || static_cast<size_t>(handle) > entries_.size()) return nullptr;
    Entry& e = entries_[handle - 1];
    return e.used() && e.stream == stream ? &e : nullptr;
}

int32_t SdlAudio::StreamOpenFile(const std::string& path, StreamKind kind) {
    if (!Awake()) return 0;
    if (kind == StreamKind::kMusic) return OpenMusic(path);
    bool used[kStreamChannels] = {};
    for (const Entry& e : entries_)
        if (e.jingle) used[e.channel] = true;
    int channel = 0;
    while (channel < kStreamChannels && used[channel]) ++channel;
    if (channel == kStreamChannels) {
        std::fprintf(stderr, "quillane: cannot load %s: more than %d streams\n", path.c_str(),
                     kStreamChannels);
        return 0;
    }
    // Read here, decoded when it first plays, as samples are.
    std::unique_ptr<std::string> bytes = Read(path);
    if (!bytes) return 0;
    Entry entry;
    entry.bytes = std::move(bytes);
    entry.path = path;
    entry.jingle = true;
    entry.stream = true;
    entry.channel = channel;
    const int32_t handle = Add(std::move(entry));
    g_notices.wanted[channel] = false;
    g_notices.stream_of_channel[channel] = handle;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return handle;
}

int32_t SdlAudio::SampleLoad(const std::string& path, bool loop) {
    // Only read here: a sound is decoded when it first plays (a millisecond or two, inside that
    // frame), so start-up does not decode forty sounds and only the sounds heard take memory.
    std::unique_ptr<std::string> bytes = Read(path);
    if (!bytes) return 0;
    Entry entry;
    entry.bytes = std::move(bytes);
    entry.sample = true;
    entry.path = path;
    entry.loop = loop;
    return Add(std::move(entry));
}

void SdlAudio::StreamPlay(int32_t stream, bool loop) {
    Entry* e = Find(stream, true);
    if (!e || !Awake()) return;
    if (e->music) {
        // One music track at a time: whichever plays gives way without a notice.
        HaltMusicQuietly();
        Mix_VolumeMusic(e->volume);
        g_notices.music_playing = stream;
        if (Mix_PlayMusic(e->music, loop ? -1 : 0) != 0) g_notices.music_playing = 0;
        return;
    }
    HaltQuietly(e->channel);
    if (Mix_Chunk* chunk = Chunk(*e)) Mix_PlayChannel(e->channel, chunk, loop ? -1 : 0);
}

int32_t SdlAudio::SamplePlay(int32_t sample, int32_t volume) {
    Entry* e = Find(sample, false);
    if (!e || !Awake()) return -1;
    Mix_Chunk* chunk = Chunk(*e);
    if (!chunk) return -1;
    // The volume goes on a free channel before it starts, so no mix runs at the previous volume.
    const int channel = Mix_GroupAvailable(kSampleGroup);
    if (channel < 0) return -1;
    Mix_Volume(channel, MixerVolume(volume));
    return Mix_PlayChannel(channel, chunk, e->loop ? -1 : 0);
}

void SdlAudio::StreamStop(int32_t stream) {
    Entry* e = Find(stream, true);
    if (!e || !Awake()) return;
    if (!e->music) {
        HaltQuietly(e->channel);
    } else if (g_notices.music_playing == stream) {
        HaltMusicQuietly();
    } else {
        int32_t asked = stream;
        g_notices.music_notice.compare_exchange_strong(asked, 0);
    }
}

void SdlAudio::ChannelStop(int32_t channel) {
    // Streams' channels are stopped through their streams only.
    if (channel >= kStreamChannels && channel < kStreamChannels + kSampleChannels && Awake()) {
        Mix_HaltChannel(channel);
    }
}

void SdlAudio::StreamSetVolume(int32_t stream, int32_t volume) {
    Entry* e = Find(stream, true);
    if (!e || !Awake()) return;
    if (!e->music) {
        Mix_Volume(e->channel, MixerVolume(volume));
        return;
    }
    e->volume = MixerVolume(volume);
    if (g_notices.music_playing == stream) Mix_VolumeMusic(e->volume);
}

void SdlAudio::StreamNotifyEnd(int32_t stream) {
    Entry* e = Find(stream, true);
    if (!e || !Awake()) {
        // A stream that could not be opened is silent, and a silent stream ends at once.
        g_notices.Queue(stream);
        return;
    }
    // It may have ended before the request; whoever withdraws the request first gives the notice.
    if (e->music) {
        g_notices.music_notice = stream;
        int32_t asked = stream;
        if ((g_notices.music_playing != stream || !Mix_PlayingMusic()) &&
            g_notices.music_notice.compare_exchange_strong(asked, 0))
            g_notices.Queue(stream);
        return;
    }
    g_notices.wanted[e->channel] = true;
    if (!Mix_Playing(e->channel) && g_notices.wanted[e->channel].exchange(false)) g_notices.Queue(stream);
}

bool SdlAudio::PollStreamEnded(int32_t& stream) {
    std::lock_guard<std::mutex> lock(g_notices.mutex);
    if (g_notices.ended.empty()) return false;
    stream = g_notices.ended.front();
    g_notices.ended.pop_front();
    return true;
}

void SdlAudio::Free(int32_t handle) {
    Entry& e = entries_[handle - 1];
    if (e.music) {
        if (g_notices.music_playing == handle) HaltMusicQuietly();
        int32_t asked = handle;
        g_notices.music_notice.compare_exchange_strong(asked, 0);
        // Closes the memory stream; only then may the bytes under it go.
        Mix_FreeMusic(e.music);
        e = Entry{};
        return;
    }
    if (e.stream) {
        HaltQuietly(e.channel);
        g_notices.stream_of_channel[e.channel] = 0;
    }
    // Mix_FreeChunk first takes the chunk off every channel that plays it.
    Mix_FreeChunk(e.chunk);
    e = Entry{};
}

void SdlAudio::StreamClose(int32_t stream) {
    if (Find(stream, true) && Awake()) Free(stream);
}

void SdlAudio::SampleUnload(int32_t sample) {
    if (Find(sample, false) && Awake()) Free(sample);
}

void SdlAudio::Stop() {
    if (!Awake()) return;
    for (auto& w : g_notices.wanted) w = false;
    Mix_HaltChannel(-1);
    HaltMusicQuietly();
}

void SdlAudio::Uninit() {
    if (Awake()) {
        Stop();
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].used()) Free(static_cast<int32_t>(i + 1));
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    entries_.clear();
    {
        std::lock_guard<std::mutex> lock(g_notices.mutex);
        g_notices.ended.clear();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

}  // namespace platform
