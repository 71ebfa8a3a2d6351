// Music and effects: which file is a stream, which a sample, and how the jingles treat the music.
#include "audio/sound.h"

#include <cmath>
#include <string>

#include "audio/audio_state.h"
#include "platform/devices.h"

namespace quillane {

using manifest::kMusicFiles;
using manifest::kSoundFiles;

int32_t VolumeOf(int32_t setting) {
    // Rounded to nearest rather than cut: setting 5 gives 55.6 and so 56, setting 4 gives 44.4 and
    // so 44, and 9 reaches exactly 100.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(setting) * 100.0 / 9.0));
}

namespace {

// The device, or null while the game plays without sound.
platform::AudioDevice* Device(AudioState& g) {
    return g.NoSoundDevice ? nullptr : g.Audio;
}

}  // namespace

bool InitSound(AudioState& g) {
    g.NoSoundDevice = !g.Audio->Init(44100) || !g.Audio->Start();
    return !g.NoSoundDevice;
}

void OpenMusic(AudioState& g) {
    platform::AudioDevice* audio = Device(g);
    if (!audio) return;
    for (int n = 0; n < kMusicCount; ++n)
        g.MusicStreams[n] = audio->StreamOpenFile(std::string(manifest::kMusicFolder) + kMusicFiles[n],
                                                  platform::StreamKind::kMusic);
}

void LoadSounds(AudioState& g) {
    platform::AudioDevice* audio = Device(g);
    if (!audio) return;
    for (int n = 0; n < kSoundCount; ++n) {
        const std::string path = std::string(manifest::kSoundFolder) + kSoundFiles[n];
        if (manifest::IsStreamed(n)) {
            // The jingles sound over the music (the level-won one) or outlast a change of track (the
            // game-start one, whose end brings the music back).
            g.SoundHandles[n] = audio->StreamOpenFile(path, platform::StreamKind::kJingle);
        } else {
            g.SoundHandles[n] = audio->SampleLoad(path, n == manifest::kLoopingSound);
        }
    }
}

void ApplyVolumes(AudioState& g) {
    const Volumes& v = *g.Levels;
    platform::AudioDevice* audio = Device(g);
    if (!audio) return;
    for (int32_t stream : g.MusicStreams) audio->StreamSetVolume(stream, VolumeOf(v.MusicVolume));
    audio->StreamSetVolume(g.SoundHandles[kSoundGameOver], VolumeOf(v.SoundVolume));
    audio->StreamSetVolume(g.SoundHandles[kSoundStartGame], VolumeOf(v.SoundVolume));
}

void PlayMusic(AudioState& g, int32_t number, bool loop) {
    // A demo plays under the menu music and no louder than the menu.
    if (number < 0 || number > 2 || g.Muted) return;
    // The track is the current one without sound too, so the game's state reads the same either way.
    const uint8_t previous = g.CurrentMusic;
    g.CurrentMusic = static_cast<uint8_t>(number);
    platform::AudioDevice* audio = Device(g);
    if (!audio) return;
    audio->StreamStop(g.MusicStreams[previous]);
    audio->StreamPlay(g.MusicStreams[number], loop);
}

void StopMusic(AudioState& g) {
    if (platform::AudioDevice* audio = Device(g)) audio->StreamStop(g.MusicStreams[g.CurrentMusic]);
}

void RestAudio(AudioState& g, bool resting) {
    if (platform::AudioDevice* audio = Device(g)) audio->Rest(resting);
}

void PlaySound(AudioState& g, int32_t n, int32_t volume) {
    const Volumes& v = *g.Levels;
    platform::AudioDevice* device = Device(g);
    if (n < 0 || n >= 40 || g.Muted || !device) return;
    platform::AudioDevice& audio = *device;
    switch (n) {
        case kSoundTrackBurn:
            g.BurnChannel = audio.SamplePlay(g.SoundHandles[n], VolumeOf(v.SoundVolume));
            break;
        case kSoundGameOver:
            audio.StreamStop(g.MusicStreams[g.CurrentMusic]);
            audio.StreamPlay(g.SoundHandles[n], false);
            break;
        case kSoundStartGame:
            audio.StreamStop(g.MusicStreams[g.CurrentMusic]);
            audio.StreamPlay(g.SoundHandles[n], false);
            audio.StreamNotifyEnd(g.SoundHandles[n]);
            break;
        case kSoundLevelComplete:
            // The level-won jingle: a stream played once, at the effects volume.
            audio.StreamSetVolume(g.SoundHandles[n], VolumeOf(v.SoundVolume));
            audio.StreamPlay(g.SoundHandles[n], false);
            break;
        default:
            audio.SamplePlay(g.SoundHandles[n], volume < 0 ? VolumeOf(v.SoundVolume) : volume);
            break;
    }
}

void StopChannel(AudioState& g, int32_t& channel) {
    if (channel < 0) return;
    if (platform::AudioDevice* audio = Device(g)) audio->ChannelStop(channel);
    channel = -1;
}

void OnJingleEnd(AudioState& g, int32_t stream) {
    if (stream == g.SoundHandles[kSoundStartGame]) PlayMusic(g, g.CurrentMusic, true);
}

void CloseMusic(AudioState& g) {
    platform::AudioDevice* audio = Device(g);
    if (!audio) return;
    for (int32_t stream : g.MusicStreams) audio->StreamClose(stream);
}

void UnloadSounds(AudioState& g) {
    platform::AudioDevice* audio = Device(g);
    if (!audio) return;
    for (int n = 0; n < 40; ++n) {
        if (manifest::IsStreamed(n)) {
            audio->StreamClose(g.SoundHandles[n]);
        } else {
            audio->SampleUnload(g.SoundHandles[n]);
        }
    }
}

void ShutdownSound(AudioState& g) {
    g.Audio->Stop();
    g.Audio->Uninit();
}

}  // namespace quillane
