// What a music or sound file holds, told from its first bytes before any decoder sees it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// True when the bytes begin an Ogg Vorbis stream: a first Ogg page (capture pattern "OggS", version 0,
// beginning of stream) that holds the Vorbis identification header alone, as the format requires.
// Every other format, Ogg Opus and Ogg FLAC included, is not one of the game's sounds.
bool IsOggVorbis(const uint8_t* data, size_t size);

}  // namespace platform
