// CRC-32 through zlib, which the PNG writer links already.
#include "platform/checksum.h"

#include <zlib.h>

namespace platform {

uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    constexpr size_t kPiece = 1u << 30;
    for (size_t at = 0; at < bytes.size(); at += kPiece) {
        const size_t n = bytes.size() - at < kPiece ? bytes.size() - at : kPiece;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(n));
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace platform
