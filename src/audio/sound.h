// Music and sound effects on the audio device: three looping music tracks, forty effects, the jingles
// that silence the music and the looping sound of a burning track.
#pragma once

#include <cstdint>

#include "manifest/sounds.h"

namespace quillane {

struct AudioState;

using namespace manifest::sound_numbers;

// A volume setting 0..9 as the device's 0..100.
int32_t VolumeOf(int32_t setting);

// False when the device cannot start; the game then plays on without sound and the other functions ask
// nothing of the device.
bool InitSound(AudioState& g);
void OpenMusic(AudioState& g);
void LoadSounds(AudioState& g);
void ApplyVolumes(AudioState& g);
void PlayMusic(AudioState& g, int32_t number, bool loop);
void StopMusic(AudioState& g);
// While the window is inactive the device may let the hardware go once it falls silent; asked again
// on each wake of the inactive wait, so sounds still playing at the switch finish first.
void RestAudio(AudioState& g, bool resting);
// volume -1: the effects volume of the settings; anything else goes to the device unchanged.
void PlaySound(AudioState& g, int32_t number, int32_t volume);
void StopChannel(AudioState& g, int32_t& channel);
// The end of a stream that asked for a notice, delivered between frames.
void OnJingleEnd(AudioState& g, int32_t stream);
void CloseMusic(AudioState& g);
void UnloadSounds(AudioState& g);
void ShutdownSound(AudioState& g);

}  // namespace quillane
