// The CRC-32 of zip archives and PNG chunks (zlib's), for code outside the platform.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

uint32_t Crc32(std::string_view bytes);

}  // namespace platform
