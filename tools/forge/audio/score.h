// The score format of content/music and the jingles: tempo, key, instruments, sections and a form.
//
//   tempo 112                      beats (quarter notes) per minute
//   meter 4                        beats per bar
//   key F major                    letters without # or b follow the key (n forces a natural)
//   loop on                        on: the tail wraps into the start; off: a one-shot with a tail
//   tail 2.5                       seconds rendered after the last bar for releases and echoes
//   effects delay=0.75 ...         delay (beats), feedback, damp (Hz), room, damping, wet, and a tilt
//                                  of the whole mix: low_shelf/high_shelf (dB) at low_hz/high_hz
//   instrument lead fm ratio=2 ... a voice: kind fm, sub, wave or drum, then its settings
//                                  (spread=CENTS doubles a voice, width= sets how far apart they pan)
//   include common.inst            reads another file (relative to this one) in place
//   section A bars=8 [like B]      starts a section; like copies B's lines, later lines replace them;
//     [transpose=2]                transpose shifts its pitched voices by semitones (a key change)
//   lead: a4 - c5 - | e5 . . g5    bars split by |; a bar's tokens share its length evenly
//   kick: x...x... | X.x.x...      drum bars are strings: X accent, x hit, o ghost, . rest
//   form A A B A                   the sections in playing order
//
// Pitched tokens: a note (c#5, eb4, f4), a chord of notes (c4+e4+g4), a chord symbol (Am, Bbmaj7,
// G7, Dsus4, in the instrument's octave), "-" to hold the previous note, "." for silence. A trailing
// "!" accents a note, a trailing "?" softens it. A voice shorter than its section repeats.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio/params.h"

namespace forge::audio {

struct Instrument {
    std::string name;
    std::string kind;  // fm, sub, wave, drum
    Params params;
};

struct NoteEvent {
    int instrument = 0;
    double beat = 0.0;         // start, from the top of the form
    double beats = 0.0;        // length
    std::vector<int> pitches;  // MIDI numbers, low to high; empty for a drum hit
    double velocity = 0.8;
};

struct Score {
    double tempo = 120.0;
    int beats_per_bar = 4;
    bool loop = true;
    double tail = 2.0;
    Params effects;
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> events;  // in form order
    double total_beats = 0.0;
};

// Parses text; dir resolves includes, label names the text in messages ("menu.score:12: ...").
bool ParseScoreText(const std::string& text, const std::filesystem::path& dir, const std::string& label,
                    Score* score, std::string* error);
bool ParseScoreFile(const std::filesystem::path& file, Score* score, std::string* error);

}  // namespace forge::audio
