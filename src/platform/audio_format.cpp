// The magic of the one audio format the game plays, so that no other decoder is ever handed a file.
#include "platform/audio_format.h"

#include <cstring>

namespace platform {

bool IsOggVorbis(const uint8_t* data, size_t size) {
    // A Vorbis stream opens with a page of exactly 58 bytes: the 27-byte page header with one segment,
    // then the 30-byte identification packet alone ("\x01vorbis" and the stream's parameters).
    constexpr size_t kFirstPage = 58;
    constexpr uint8_t kBeginsStream = 0x02;
    static const uint8_t kIdentification[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    return size >= kFirstPage && std::memcmp(data, "OggS", 4) == 0 && data[4] == 0 &&
           (data[5] & kBeginsStream) != 0 && data[26] == 1 && data[27] == 30 &&
           std::memcmp(data + 28, kIdentification, sizeof kIdentification) == 0;
}

}  // namespace platform
