// Plays a parsed score through its instruments, echo and room into a stereo buffer.
#include "audio/sequencer.h"

#include <algorithm>
#include <cmath>

#include "audio/instruments.h"

namespace forge::audio {

namespace {

// One note to sound: a single pitch (an arpeggio or chord is split into these first).
struct Hit {
    // Index into the score's instruments, and so into the patch list that RenderScore builds in
    // the same order.
    size_t instrument;
    // Start and length, both still in beats. RenderScore turns them into seconds once the tempo is
    // known.
    double beat, beats;
    int pitch;
    double velocity;
};

// Appends one or more hits for the event and never clears the list, so the caller can gather a
// whole score in it.
void SplitEvent(const NoteEvent& event, const Patch& patch, std::vector<Hit>* hits) {
    size_t instrument = static_cast<size_t>(event.instrument);
    // An event without pitches must still sound, so it becomes a single hit with pitch 0.
    if (event.pitches.empty()) {
        hits->push_back({instrument, event.beat, event.beats, 0, event.velocity});
        return;
    }
    // Without an arpeggio every pitch starts together as a chord. A single pitch also takes this
    // path, so it sounds once at full length even if the patch has an arpeggio over several
    // octaves.
    if (patch.arp.empty() || event.pitches.size() == 1) {
        for (int pitch : event.pitches)
            hits->push_back({instrument, event.beat, event.beats, pitch, event.velocity});
        return;
    }
    std::vector<int> run;
    // At least one pass is made, so an octave count of zero still plays the written pitches.
    for (int o = 0; o < std::max(1, patch.arp_octaves); ++o) {
        for (int pitch : event.pitches) run.push_back(pitch + 12 * o);
    }
    if (patch.arp == "down") std::reverse(run.begin(), run.end());
    if (patch.arp == "updown") {
        // Walks back down without repeating the top or bottom note, so the cycle joins smoothly:
        // 60 64 67 72 gains 67 64 and then starts again at 60. The run holds at least two pitches
        // here.
        for (size_t i = run.size() - 1; i-- > 1;) run.push_back(run[i]);
    }
    double step = 1.0 / patch.arp_rate;
    // With arp_rate 4 a step is a quarter beat, so 1.5 beats give 6 notes. An event of 0.1 beats
    // rounds to 0 and is raised to one note.
    int count = std::max(1, static_cast<int>(std::lround(event.beats / step)));
    for (int k = 0; k < count; ++k) {
        // Accent the first note of every beat so the run keeps the pulse.
        double on_beat = std::fmod(k * step, 1.0) < 1e-9 ? 1.0 : 0.85;
        hits->push_back(
            {instrument, event.beat + k * step, step, run[k % run.size()], event.velocity * on_beat});
    }
}

// Equal-power panning: the squares of the two gains sum to the same value at any position. The
// root of two makes the centre exactly 1 on both sides, while a hard left gives about 1.41 and 0.
void AddPanned(const std::vector<float>& note, size_t start, double pan, double level, Stereo* bus) {
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    double gl = std::cos(angle) * std::sqrt(2.0) * level, gr = std::sin(angle) * std::sqrt(2.0) * level;
    // Clips the note at the end of the bus. A start beyond the end gives zero samples, where a
    // plain unsigned subtraction would wrap to a huge count.
    size_t n = std::min(note.size(), bus->size() > start ? bus->size() - start : 0);
    for (size_t i = 0; i < n; ++i) {
        bus->left[start + i] += static_cast<float>(note[i] * gl);
        bus->right[start + i] += static_cast<float>(note[i] * gr);
    }
}

// Low and high shelves from the state-variable filter's low and high outputs.
void Shelve(double low_db, double low_hz, double high_db, double high_hz, Stereo* bus) {
    if (low_db == 0.0 && high_db == 0.0) return;
    // The filter output is added to the signal itself, so only the surplus over 1 is needed: +6 dB
    // is a gain of about 2, hence about 1 extra part of the lows.
    double low_gain = DbToGain(low_db) - 1.0, high_gain = DbToGain(high_db) - 1.0;
    for (std::vector<float>* x : {&bus->left, &bus->right}) {
        // Each channel gets its own filters, so no state leaks from left to right.
        Svf low, high;
        low.Set(low_hz, 0.6);
        high.Set(high_hz, 0.6);
        for (float& v : *x) {
            double y = v + low_gain * low.Step(v).low;
            v = static_cast<float>(y + high_gain * high.Step(y).high);
        }
    }
}

}  // namespace

// Returns false with a message at the first problem. The output is written only on success.
bool RenderScore(const Score& score, uint64_t seed, Stereo* out, std::string* error) {
    std::vector<Patch> patches(score.instruments.size());
    for (size_t i = 0; i < patches.size(); ++i) {
        if (!MakePatch(score.instruments[i], &patches[i], error)) return false;
    }
    const Params& fx = score.effects;
    double delay_beats = fx.Number("delay", 0.75), feedback = fx.Number("feedback", 0.35);
    double damp_hz = fx.Number("damp", 3500.0), room = fx.Number("room", 0.75);
    double damping = fx.Number("damping", 0.5), wet = fx.Number("wet", 1.0);
    // A gentle tilt of the whole mix: shelves below low_hz and above high_hz, in dB.
    double low_db = fx.Number("low_shelf", 0.0), low_hz = fx.Number("low_hz", 150.0);
    double high_db = fx.Number("high_shelf", 0.0), high_hz = fx.Number("high_hz", 2500.0);
    std::string problems = fx.Problems();
    if (!problems.empty()) {
        *error = "effects: " + problems;
        return false;
    }
    const double seconds_per_beat = 60.0 / score.tempo;
    const size_t length = static_cast<size_t>(std::lround(score.total_beats * seconds_per_beat * kRate));
    const size_t tail = static_cast<size_t>(std::lround(score.tail * kRate));
    // The fold at the end adds the tail onto the start in one pass, so the tail has to fit inside
    // the loop.
    if (score.loop && tail >= length) {
        *error = "the tail is longer than the loop";
        return false;
    }
    Stereo dry, reverb_send, delay_send;
    dry.resize(length + tail);
    reverb_send.resize(length + tail);
    delay_send.resize(length + tail);

    std::vector<Hit> hits;
    for (const NoteEvent& event : score.events) SplitEvent(event, patches[event.instrument], &hits);
    // One generator serves all hits in order, so a seed always gives the same variation, but
    // adding or moving an event changes the draws of those after it.
    Rng rng(seed);
    std::vector<float> note;
    for (const Hit& hit : hits) {
        const Patch& patch = patches[hit.instrument];
        // A little human unevenness: a millisecond or two late, a few per cent softer or louder.
        bool drum = patch.kind == PatchKind::kDrum;
        double late = drum ? 0.0 : rng.Uniform() * 0.004;
        double velocity = hit.velocity * (1.0 + 0.06 * rng.Bipolar());
        // The lateness is added in seconds, after the beat is converted, so it does not grow at
        // slow tempos. At most it is 4 ms.
        size_t start = static_cast<size_t>(std::lround((hit.beat * seconds_per_beat + late) * kRate));
        double gate = hit.beats * seconds_per_beat * patch.gate;
        double hz = MidiToHz(hit.pitch);
        // A patch with spread sounds twice, tuned down and up by spread cents and set apart by
        // width. Each copy gets half the level, so the pair is no louder at its peak than one
        // note.
        int layers = patch.spread > 0.0 ? 2 : 1;
        for (int layer = 0; layer < layers; ++layer) {
            double cents = layers == 1 ? 0.0 : (layer == 0 ? -patch.spread : patch.spread);
            double pan = layers == 1 ? patch.pan : patch.pan + (layer == 0 ? -patch.width : patch.width);
            RenderNote(patch, hz * std::pow(2.0, cents / 1200.0), gate, velocity, rng, &note);
            double level = 1.0 / layers;
            AddPanned(note, start, pan, level, &dry);
            if (patch.reverb > 0.0) AddPanned(note, start, pan, level * patch.reverb, &reverb_send);
            if (patch.delay > 0.0) AddPanned(note, start, pan, level * patch.delay, &delay_send);
        }
    }
    // The echoes go straight into the dry mix and not into the reverb send, so they get no room of
    // their own. The shelves come last to colour everything, and before the fold so that their
    // ringing wraps too.
    AddPingPongDelay(delay_send, delay_beats * seconds_per_beat, feedback, damp_hz, &dry);
    AddReverb(reverb_send, room, damping, wet, &dry);
    Shelve(low_db, low_hz, high_db, high_hz, &dry);
    if (score.loop) {
        // Whatever still rings at the tail's end fades out rather than stopping on a step.
        size_t fade = tail / 4;
        for (size_t i = 0; i < tail; ++i) {
            // With a tail of 8 the fade is 2: samples 0 to 6 keep full gain and sample 7 gets 0.5.
            // A tail under 4 gives a fade of 0, and then the first branch is always taken, so
            // nothing divides by zero.
            float g = i + fade < tail ? 1.0f : static_cast<float>(tail - i) / fade;
            dry.left[i] += g * dry.left[length + i];
            dry.right[i] += g * dry.right[length + i];
        }
        dry.left.resize(length);
        dry.right.resize(length);
    }
    *out = std::move(dry);
    return true;
}

}  // namespace forge::audio
