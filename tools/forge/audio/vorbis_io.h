// Ogg Vorbis in memory: the forge's encoder and the decoder its checks use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/synth.h"

namespace forge::audio {

// Encodes channels (1 or 2) of sound at 44.1 kHz with VBR quality (-0.1..1). The serial number is
// fixed by the caller, so the same input gives the same bytes. Comments are "KEY=value" tags.
bool EncodeVorbis(const Stereo& sound, int channels, float quality, uint32_t serial,
                  const std::vector<std::string>& comments, std::vector<unsigned char>* bytes,
                  std::string* error);

struct Decoded {
    int channels = 0;
    long rate = 0;
    Stereo sound;
};

bool DecodeVorbis(const std::vector<unsigned char>& bytes, Decoded* decoded, std::string* error);

}  // namespace forge::audio
