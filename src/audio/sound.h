// Music and sound effects on the audio device: three looping music tracks, forty effects, the jingles
// that silence the music and the looping sound of a burning track.
#pragma once

#include <cstdint>

namespace quillane {

struct Game;

enum SoundNumber : int32_t {
    kSoundMenuMove = 0,
    kSoundMenuEnter = 1,
    kSoundTypeLetter = 2,
    kSoundOpenPicture = 3,
    kSoundOpenPicture2 = 4,
    kSoundOpenPicture3 = 5,
    kSoundCrashBonus = 6,
    kSoundMonsterRebound = 7,
    kSoundMonsterRebound2 = 8,
    kSoundTrackBurn = 9,
    kSoundBlowUpTrack = 10,
    kSoundHeroDeath = 11,
    kSoundMonsterDeath = 12,
    kSoundFire = 13,
    kSoundBulletDestroy = 14,
    kSoundLevelComplete = 15,
    kSoundGameOver = 16,
    kSoundStartGame = 17,
    kSoundScore = 18,
    kSoundLife = 19,
    kSoundFastHero = 20,
    kSoundFastMonsters = 21,
    kSoundSlow = 22,
    kSoundBullet = 23,
    kSoundQuestion = 24,
    kSoundDeath = 25,
    kSoundFreezing = 26,
    kSoundEngine1 = 27,  // Engine1 .. Engine8 are 27 .. 34
    kSoundStartMove = 35,
    kSoundStartDiscover = 36,
    kSoundStartDiscover2 = 37,
    kSoundEscape = 38,
    kSoundCrashTrack = 39,
};

extern const char* const kMusicFiles[3];
extern const char* const kSoundFiles[40];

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
