// Whole-file reads with a size cap that never block: a FIFO or device in a data file's place is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

// Reads the regular file at path into out. Missing when it does not exist; Failed when it cannot be
// opened or read, is not a regular file, or holds more than max_bytes (out is then empty).
// The file is held once: read straight into out, never more than one byte past max_bytes.
ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::string& out);
ReadResult ReadFileCapped(const std::string& path, size_t max_bytes, std::vector<uint8_t>& out);
// The same as bytes; true only for Ok.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out, size_t max_bytes);

}  // namespace platform
