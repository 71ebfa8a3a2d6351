// Music and sound effects on the audio device: three looping music tracks, forty effects, the jingles
// that silence the music and the looping sound of a burning track.
#pragma once

#include <cstdint>

#include "manifest/sounds.h"

namespace quillane {

struct Game;

using namespace manifest::sound_numbers;

// A volume setting 0..9 as the device's 0..100.
int32_t VolumeOf(int32_t setting);

bool InitSound(Game& g);
void OpenMusic(Game& g);
void LoadSounds(Game& g);
void ApplyVolumes(Game& g);
void PlayMusic(Game& g, int32_t number, bool loop);
void StopMusic(Game& g);
// volume -1: the effects volume of the settings; anything else goes to the device unchanged.
void PlaySound(Game& g, int32_t number, int32_t volume);
void StopChannel(Game& g, int32_t& channel);
// The end of a stream that asked for a notice, delivered between frames.
void OnJingleEnd(Game& g, int32_t stream);
void CloseMusic(Game& g);
void UnloadSounds(Game& g);
void ShutdownSound(Game& g);

}  // namespace quillane
