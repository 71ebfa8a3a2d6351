// The effect book of content/sounds: groups, sounds and their layers, and the layers' synthesis.
//
//   group NAME loudness=DB            the loudness (see master.h) every sound of the group is set to
//   sound NAME group=G [gain=DB] [loop=SECONDS]
//     tone  key=value ...             a classic effect-generator voice (wave, pitch slide, envelope)
//     crackle key=value ...           random short bursts: fire, sparks, debris
//     speech key=value ...            spoken words by espeak-ng in the game's voice (speech.h)
//     score file=NAME.score           a jingle, played by the score sequencer (stereo)
//
// A looping sound renders loop seconds, then its layers' tails wrap onto its start.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio/params.h"
#include "audio/synth.h"

namespace forge::audio {

struct Layer {
    std::string kind;
    Params params;
    int line = 0;
};

struct SoundDef {
    std::string name;
    std::string group;
    double gain_db = 0.0;
    double loop = 0.0;  // seconds, 0 for a one-shot
    std::vector<Layer> layers;
    int line = 0;
};

struct SoundGroup {
    std::string name;
    double loudness = -18.0;
};

struct EffectBook {
    std::filesystem::path dir;  // where score layers find their files
    std::vector<SoundGroup> groups;
    std::vector<SoundDef> sounds;
    const SoundDef* Find(const std::string& name) const;
    const SoundGroup* Group(const std::string& name) const;
};

bool ReadEffectBook(const std::filesystem::path& file, EffectBook* book, std::string* error);

// Renders a sound as designed, before mastering. channels comes back 1 (left only) or 2.
bool RenderEffect(const EffectBook& book, const SoundDef& sound, Stereo* out, int* channels,
                  std::string* error);

// The envelope of tone and crackle layers: linear attack, a hold with an optional punch, then a
// decay of (1 - x)^curve that lands on zero.
double ToneEnvelope(double t, double attack, double hold, double decay, double punch, double curve);

}  // namespace forge::audio
