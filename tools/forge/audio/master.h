// Measuring and mastering rendered sound: loudness, peaks, limiting, fades and trimming.
#pragma once

#include "audio/synth.h"

namespace forge::audio {

// Loudness in dB: the loudest 100 ms (or the whole sound, if shorter) by RMS after a hearing-like
// weighting, so a short blip and a long rumble that sound equally loud measure alike.
double LoudnessDb(const Stereo& sound, int channels);
double RmsDb(const Stereo& sound, int channels);
// RMS of the whole sound after the same weighting: how loud a long track sounds on average.
double WeightedRmsDb(const Stereo& sound, int channels);
double PeakDb(const Stereo& sound, int channels);
// The peak between samples as well, as a player's converter reconstructs the wave: four times
// oversampled through a windowed sinc, looked at only where samples come within 6 dB of the peak.
double TruePeakDb(const Stereo& sound, int channels);

void Scale(Stereo* sound, double gain);

// Holds every sample at or under ceiling (linear) with a smooth gain curve a few ms wide. A circular
// sound is treated as its own continuation, so the limiter leaves no seam at the loop point.
void Limit(Stereo* sound, int channels, double ceiling, bool circular);

// Linear fades at both ends (seconds), the end ones over the last fade_out seconds.
void FadeEdges(Stereo* sound, double fade_in, double fade_out);

// Cuts what follows the last sample louder than threshold_db below the peak.
void TrimTail(Stereo* sound, int channels, double threshold_db);

}  // namespace forge::audio
