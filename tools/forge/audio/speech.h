// Spoken calls: words rendered by espeak-ng, then turned into the game's cheerful voice.
#pragma once

#include <string>
#include <vector>

#include "audio/params.h"

namespace forge::audio {

struct SpeechSettings {
    std::string text;  // plain words; [[...]] holds espeak-ng phoneme codes
    std::string voice = "en-us";
    int rate = 175;              // words per minute
    int pitch = 50, range = 50;  // espeak-ng's 0..100 scales for the base pitch and its movement
};

// espeak-ng's own rendering, mono at 44.1 kHz, nothing else done to it.
bool Speak(const SpeechSettings& settings, std::vector<float>* out, std::string* error);

// Reads in at step input samples per output sample, with cubic (Catmull-Rom) interpolation.
std::vector<float> Resample(const std::vector<float>& in, double step);

// Ends the words cut seconds before their sound falls away (40 dB under the peak), with a 40 ms fade:
// a shorter final vowel, whose long fall a listener would hear as one more syllable.
void CutEnd(std::vector<float>* voice, double cut);

// Lifts by db wherever the sound is mostly above 1.5 kHz: the hiss of f, h and the like, which
// espeak-ng makes much quieter than its vowels and which a bright voice would drown.
void LiftConsonants(std::vector<float>* voice, double db);

// The speech layer of the effect book:
//   speech text=WORDS [voice=en-us] [rate=WPM] [pitch=0..99] [shift=RATIO] [cut=SECONDS]
//          [consonant=DB] [chorus=LEVEL] [bright=DB] [drive=AMOUNT]
// shift raises pitch and formants together by RATIO (a smaller, brighter throat); cut shortens the
// last vowel (CutEnd); consonant lifts the hiss of f and h, which espeak-ng makes faint beside its
// vowels; chorus adds one copy of the same voice a few milliseconds late and a few cents off, so the
// vowels stay clear.
bool RenderSpeech(const Params& p, std::vector<float>* out, std::string* error);

}  // namespace forge::audio
