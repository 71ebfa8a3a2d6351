// The score's instruments: FM, subtractive, wavetable and drum voices rendering one note at a time.
#pragma once

#include <string>
#include <vector>

#include "audio/score.h"
#include "audio/synth.h"

namespace forge::audio {

enum class PatchKind { kFm, kSub, kWave, kDrum };
enum class Drum { kKick, kSnare, kHat, kOpenHat, kClap, kTom, kShaker, kRim };

struct Patch {
    PatchKind kind = PatchKind::kFm;
    // Mixing, shared by every kind.
    double volume = 1.0, pan = 0.0, reverb = 0.0, delay = 0.0, gate = 0.9, spread = 0.0;
    double width = 0.5;  // how far the two spread layers sit either side of pan
    std::string arp;     // "", up, down, updown: chords become runs of arp_rate notes per beat
    double arp_rate = 4.0;
    int arp_octaves = 1;
    Adsr amp;
    double vibrato = 0.0, vibrato_rate = 5.5, vibrato_delay = 0.25;  // semitones, Hz, seconds
    // fm: a sine modulator at ratio x the pitch, its index falling from index to index_sustain.
    double ratio = 1.0, index = 1.0, index_sustain = 0.0, index_decay = 0.4, feedback = 0.0;
    // sub: two oscillators into a resonant lowpass with its own decaying envelope.
    Wave wave = Wave::kSaw, wave2 = Wave::kSaw;
    bool second = true;
    double detune = 8.0, duty = 0.5, cutoff = 1500.0, env_octaves = 2.0, filter_decay = 0.3, q = 0.8,
           key_track = 0.5;
    // wave: a table of harmonic amplitudes morphing into a second one over morph seconds.
    std::vector<double> harmonics, harmonics_end;
    double morph = 1.0;
    // drum: one of kick snare hat openhat clap tom shaker rim.
    Drum drum = Drum::kKick;
    double tune = 1.0, decay_scale = 1.0;
};

// Reads an instrument's settings; false with a message on a bad or unknown setting.
bool MakePatch(const Instrument& instrument, Patch* patch, std::string* error);

// Renders one note from sample 0 (gate in seconds; drums ignore it) and returns it in out.
void RenderNote(const Patch& patch, double hz, double gate, double velocity, Rng& rng,
                std::vector<float>* out);

}  // namespace forge::audio
