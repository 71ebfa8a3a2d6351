// The music and sound effects the game plays and the forge writes, by number and file.
#pragma once

#include <array>
#include <cstdint>

namespace quillane::manifest {

// The numbers alone, for code that names sounds unqualified.
namespace sound_numbers {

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
    kSoundCount = 40
};

enum MusicNumber : int32_t { kMusicMenu = 0, kMusicTheme1 = 1, kMusicTheme2 = 2, kMusicCount = 3 };

}  // namespace sound_numbers
using namespace sound_numbers;

inline constexpr const char* kSoundFolder = "sounds/";
inline constexpr std::array<const char*, kSoundCount> kSoundFiles = {
    "MenuMove.ogg",        "MenuEnter.ogg",      "TypeLetter.ogg",    "OpenPicture.ogg",
    "OpenPicture2.ogg",    "OpenPicture3.ogg",   "CrashBonus.ogg",    "MonsterRebound.ogg",
    "MonsterRebound2.ogg", "TrackBurn.ogg",      "BlowUpTrack.ogg",   "HeroDeath.ogg",
    "MonsterDeath.ogg",    "Fire.ogg",           "BulletDestroy.ogg", "LevelComplete.ogg",
    "GameOver.ogg",        "StartGame.ogg",      "Score.ogg",         "Life.ogg",
    "FastHero.ogg",        "FastMonsters.ogg",   "Slow.ogg",          "Bullet.ogg",
    "Question.ogg",        "Death.ogg",          "Freezing.ogg",      "Engine1.ogg",
    "Engine2.ogg",         "Engine3.ogg",        "Engine4.ogg",       "Engine5.ogg",
    "Engine6.ogg",         "Engine7.ogg",        "Engine8.ogg",       "StartMove.ogg",
    "StartDiscover.ogg",   "StartDiscover2.ogg", "Escape.ogg",        "CrashTrack.ogg"};

// The jingles play as streams that hold the music back; every other effect is a sample.
constexpr bool IsStreamed(int32_t sound) {
    return sound == kSoundLevelComplete || sound == kSoundGameOver || sound == kSoundStartGame;
}
// The one effect that loops, so its file must loop without a seam.
inline constexpr int32_t kLoopingSound = kSoundTrackBurn;

inline constexpr const char* kMusicFolder = "music/";
inline constexpr std::array<const char*, kMusicCount> kMusicFiles = {"menu.ogg", "theme1.ogg", "theme2.ogg"};

}  // namespace quillane::manifest
