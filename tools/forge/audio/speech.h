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

// The speech layer of the effect book:
//   speech text=WORDS [voice=en-us] [rate=WPM] [pitch=0..99]
//          [shift=RATIO] [chorus=LEVEL] [bright=DB] [drive=AMOUNT]
// shift raises pitch and formants together by RATIO (a smaller, brighter throat); chorus adds one
// copy of the same voice a few milliseconds late and a few cents off, so the vowels stay clear.
bool RenderSpeech(const Params& p, std::vector<float>* out, std::string* error);

}  // namespace forge::audio
